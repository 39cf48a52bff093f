/*
 * Tracks whether the application looks light or dark and announces changes. Palette events and
 * setOverride both end in update(), which works out the next value, compares it with the stored
 * one and emits appearanceChanged on a difference.
 */
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QEvent>
#include <QGuiApplication>

namespace Lumora {

PaletteAppearanceProvider::PaletteAppearanceProvider(QObject *parent) : AppearanceProviding(parent)
{
    // The application object receives ApplicationPaletteChange whenever its palette is
    // replaced, whether by the platform theme or by setPalette.
    if (auto *application = QGuiApplication::instance())
        application->installEventFilter(this);
    // Set directly, without a signal, as nobody can be connected yet.
    m_appearance = appearanceOf(QGuiApplication::palette());
}

Appearance PaletteAppearanceProvider::appearance() const
{
    return m_appearance;
}

void PaletteAppearanceProvider::setOverride(std::optional<Appearance> appearance)
{
    // An empty optional hands control back to the palette.
    m_override = appearance;
    update();
}

Appearance PaletteAppearanceProvider::appearanceOf(const QPalette &palette)
{
    const int background = palette.color(QPalette::Active, QPalette::Window).lightness();
    const int text = palette.color(QPalette::Active, QPalette::WindowText).lightness();
    // Window lightness 30 and text lightness 240 give dark; equal values count as light.
    return text > background ? Appearance::dark : Appearance::light;
}

bool PaletteAppearanceProvider::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QGuiApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        update();
    return AppearanceProviding::eventFilter(watched, event);
}

void PaletteAppearanceProvider::update()
{
    const Appearance next = m_override.value_or(appearanceOf(QGuiApplication::palette()));
    if (next == m_appearance)
        return;
    // Stored before the signal, so a slot calling appearance() reads the new value.
    m_appearance = next;
    Q_EMIT appearanceChanged(next);
}

} // namespace Lumora
