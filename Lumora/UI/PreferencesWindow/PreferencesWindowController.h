#pragma once

#include <QMainWindow>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class PreferencesSplitViewController;

// The preferences window: a main window around the preferences split view, whose toolbar it
// shows (the page title and, on deeper pages, the go-back button). Closing it only hides it;
// the same window and data come back the next time. Its frame is kept under the settings key
// "LumoraPreferencesWindow". Each time it comes back on screen after being hidden or minimised,
// its data is loaded again. Built once by the application, on the GUI thread.
class PreferencesWindowController final : public QMainWindow {
    Q_OBJECT

public:
    static constexpr QSize defaultSize{700, 400};
    static constexpr QSize minimumWindowSize{600, 300};
    static constexpr QSize maximumWindowSize{1000, 1000};

    explicit PreferencesWindowController(QuorvantixDI::SimpleResolvable &container, QWidget *parent = nullptr);
    ~PreferencesWindowController() override;

    PreferencesSplitViewController *preferencesViewController() const { return m_preferencesViewController; }
    // Hidden, closed or minimised: the shell then opens it on its default page.
    bool isOnScreen() const { return isVisible() && !isMinimized(); }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void appearIfNeeded();
    void disappearIfNeeded();

    PreferencesSplitViewController *m_preferencesViewController;
    // Whether the window was last seen on screen: a show or restore after that is no new appearance.
    bool m_appeared = false;
};

} // namespace Lumora
