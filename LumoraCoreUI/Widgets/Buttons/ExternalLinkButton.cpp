/*
 * Two clickable widgets built on QAbstractButton, which handles the mouse and keyboard while they
 * do their own drawing. The link row paints only its card and focus ring; child widgets in a
 * layout show the icons and title above it, and an opacity effect dims them all together. The
 * information button has no children and paints its tinted symbol itself. Both run the caller's
 * action on a click.
 */
#include "LumoraCoreUI/Widgets/Buttons/ExternalLinkButton.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"

#include "LumoraCoreUI/Painting/FocusRing.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Images/SymbolView.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "LumoraResources/Assets/SystemSymbols.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace Lumora {

namespace {
constexpr int kExternalLinkMinimumHeight = 32;
constexpr qreal kExternalLinkRadius = AppRadius::radius8;

} // namespace

ExternalLinkButton::ExternalLinkButton(const QIcon &icon, const QString &title, std::function<void()> action,
                                       QWidget *parent)
    : QAbstractButton(parent), m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("externalLinkButton"));
    // The base class holds the text but nothing here paints it; the label below is what shows the
    // title.
    setText(title);
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_title->setObjectName(QStringLiteral("title"));
    // Plain text, so markup in a title appears as typed instead of being interpreted.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setText(title);
    m_title->setFont(Font::Tokens::body());
    // Presses on the title pass through the label to the button beneath.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    auto *leading = new SymbolView(icon, ColorToken::actionPrimary, 16, this);
    leading->setObjectName(QStringLiteral("icon"));
    auto *trailing =
        new SymbolView(LumoraResources::squareArrowDiagonalUp().swiftUIImage(), ColorToken::textTertiary, 12, this);
    trailing->setObjectName(QStringLiteral("arrow"));
    row->addWidget(leading, 0, Qt::AlignVCenter);
    // The title takes all spare width, which keeps the arrow at the right edge.
    row->addWidget(m_title, 1, Qt::AlignVCenter);
    row->addWidget(trailing, 0, Qt::AlignVCenter);

    // The whole row, icons included, dims while held.
    auto *dimming = new QGraphicsOpacityEffect(this);
    dimming->setOpacity(1.0);
    setGraphicsEffect(dimming);
    // The effect is the connection's context, so the connection ends with it and the captured
    // pointer is not used afterwards.
    connect(this, &QAbstractButton::pressed, dimming, [dimming] { dimming->setOpacity(kPressedOpacity); });
    connect(this, &QAbstractButton::released, dimming, [dimming] { dimming->setOpacity(1.0); });
    // Calling an empty std::function throws, so without an action no click is connected.
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

QSize ExternalLinkButton::sizeHint() const
{
    const QSize content = layout()->sizeHint();
    // The vertical policy is fixed, so this height is the row's: content of 28 is raised to 32,
    // while 40 stays 40.
    return {content.width(), std::max(kExternalLinkMinimumHeight, content.height())};
}

QSize ExternalLinkButton::minimumSizeHint() const
{
    const QSize content = layout()->minimumSize();
    return {content.width(), std::max(kExternalLinkMinimumHeight, content.height())};
}

void ExternalLinkButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kExternalLinkRadius, kExternalLinkRadius);
    const Appearance appearance = PaletteAppearanceProvider::appearanceOf(palette());
    const QColor card = asColor(ColorToken::surfacePrimary).resolved(appearance);
    // The same card colour is handed to the focus ring as the surface it is drawn against.
    painter.fillPath(shape, card);
    if (FocusRing::isShown(*this))
        FocusRing::paint(painter, QRectF(rect()), kExternalLinkRadius, card,
                         asColor(ColorToken::actionPrimary).resolved(appearance), appearance);
}

InformationButton::InformationButton(const QString &aboutText, std::function<void()> action, QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("informationButton"));
    setIcon(SystemSymbols::image(SystemSymbols::infoCircle));
    setIconSize(QSize(16, 16));
    setAccessibleName(aboutText);
    // The text is never painted, so the tooltip is the only place where it shows on screen.
    setToolTip(aboutText);
    setCursor(Qt::PointingHandCursor);
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

void InformationButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A template symbol: drawn in the text colour so it reads in both appearances.
    const QColor tint = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    // Rendered at the screen's pixel ratio to stay sharp on dense displays.
    const QPixmap symbol = tintedPixmap(icon(), iconSize(), tint, devicePixelRatioF());
    // Centred when the button is larger than its symbol: 16 in a width of 24 starts at x = 4.
    const QRect target(QPoint((width() - iconSize().width()) / 2, (height() - iconSize().height()) / 2), iconSize());
    painter.drawPixmap(target, symbol);
}

} // namespace Lumora
