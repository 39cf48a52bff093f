#include "LumoraCoreUI/Painting/ApplicationPalette.h"

#include "LumoraCoreUI/Tokens/ColorContrast.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"

#include <QApplication>
#include <QEvent>

namespace Lumora {

namespace {

void setInGroups(QPalette &palette, std::initializer_list<QPalette::ColorGroup> groups, QPalette::ColorRole role,
                 const QColor &color)
{
    for (const QPalette::ColorGroup group : groups)
        palette.setColor(group, role, color);
}

} // namespace

ApplicationPalette::ApplicationPalette(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
    keep();
}

Appearance ApplicationPalette::appearanceOf(const QPalette &desktop)
{
    // Light button text is drawn on dark buttons.
    constexpr int kMidLightness = 128;
    return desktop.color(QPalette::Active, QPalette::ButtonText).lightness() > kMidLightness ? Appearance::dark
                                                                                             : Appearance::light;
}

QPalette ApplicationPalette::onTokens(const QPalette &desktop)
{
    const Appearance appearance = appearanceOf(desktop);
    const auto color = [appearance](ColorToken token) { return asColor(token).resolved(appearance); };
    const auto all = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    const auto enabled = {QPalette::Active, QPalette::Inactive};
    QPalette palette = desktop;
    // One page background: windows, grouped forms and disabled fields alike.
    const QColor page = color(ColorToken::surfaceSecondary);
    setInGroups(palette, all, QPalette::Window, page);
    setInGroups(palette, all, QPalette::AlternateBase, page);
    setInGroups(palette, {QPalette::Disabled}, QPalette::Base, page);
    setInGroups(palette, enabled, QPalette::Base, color(ColorToken::surfacePrimary));
    // Buttons on the primary surface, which the status and destructive colours are made to read on.
    setInGroups(palette, all, QPalette::Button, color(ColorToken::surfacePrimary));
    setInGroups(palette, enabled, QPalette::WindowText, color(ColorToken::textPrimary));
    setInGroups(palette, enabled, QPalette::Text, color(ColorToken::textPrimary));
    setInGroups(palette, all, QPalette::PlaceholderText, color(ColorToken::textTertiary));
    // Selections and links in the accent, as the rest of the interface.
    const QColor accent = color(ColorToken::actionPrimary);
    setInGroups(palette, enabled, QPalette::Highlight, accent);
    setInGroups(palette, enabled, QPalette::HighlightedText, inkOn(accent));
    setInGroups(palette, all, QPalette::Link, color(ColorToken::accentPrimary));
    setInGroups(palette, all, QPalette::LinkVisited, color(ColorToken::accentPrimary));
    return palette;
}

bool ApplicationPalette::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        keep();
    return QObject::eventFilter(watched, event);
}

void ApplicationPalette::keep()
{
    const QPalette current = QApplication::palette();
    const QPalette wanted = onTokens(current);
    // Setting it sends the change again, which then finds nothing to do.
    if (wanted != current)
        QApplication::setPalette(wanted);
}

} // namespace Lumora
