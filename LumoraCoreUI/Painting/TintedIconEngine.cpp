/*
 * Draws a symbol in a token's colour each time Qt asks the icon for a picture. Painting and both
 * pixmap requests meet in scaledPixmap, which takes the colour from the mode and leaves tinting
 * and caching to tintedPixmap. No resolved colour is stored, so a new palette shows at the next
 * draw.
 */
#include "LumoraCoreUI/Painting/TintedIconEngine.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QGuiApplication>
#include <QPainter>

namespace Lumora {

TintedIconEngine::TintedIconEngine(QIcon symbol, ColorToken token) : m_symbol(std::move(symbol)), m_token(token)
{
}

QColor TintedIconEngine::color(QIcon::Mode mode) const
{
    QColor tint = asColor(m_token).resolved(PaletteAppearanceProvider::appearanceOf(QGuiApplication::palette()));
    // The factor multiplies the token's own alpha: a colour at 0.5 is drawn at 0.2 when disabled.
    if (mode == QIcon::Disabled)
        tint.setAlphaF(tint.alphaF() * kDisabledOpacity);
    return tint;
}

void TintedIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    // Without the device's ratio, a high-density screen would get an enlarged, blurred picture.
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
}

QPixmap TintedIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

QPixmap TintedIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale)
{
    return tintedPixmap(m_symbol, size, color(mode), scale);
}

QSize TintedIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    return size;
}

QIconEngine *TintedIconEngine::clone() const
{
    return new TintedIconEngine(m_symbol, m_token);
}

QString TintedIconEngine::key() const
{
    return QStringLiteral("LumoraTintedIconEngine");
}

} // namespace Lumora
