/*
 * Builds one selectable option as a checkable button that draws itself. Child labels, a badge and
 * an optional tag supply the content, while the paint code adds only the card and its outline. The
 * constructor hands all geometry to a row layout, and the size methods answer from that layout.
 */
#include "Lumora/UI/MainWindow/Conflicts/StrategyView.h"

#include "LumoraCoreUI/Painting/CardPainting.h"
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Labels/BadgeView.h"
#include "LumoraCoreUI/Widgets/Labels/TagView.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace Lumora {

namespace {
constexpr int kStrategyPadding = AppPadding::padding8;
constexpr int kStrategySpacing = AppPadding::padding8;
constexpr qreal kStrategyRadius = AppRadius::radius8;
} // namespace

StrategyView::StrategyView(QIcon icon, const QString &title, const QString &description, bool isBestOption,
                           const QString &recommendedText, QWidget *parent)
    : QAbstractButton(parent), m_title(plainLabel(title, Font::Tokens::body(), this)),
      m_description(plainLabel(description, Font::Tokens::callout(), this))
{
    setCheckable(true);
    // Exclusivity works among buttons with the same parent, so the options of one group have to be
    // created under one widget.
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(title);
    setAccessibleDescription(description);
    m_title->setObjectName(QStringLiteral("title"));
    // The label covers part of the button; letting the mouse through makes a press on the text
    // count as a press on the option.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    setForeground(m_title, ColorToken::textPrimary);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setWordWrap(true);
    m_description->setAttribute(Qt::WA_TransparentForMouseEvents);
    setForeground(m_description, ColorToken::textSecondary);

    auto *badge = new BadgeView(std::move(icon), asColor(ColorToken::accentPrimary), BadgeView::Style{12, 20, 4}, false,
                                std::make_shared<SystemPlatformFeatures>(), this);
    badge->setObjectName(QStringLiteral("badge"));
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(kStrategySpacing);
    titleRow->addWidget(m_title, 0, Qt::AlignVCenter);
    if (isBestOption) {
        m_tag = new TagView(recommendedText, this);
        m_tag->setObjectName(QStringLiteral("labelRecommended"));
        titleRow->addWidget(m_tag, 0, Qt::AlignVCenter);
    }
    // The stretch takes the spare width, so the title and the tag stay side by side at the leading
    // edge.
    titleRow->addStretch(1);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(AppPadding::padding2);
    texts->addLayout(titleRow);
    texts->addWidget(m_description);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kStrategyPadding, kStrategyPadding, kStrategyPadding, kStrategyPadding);
    row->setSpacing(kStrategySpacing);
    row->addWidget(badge, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(this, &QAbstractButton::toggled, this, qOverload<>(&QWidget::update));
}

QSize StrategyView::sizeHint() const
{
    // The layout is used without a null check here and in the two methods below: the constructor
    // installs it and it must stay installed.
    return layout()->sizeHint();
}

QSize StrategyView::minimumSizeHint() const
{
    return layout()->minimumSize();
}

// The description wraps, so a narrower card needs more lines and more height. The layout works
// this out for the given width, padding included.
int StrategyView::heightForWidth(int width) const
{
    return layout()->totalHeightForWidth(width);
}

// Qt paints a parent before its children, so the card lands beneath the labels. The appearance is
// read from the palette on each paint rather than stored.
void StrategyView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = PaletteAppearanceProvider::appearanceOf(palette());
    paintCard(painter, *this, QRectF(rect()), kStrategyRadius, appearance);
    QPainterPath box;
    // The half-pixel inset keeps a one-pixel line sharp: at a width of 200 the path runs from 0.5
    // to 199.5, and the pen covers 0 to 1 and 199 to 200.
    box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kStrategyRadius, kStrategyRadius);
    // The chosen option and the focused one are outlined: the accent for the choice.
    if (isChecked() || hasFocus()) {
        // The choice wins over focus: a checked option gets the accent at width 2 even when
        // focused, and one that is only focused gets the highlight colour at width 1.
        painter.setPen(QPen(isChecked() ? asColor(ColorToken::accentPrimary).resolved(appearance)
                                        : palette().color(QPalette::Highlight),
                            isChecked() ? 2 : 1));
        painter.drawPath(box);
    }
}

} // namespace Lumora
