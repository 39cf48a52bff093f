/*
 * Builds a banner from an optional icon badge, two texts and up to two trailing buttons, and
 * paints the rounded card it can sit on. Both public content constructors delegate to a private
 * one that lays out every part with empty labels, then fill those labels as plain or as rich text.
 * The block view creates such a content, adopts it and surrounds it with a margin. A click goes
 * straight from a button to the callback passed in; nothing here hides or deletes the banner
 * afterwards.
 */
#include "LumoraCoreUI/Widgets/Content/InformationBlockView.h"
#include "LumoraCoreUI/Painting/CardPainting.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

namespace {
// The badge side and the spacing also give the indent in reserveIconPlace(), so texts with and
// without an icon stay aligned when either value changes.
constexpr int kInformationBadgeSide = 24;
constexpr int kInformationBadgeIconSide = 12;
constexpr int kInformationIconSpacing = 8;

// The icon's square: accent-coloured, rounded, with the icon drawn white in its middle.
class InformationIconBadge : public QWidget {
public:
    InformationIconBadge(QIcon icon, QWidget *parent) : QWidget(parent), m_icon(std::move(icon))
    {
        setObjectName(QStringLiteral("iconBadge"));
        setFixedSize(kInformationBadgeSide, kInformationBadgeSide);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 4, 4);
        // The appearance is read from the palette at each paint rather than stored, so a repaint
        // is enough to follow a palette change.
        painter.fillPath(
            shape, asColor(ColorToken::accentSecondary).resolved(PaletteAppearanceProvider::appearanceOf(palette())));
        const QPixmap symbol =
            tintedPixmap(m_icon, QSize(kInformationBadgeIconSide, kInformationBadgeIconSide), Qt::white);
        // Without a usable symbol the coloured square stays on its own.
        if (symbol.isNull())
            return;
        // (24 - 12) / 2 = 6, so the icon covers 6 to 18 in both directions.
        const int inset = (kInformationBadgeSide - kInformationBadgeIconSide) / 2;
        painter.drawPixmap(QRect(inset, inset, kInformationBadgeIconSide, kInformationBadgeIconSide), symbol);
    }

private:
    QIcon m_icon;
};

// The overload is picked by the text's type. Setting the format explicitly matters: a QLabel left
// on its automatic format would read a string such as "<b>x</b>" as markup instead of showing it
// literally.
void showInformationText(QLabel *label, const QString &plain)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(plain);
}

void showInformationText(QLabel *label, const StyledText &styled)
{
    // Every piece of a styled text is escaped; only its own markup is read.
    label->setTextFormat(Qt::RichText);
    label->setText(styled.html());
}
} // namespace

// The shared constructor creates both labels in its initialiser list, so they exist by the time a
// delegating constructor sets their texts. The badge and the two buttons stay null when they are
// not asked for, and their accessors then return null.
InformationBlockContentView::InformationBlockContentView(std::optional<QIcon> icon,
                                                         std::optional<InformationBlockButton> button,
                                                         std::function<void()> dismissHandler,
                                                         const LumoraLocalizable &texts, QWidget *parent)
    : QWidget(parent), m_title(new QLabel(this)), m_subtitle(new QLabel(this))
{
    setObjectName(QStringLiteral("informationBlockContent"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);

    // The icon and the texts stay together at the top of their part, which is centred against
    // the trailing buttons: a taller trailing part never pulls the subtitle away from the title.
    auto *leadingPart = new QVBoxLayout;
    leadingPart->setSpacing(0);
    leadingPart->addStretch(1);
    auto *leading = new QHBoxLayout;
    leading->setSpacing(kInformationIconSpacing);
    if (icon) {
        // Aligned to the top, the badge stays beside the first line of the title when the texts
        // wrap over several lines.
        m_iconBadge = new InformationIconBadge(*icon, this);
        leading->addWidget(m_iconBadge, 0, Qt::AlignTop);
    }
    auto *textColumn = new QVBoxLayout;
    // Kept so that reserveIconPlace() can indent the texts after construction.
    m_textColumn = textColumn;
    textColumn->setSpacing(AppPadding::titleToSubtitle);
    m_title->setObjectName(QStringLiteral("title"));
    m_subtitle->setObjectName(QStringLiteral("subtitle"));
    for (QLabel *label : {m_title, m_subtitle}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        textColumn->addWidget(label);
    }
    setForeground(m_title, ColorToken::textPrimary);
    // Secondary, not tertiary: the tertiary text stays under 4.5:1 on the light surfaces.
    setForeground(m_subtitle, ColorToken::textSecondary);
    // The stretch gives the texts all the width the badge leaves, which is the width they wrap at.
    leading->addLayout(textColumn, 1);
    leadingPart->addLayout(leading);
    leadingPart->addStretch(1);
    row->addLayout(leadingPart, 1);

    auto *trailing = new QVBoxLayout;
    if (button) {
        // Prominent, but never the window's default: a page may show several blocks.
        m_actionButton = new BorderedProminentButton(button->title, this);
        m_actionButton->setObjectName(QStringLiteral("actionButton"));
        m_actionButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Calling an empty std::function throws, so a button without an action is shown but left
        // unconnected.
        if (button->action)
            connect(m_actionButton, &QPushButton::clicked, this, [action = button->action] { action(); });
        // Centred, so that two buttons of different widths share one vertical axis.
        trailing->addWidget(m_actionButton, 0, Qt::AlignHCenter);
    }
    // An empty handler means no close button at all, unlike the action button, which appears even
    // when its action is empty.
    if (dismissHandler) {
        m_closeButton = new QPushButton(texts.buttonClose(), this);
        m_closeButton->setObjectName(QStringLiteral("closeButton"));
        m_closeButton->setFlat(true);
        m_closeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The handler is moved into the connection, so dismissHandler must not be used below this
        // line.
        connect(m_closeButton, &QPushButton::clicked, this, [handler = std::move(dismissHandler)] { handler(); });
        trailing->addWidget(m_closeButton, 0, Qt::AlignHCenter);
    }
    // No stretch here and a stretch of 1 on the leading part: the buttons get just their own width
    // and the texts take the rest.
    row->addLayout(trailing, 0);
}

// Without a badge the texts move in by 24 + 8 = 32, exactly the badge and its spacing. With a
// badge nothing changes, and a repeated call sets the same margin again.
void InformationBlockContentView::reserveIconPlace()
{
    if (!m_iconBadge)
        m_textColumn->setContentsMargins(kInformationBadgeSide + kInformationIconSpacing, 0, 0, 0);
}

InformationBlockContentView::InformationBlockContentView(std::optional<QIcon> icon, const QString &title,
                                                         const QString &subtitle,
                                                         std::optional<InformationBlockButton> button,
                                                         std::function<void()> dismissHandler,
                                                         const LumoraLocalizable &texts, QWidget *parent)
    : InformationBlockContentView(std::move(icon), std::move(button), std::move(dismissHandler), texts, parent)
{
    // The layout is complete at this point, because the delegated constructor has already run.
    showInformationText(m_title, title);
    showInformationText(m_subtitle, subtitle);
}

InformationBlockContentView::InformationBlockContentView(std::optional<QIcon> icon, const StyledText &title,
                                                         const StyledText &subtitle,
                                                         std::optional<InformationBlockButton> button,
                                                         std::function<void()> dismissHandler,
                                                         const LumoraLocalizable &texts, QWidget *parent)
    : InformationBlockContentView(std::move(icon), std::move(button), std::move(dismissHandler), texts, parent)
{
    showInformationText(m_title, title);
    showInformationText(m_subtitle, subtitle);
}

// The content must not be null, as it is used at once. Reparenting makes this block its owner, so
// it is deleted together with the block.
InformationBlockView::InformationBlockView(InformationBlockContentView *content, QWidget *parent)
    : QWidget(parent), m_content(content)
{
    setObjectName(QStringLiteral("informationBlock"));
    m_content->setParent(this);
    auto *padding = new QVBoxLayout(this);
    padding->setContentsMargins(16, 16, 16, 16);
    padding->addWidget(m_content);
}

// The content is created with a null parent because this object's QWidget base is not constructed
// yet while the delegation's arguments are evaluated. The delegated constructor adopts it right
// after.
InformationBlockView::InformationBlockView(std::optional<QIcon> icon, const QString &title, const QString &subtitle,
                                           std::optional<InformationBlockButton> button,
                                           std::function<void()> dismissHandler, const LumoraLocalizable &texts,
                                           QWidget *parent)
    : InformationBlockView(new InformationBlockContentView(std::move(icon), title, subtitle, std::move(button),
                                                           std::move(dismissHandler), texts, nullptr),
                           parent)
{
}

InformationBlockView::InformationBlockView(std::optional<QIcon> icon, const StyledText &title,
                                           const StyledText &subtitle, std::optional<InformationBlockButton> button,
                                           std::function<void()> dismissHandler, const LumoraLocalizable &texts,
                                           QWidget *parent)
    : InformationBlockView(new InformationBlockContentView(std::move(icon), title, subtitle, std::move(button),
                                                           std::move(dismissHandler), texts, nullptr),
                           parent)
{
}

// Only the card is painted here; the content is a child widget and draws itself on top.
void InformationBlockView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintCard(painter, *this, QRectF(rect()), 12, PaletteAppearanceProvider::appearanceOf(palette()));
}

} // namespace Lumora
