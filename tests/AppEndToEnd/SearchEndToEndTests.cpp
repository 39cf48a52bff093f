#include "ApplicationEndToEnd.h"
#include "Lumora/AppDelegate.h"
#include "Lumora/UI/MainMenu/MainMenu.h"
#include "Lumora/UI/MainMenu/MainMenuModel.h"
#include "Lumora/UI/MainWindow/MainView/MainViewController.h"
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"
#include "Lumora/UI/MainWindow/MainWindowController.h"
#include "Lumora/UI/MainWindow/MainWindowSearchTarget.h"
#include "Lumora/UI/MainWindow/Search/SearchResultsModel.h"
#include "Lumora/UI/MainWindow/Search/SearchSheetView.h"
#include "Lumora/UI/MainWindow/Search/SearchViewModel.h"
#include "LumoraCoreUI/Widgets/Content/ContentUnavailableView.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QTest>

namespace {

using namespace Lumora;

// The main window opened through the application's own entry point, searched from its sheet.
class SearchEndToEnd : public AppEndToEnd::ApplicationEndToEnd {
protected:
    // The windows go first; their searches end while the engine still answers.
    ~SearchEndToEnd() override
    {
        menu.reset();
        delegate.reset();
        TestSupport::drainEvents();
    }

    // The main window with the application's menu, whose Find reaches it as in the application.
    QWidget *openMainWindow()
    {
        delegate = std::make_unique<AppDelegate>(core->container, AppDelegate::Launch{}, AppDelegate::Steps{});
        delegate->openMainWindow();
        MainWindowController *main = delegate->mainWindowIfBuilt();
        EXPECT_NE(main, nullptr);
        auto *window = qobject_cast<QMainWindow *>(main ? main->window() : nullptr);
        EXPECT_NE(window, nullptr);
        if (window) {
            const LumoraLocalizable texts(*container()->resolve<LocalizedTextLookup>());
            menu = std::make_unique<MainMenu>(*delegate, searchTarget,
                                              MainMenuModel::sections(texts, QStringLiteral("Lumora")));
            menu->install(*window);
            QApplication::setActiveWindow(window);
            waitUntil([&] { return QApplication::activeWindow() == window; });
        }
        return window;
    }

    // Types into the field and lets the throttle's window end.
    void type(SearchSheetView &view, const QString &text)
    {
        QTest::keyClicks(view.findChild<QLineEdit *>(QStringLiteral("searchText")), text);
        core->clock->advance(SearchViewModel::throttleInterval);
        TestSupport::drainEvents();
    }

    // Clicks the row of the result with this id, scrolled into view.
    void openResult(SearchSheetView &view, const QString &id)
    {
        const int row = view.resultsModel()->indexOf(id);
        ASSERT_GE(row, 0) << id.toStdString();
        const QModelIndex index = view.resultsModel()->index(row);
        view.resultList()->scrollTo(index);
        TestSupport::drainEvents();
        QTest::mouseClick(view.resultList()->viewport(), Qt::LeftButton, {},
                          view.resultList()->visualRect(index).center());
        TestSupport::drainEvents();
    }

    std::unique_ptr<AppDelegate> delegate;
    MainWindowSearchTarget searchTarget{[this] { return delegate ? delegate->mainWindowIfBuilt() : nullptr; }};
    std::unique_ptr<MainMenu> menu;
};

TEST_F(SearchEndToEnd, CtrlFOpensTheSheetAFailedSearchShowsAnErrorAndResultsPageAndOpen)
{
    // The first search is refused; the ones after it are answered.
    const QString root = temporary.filePath(QStringLiteral("synchronised"));
    startStandin(R"({"requests": {"10": {"code": 2, "times": 1}}})",
                 {QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/Search.json"),
                  QStringLiteral("--sync-root"), root});
    ASSERT_TRUE(connect());
    QWidget *window = openMainWindow();
    ASSERT_NE(window, nullptr);
    // The main content follows the loading screen once the engine's state is in.
    MainViewController *content = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (content = window->findChild<MainViewController *>()); }));
    ASSERT_TRUE(waitUntil([&] { return content->viewModel().currentSynchroContext().has_value(); }));
    const UISynchroContext shown = *content->viewModel().currentSynchroContext();
    ASSERT_EQ(shown.synchro.dbId, 1) << "the Family drive's synchronisation holds the tests' search items";

    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
    QDialog *sheet = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (sheet = window->findChild<QDialog *>(QStringLiteral("searchSheet"))); }));
    auto *view = sheet->findChild<SearchSheetView *>(QStringLiteral("SearchSheetView"));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(sheet->findChild<SearchViewModel *>(), nullptr);
    const auto empty = [view] {
        return view->findChild<ContentUnavailableView *>(QStringLiteral("QXContentUnavailableView"));
    };

    type(*view, QStringLiteral("anything"));
    ASSERT_TRUE(waitUntil([&] { return !sheet->findChild<SearchViewModel *>()->isSearching(); }));
    ASSERT_TRUE(empty() && empty()->isVisible());
    EXPECT_EQ(empty()->titleLabel()->text(), QStringLiteral("An unexpected error occurred"));

    // A common word pages through every match, skipping the empty pages before each page.
    view->findChild<QLineEdit *>(QStringLiteral("searchText"))->clear();
    type(*view, QStringLiteral("report"));
    ASSERT_TRUE(waitUntil([&] {
        view->resultList()->scrollToBottom();
        return view->resultsModel()->rowCount() == 7 && !view->resultsModel()->row(0).redacted;
    })) << view->resultsModel()->rowCount();
    EXPECT_GE(requestCount(RequestNum::DRIVE_SEARCH), 1 + 9);

    // Local results open what is under the root: a folder and a file that is there.
    openResult(*view, QStringLiteral("folder-local"));
    ASSERT_EQ(opener->opened.size(), 1);
    EXPECT_EQ(opener->opened.constLast().toLocalFile(), root + QStringLiteral("/Family/Reports"));
    EXPECT_TRUE(QFileInfo(opener->opened.constLast().toLocalFile()).isDir());
    openResult(*view, QStringLiteral("file-hydrated"));
    ASSERT_EQ(opener->opened.size(), 2);
    EXPECT_TRUE(QFileInfo(opener->opened.constLast().toLocalFile()).isFile());
    EXPECT_TRUE(opener->opened.constLast().toLocalFile().startsWith(root));

    // One not on this computer opens the browser at its address in the drive.
    openResult(*view, QStringLiteral("file-remote"));
    ASSERT_EQ(opener->opened.size(), 3);
    const QUrl web = opener->opened.constLast();
    EXPECT_TRUE(web.scheme().startsWith(QStringLiteral("http"))) << web.toString().toStdString();
    EXPECT_TRUE(web.path().endsWith(QStringLiteral("/app/drive/%1/redirect/file-remote").arg(shown.drive.driveId)))
        << web.toString().toStdString();
    EXPECT_TRUE(sheet->isVisible()) << "opening leaves the sheet open";
}

} // namespace
