/*
 * Gives a window its frame and menu bar and shows it, with pending events run before returning, so
 * that it can be pictured at once.
 */
#include "tools/Gallery/GalleryWindowFrame.h"

#include "Lumora/UI/MainMenu/MainMenuModel.h"
#include "Lumora/UI/WindowFrameAutosave.h"
#include "Platform/Async/VirtualClock.h"
#include "Platform/Settings/SettingsKeys.h"

#include <QMainWindow>

namespace Gallery {

// The menu takes the app, the search target and the texts, which are declared before it and so are
// already built.
GalleryWindowFrame::GalleryWindowFrame()
    : m_menu(std::make_unique<Lumora::MainMenu>(
          m_app, m_search, Lumora::MainMenuModel::sections(m_texts.texts, QStringLiteral("Lumora"))))
{
}

void GalleryWindowFrame::show(QMainWindow &window, QSize contentSize, QSize minimumContentSize, bool atMinimum)
{
    // A window controller gives its own sizes; a bare window gets the ones asked for.
    if (!window.findChild<Lumora::WindowFrameAutosave *>()) {
        window.setMinimumSize(minimumContentSize);
        new Lumora::WindowFrameAutosave(window, m_settings.settings, Platform::SettingsKeys::mainWindowFrame,
                                        contentSize);
    }
    // Comes after the block above, which may have just set the minimum.
    if (atMinimum)
        window.resize(window.minimumSize());
    m_menu->install(window);
    window.show();
    Platform::VirtualClock::drainEvents();
}

} // namespace Gallery
