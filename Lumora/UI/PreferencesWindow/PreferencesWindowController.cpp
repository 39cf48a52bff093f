/*
 * Turns the window's show, hide and state events into one appear and one disappear call for its
 * content. Several events can report the same change, so m_appeared lets only the first of them
 * through. Minimising, for example, disappears through changeEvent; restoring appears there too,
 * and a show event that follows finds the flag set and does nothing.
 */
#include "Lumora/UI/PreferencesWindow/PreferencesWindowController.h"

#include "Lumora/UI/PreferencesWindow/PreferencesSplitViewController.h"
#include "Lumora/UI/WindowFrameAutosave.h"
#include "LumoraCore/Constants/Constants.h"
#include "Platform/Settings/Settings.h"
#include "Platform/Settings/SettingsKeys.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QHideEvent>
#include <QShowEvent>

namespace Lumora {

PreferencesWindowController::PreferencesWindowController(QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : QMainWindow(parent), m_preferencesViewController(new PreferencesSplitViewController(container))
{
    setObjectName(QStringLiteral("PreferencesWindowController"));
    setWindowTitle(Constants::appName());
    // Kept when closed: the application shows the same window again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The default size of 700 by 400 lies within these limits, 600 by 300 and 1000 by 1000.
    setMinimumSize(minimumWindowSize);
    setMaximumSize(maximumWindowSize);
    new WindowFrameAutosave(*this, container.resolve<Platform::Settings>(),
                            Platform::SettingsKeys::preferencesWindowFrame, defaultSize);
    setCentralWidget(m_preferencesViewController);
}

PreferencesWindowController::~PreferencesWindowController() = default;

void PreferencesWindowController::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A window shown while minimised is not on screen yet; its restore arrives later as a state
    // change.
    if (!isMinimized())
        appearIfNeeded();
}

void PreferencesWindowController::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    // A spontaneous hide is the system's (another desktop, minimising), not the window closing.
    if (!event->spontaneous())
        disappearIfNeeded();
}

void PreferencesWindowController::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // A state change on a hidden window loads nothing; the next showEvent does that.
    if (isMinimized())
        disappearIfNeeded();
    else if (isVisible())
        appearIfNeeded();
}

void PreferencesWindowController::appearIfNeeded()
{
    if (m_appeared)
        return;
    // Set before the call, so an event raised while the content appears does not start a second
    // appearance.
    m_appeared = true;
    m_preferencesViewController->viewWillAppear();
}

void PreferencesWindowController::disappearIfNeeded()
{
    if (!m_appeared)
        return;
    m_appeared = false;
    m_preferencesViewController->viewDidDisappear();
}

} // namespace Lumora
