#pragma once

#include <QIcon>
#include <QIconEngine>

namespace Lumora {

enum class ColorToken;

// An icon that draws a monochrome symbol in a colour token, resolved in the application's
// appearance each time it is drawn, so widgets that keep an icon (tool buttons, actions) follow
// light and dark. Disabled, the symbol is dimmed. Drawn through tintedPixmap.
class TintedIconEngine final : public QIconEngine {
public:
    static constexpr qreal kDisabledOpacity = 0.4;

    TintedIconEngine(QIcon symbol, ColorToken token);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override { return m_symbol.isNull(); }

    // The colour the symbol is drawn in, in this mode, for the application's palette now.
    QColor color(QIcon::Mode mode) const;

private:
    QIcon m_symbol;
    ColorToken m_token;
};

} // namespace Lumora
