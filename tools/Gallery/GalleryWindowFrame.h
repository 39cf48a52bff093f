#pragma once

#include "Lumora/UI/MainMenu/MainMenu.h"
#include "Lumora/UI/MainMenu/SearchSheetTarget.h"
#include "support/EnglishTexts.h"
#include "support/RecordingAppDelegate.h"
#include "support/TemporarySettings.h"

#include <QSize>

#include <memory>

class QMainWindow;

namespace Gallery {

// A window framed as the application frames it: the application's menu bar installed on it, and
// its content size and minimum size given the way the application gives them, so that its
// picture shows what a person gets at that size. Lives as long as the window.
class GalleryWindowFrame {
public:
    GalleryWindowFrame();

    // Shows the window at its content size (or at its minimum) with the menu bar on top. A window
    // whose controller sizes it keeps its own sizes.
    void show(QMainWindow &window, QSize contentSize, QSize minimumContentSize, bool atMinimum);

private:
    class NoSearch final : public Lumora::SearchSheetTarget {
    public:
        QWidget *searchWindow() const override { return nullptr; }
        void showSearchSheet() override {}
    };

    LumoraTest::EnglishTexts m_texts;
    LumoraTest::TemporarySettings m_settings;
    LumoraTest::RecordingAppDelegate m_app;
    NoSearch m_search;
    std::unique_ptr<Lumora::MainMenu> m_menu;
};

} // namespace Gallery
