/*
 * Builds and paints the card for one version of a conflicting file. The constructor creates the
 * child widgets, wires clicks to the two callbacks it was given and ends in setSelected, which
 * leaves one of the two selection buttons visible. A click changes nothing on the card itself: the
 * owner reacts to the callback and calls setSelected once the choice has changed. The placeholder
 * factory runs the same constructor with empty callbacks, then redacts and disables the result.
 * The painted surfaces look up their colours on every paint.
 */
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictBoxView.h"

#include "Lumora/UI/MainWindow/Shared/Conflicts/InfoLabel.h"
#include "LumoraCoreUI/Painting/CardPainting.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppControlSize.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Utils/Formatter/FormatStyle.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Labels/RedactedPlaceholder.h"
#include "LumoraCoreUI/Widgets/Labels/TagView.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Lumora {

namespace {
constexpr int kBoxIconSide = 16;
constexpr int kBoxSpacing = AppPadding::padding8;
constexpr int kBoxPadding = AppPadding::padding16;
constexpr int kBoxMetadataSpacing = AppPadding::padding4;
constexpr int kBoxMetadataPadding = AppPadding::padding8;
constexpr qreal kBoxRadius = AppRadius::radius12;
constexpr qreal kBoxMetadataRadius = AppRadius::radius8;

// Reads the appearance from the widget's own palette at the moment of the call, so a caller inside
// a paint event follows a palette change without keeping any state.
Appearance boxAppearance(const QWidget *widget)
{
    return PaletteAppearanceProvider::appearanceOf(widget->palette());
}

// The side's symbol, or its silhouette in the placeholder colour while redacted.
class ConflictBoxIcon : public QWidget {
public:
    ConflictBoxIcon(QIcon symbol, QWidget *parent) : QWidget(parent), m_symbol(std::move(symbol))
    {
        setFixedSize(kBoxIconSide, kBoxIconSide);
    }

    // Read only while painting, and setting it schedules no repaint. ConflictBoxView::setRedacted
    // sets it before the placeholder is handed out; on an icon already on screen an update() would
    // have to follow.
    bool redacted = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (redacted) {
            RedactedPlaceholder::paintImage(painter, rect(), m_symbol, boxAppearance(this));
            return;
        }
        // The pixel ratio goes in along with the size: at a ratio of 2, the 16 by 16 widget covers
        // 32 by 32 device pixels.
        painter.drawPixmap(rect(), tintedPixmap(m_symbol, size(),
                                                asColor(ColorToken::textPrimary).resolved(boxAppearance(this)),
                                                devicePixelRatioF()));
    }

private:
    QIcon m_symbol;
};

// The metadata rows on the window's background colour.
class ConflictBoxMetadata : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), kBoxMetadataRadius, kBoxMetadataRadius);
        painter.fillPath(shape, palette().color(QPalette::Window));
    }
};

QFrame *boxDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}
} // namespace

ConflictBoxView::ConflictBoxView(ConflictType type, bool isMostRecent, bool isSelected, UINodeConflictInfo info,
                                 Action openPreview, Action toggleState, const LumoraLocalizable &texts,
                                 QWidget *parent)
    : QWidget(parent), m_type(type), m_isMostRecent(isMostRecent), m_isSelected(isSelected),
      m_icon(new ConflictBoxIcon(icon(type), this)), m_title(new RedactableLabel(this)),
      m_tag(new TagView(texts.labelMostRecent(), this)), m_preview(new QToolButton(this)),
      m_metadata(new ConflictBoxMetadata(this)), m_select(new QPushButton(texts.buttonSelect(), this)),
      m_selected(new BorderedProminentButton(texts.buttonSelected(), this))
{
    setObjectName(QStringLiteral("ConflictBoxView_") + rawValue(type));
    setAccessibleName(title(type, texts));
    m_icon->setObjectName(QStringLiteral("icon"));
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setText(title(type, texts));
    m_title->setFont(Font::Tokens::body());
    setForeground(m_title, ColorToken::textPrimary);

    // Hidden rather than transparent: it keeps its place and assistive technologies skip it.
    m_tag->setObjectName(QStringLiteral("labelMostRecent"));
    QSizePolicy tagPolicy = m_tag->sizePolicy();
    tagPolicy.setRetainSizeWhenHidden(true);
    m_tag->setSizePolicy(tagPolicy);
    m_tag->setVisible(isMostRecent);

    m_preview->setObjectName(QStringLiteral("accessibilityMoreInformation"));
    m_preview->setAccessibleName(texts.accessibilityMoreInformation());
    m_preview->setToolTip(texts.accessibilityMoreInformation());
    m_preview->setIcon(tintedIcon(LumoraResources::eye().image(), ColorToken::accentPrimary));
    m_preview->setIconSize({kBoxIconSide, kBoxIconSide});
    m_preview->setAutoRaise(true);
    m_preview->setFocusPolicy(Qt::StrongFocus);
    // The lambda drops the checked flag that clicked carries, since an Action takes no arguments.
    connect(m_preview, &QToolButton::clicked, this, [openPreview] { openPreview(); });

    auto *leading = new QHBoxLayout;
    leading->setSpacing(kBoxSpacing);
    leading->addWidget(m_icon, 0, Qt::AlignVCenter);
    leading->addWidget(m_title, 0, Qt::AlignVCenter);
    leading->addWidget(m_tag, 0, Qt::AlignVCenter);
    // The stretch takes up the spare width, so icon, title and tag stay together at the leading
    // edge and the preview button ends up at the trailing one.
    leading->addStretch(1);
    auto *header = new QHBoxLayout;
    header->addLayout(leading, 1);
    header->addWidget(m_preview, 0, Qt::AlignVCenter);

    // The three rows are created here and not in the initializer list because they need m_metadata
    // as their parent. Members are initialized in the order of their declaration, and m_metadata
    // is declared after the rows.
    m_author = new InfoLabel(texts.labelAuthor(), info.authorName, m_metadata);
    m_author->setObjectName(QStringLiteral("InfoLabel_author"));
    m_size = new InfoLabel(texts.labelSize(), sizeText(info.fileSize), m_metadata);
    m_size->setObjectName(QStringLiteral("InfoLabel_size"));
    m_date = new InfoLabel(texts.labelDate(), dateText(info.lastModificationDate), m_metadata);
    m_date->setObjectName(QStringLiteral("InfoLabel_date"));
    m_metadata->setObjectName(QStringLiteral("metadata"));
    auto *rows = new QVBoxLayout(m_metadata);
    rows->setContentsMargins(kBoxMetadataPadding, kBoxMetadataPadding, kBoxMetadataPadding, kBoxMetadataPadding);
    rows->setSpacing(kBoxMetadataSpacing);
    rows->addWidget(m_author);
    rows->addWidget(boxDivider(m_metadata));
    rows->addWidget(m_size);
    rows->addWidget(boxDivider(m_metadata));
    rows->addWidget(m_date);

    m_select->setObjectName(QStringLiteral("buttonSelect"));
    m_select->setAccessibleName(texts.buttonSelect());
    m_selected->setObjectName(QStringLiteral("buttonSelected"));
    m_selected->setAccessibleName(texts.buttonSelected());
    m_selected->setIcon(tintedIcon(LumoraResources::checkmarkCircle().image(), ColorToken::actionOnPrimary));
    m_selected->setIconSize({kBoxIconSide, kBoxIconSide});
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // the focused one. Turning that off keeps Enter from changing the selection.
    for (QPushButton *button : {m_select, m_selected}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // One height, so that a card keeps its size whichever of the two it shows.
        button->setFixedHeight(AppControlSize::buttonHeight);
        // Both buttons run the same callback, and the owner decides what it means. The version
        // selector passes a callback that selects this side, so pressing the button of a card
        // already selected leaves it selected.
        connect(button, &QPushButton::clicked, this, [toggleState] { toggleState(); });
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kBoxPadding, kBoxPadding, kBoxPadding, kBoxPadding);
    column->setSpacing(kBoxSpacing);
    column->addLayout(header);
    column->addWidget(m_metadata);
    column->addWidget(m_select);
    column->addWidget(m_selected);
    // m_isSelected already holds this value, but the call is still needed: until it runs, neither
    // of the two buttons has been hidden and both would show in the column.
    setSelected(isSelected);
}

ConflictBoxView *ConflictBoxView::placeholder(const LumoraLocalizable &texts, QWidget *parent)
{
    // The empty callbacks are real callables, so the click handlers have something valid to
    // invoke. The type stays local, which means type() alone does not tell a placeholder from a
    // loaded card; isRedacted() does.
    auto *card = new ConflictBoxView(
        ConflictType::local, false, false, UINodeConflictInfo::placeholder(), [] {}, [] {}, texts, parent);
    card->setObjectName(QStringLiteral("ConflictBoxView_placeholder"));
    card->setRedacted();
    card->setEnabled(false);
    return card;
}

void ConflictBoxView::setSelected(bool isSelected)
{
    // Focus must be read before the visibility changes, because hiding a focused widget makes Qt
    // move the focus elsewhere. If m_select has the focus and the card becomes selected,
    // m_selected takes it over, so keyboard users stay where they were.
    const bool hadFocus = m_select->hasFocus() || m_selected->hasFocus();
    m_isSelected = isSelected;
    m_select->setVisible(!isSelected);
    m_selected->setVisible(isSelected);
    if (hadFocus)
        (isSelected ? m_selected : m_select)->setFocus();
    update();
}

// Works in one direction only: nothing turns the bars back into text. A loaded conflict therefore
// gets new cards instead of a converted placeholder.
void ConflictBoxView::setRedacted()
{
    m_isRedacted = true;
    // The static cast holds because the constructor stores nothing but a ConflictBoxIcon in
    // m_icon; a change of the icon's class has to be made in both places.
    static_cast<ConflictBoxIcon *>(m_icon)->redacted = true;
    m_title->setRedacted(true);
    for (InfoLabel *row : {m_author, m_size, m_date})
        row->setRedacted(true);
    // The hidden preview button keeps its space, so the header has the same size on a placeholder
    // as on a loaded card and the layout does not jump when one replaces the other.
    QSizePolicy previewPolicy = m_preview->sizePolicy();
    previewPolicy.setRetainSizeWhenHidden(true);
    m_preview->setSizePolicy(previewPolicy);
    m_preview->hide();
}

QString ConflictBoxView::sizeText(qint64 bytes)
{
    return FormatStyle::byteCount().format(bytes);
}

QString ConflictBoxView::dateText(const QDateTime &date)
{
    // The conversion to local time comes before formatting, so a date stored in UTC is shown as
    // the user's clock would show it.
    return QLocale().toString(date.toLocalTime(), QLocale::ShortFormat);
}

void ConflictBoxView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = boxAppearance(this);
    paintCard(painter, *this, QRectF(rect()), kBoxRadius, appearance);
    // A pen of width 1 is centred on its path, so a path on the very edge would lose half of the
    // stroke to clipping. With the inset, a card 200 wide has its path from 0.5 to 199.5 and the
    // stroke fills 0 to 200. The outline is drawn after the card so that the card's surface does
    // not cover it.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kBoxRadius, kBoxRadius);
    if (m_isSelected) {
        painter.setPen(QPen(asColor(ColorToken::accentPrimary).resolved(appearance), 1));
        painter.drawPath(shape);
    }
}

} // namespace Lumora
