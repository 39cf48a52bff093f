/*
 * Checks that sheets open large enough for their contents, stay within the window they belong to,
 * and don't jump when their content changes. Three helpers collect the names or texts of whatever
 * is cut, scrolled or shortened, so an empty list means that the sheet fits. The first test runs a
 * table of sheets through them, once after opening and again after an optional change. The second
 * compares the version selector's size and its confirm button's position before and after a
 * version is picked.
 */
#include "Lumora/UI/MainWindow/Errors/ErrorSheetServices.h"
#include "Lumora/UI/MainWindow/Errors/InvalidSyncDirAccessReasonsSheet.h"
#include "Lumora/UI/MainWindow/Errors/LocalAccessErrorSheet.h"
#include "Lumora/UI/MainWindow/Errors/SystemSyncDirAccessReasonsSheet.h"
#include "Lumora/UI/MainWindow/Errors/SystemSyncDirDiskMissingReasonsSheet.h"
#include "Lumora/UI/MainWindow/Errors/SystemUnableToStartVFSReasonSheet.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictBoxView.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictVersionSelectorView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/SendDebugFolderView.h"
#include "Lumora/UI/PreferencesWindow/Shared/Synchro/RemoveSynchroConfirmationView.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Labels/CopyablePathView.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetHost.h"
#include "MainWindow/Errors/ErrorCellWorld.h"
#include "support/PageWindow.h"
#include "support/PreferencesPageWorld.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>

using namespace Lumora;

namespace {

// Synchronisation 5 of drive 40 in /home/me/Sync 5 for the main window's sheets; the preferences'
// fakes for theirs. Each sheet opens over a shown window of its own window's default size.
struct SheetSizingWorld {
    SheetSizingWorld()
    {
        // Filled before a case makes its sheet. The nested ids have to agree: synchronisation 5
        // names drive 40, which names account 2 and user 1.
        main.services.cache->store(
            {{1, LumoraTest::withAccounts(
                     LumoraTest::makeUser(1),
                     {LumoraTest::withDrives(LumoraTest::makeAccount(2, 1),
                                             {LumoraTest::withSynchros(LumoraTest::makeDrive(40, 2, 1),
                                                                       {LumoraTest::makeSynchro(5, 40)})})})}});
    }
    ~SheetSizingWorld()
    {
        // A sheet still open goes before the services it uses.
        delete sheet.data();
    }

    // Must stay ahead of sheetServices, which is built from its container.
    LumoraTest::ErrorCellWorld main;
    ErrorSheetServices sheetServices{main.services.container()};
    LumoraTest::PreferencesPageWorld preferences;
    TestSupport::PageWindow window;
    // Clears itself if the sheet is deleted on its own, so the destructor can't delete it twice.
    QPointer<QDialog> sheet;
};

SynchroError sizingError(SynchroErrorKind kind, const QString &path)
{
    // The shared sample error with its path replaced, since the path's length decides how much
    // width a sheet needs.
    SynchroError error = LumoraTest::sampleError(kind);
    error.metadata.path = path;
    return error;
}

// Texts that do not get the room they need at their width, by name.
QStringList cutLabels(const QWidget &sheet)
{
    QStringList cut;
    for (const QLabel *label : sheet.findChildren<QLabel *>()) {
        // Hidden labels are skipped because layouts pass them over, so their size says nothing; an
        // empty label has no text to cut.
        if (!label->isVisibleTo(&sheet) || label->text().isEmpty())
            continue;
        // A wrapping label needs a height that depends on its width, so it is measured at the
        // width it really has. If three lines of 16 are needed at that width, heightForWidth()
        // gives 48 and a label 32 high counts as cut. Without wrapping the size hint is enough.
        const bool cutBelow = label->wordWrap() ? label->height() < label->heightForWidth(label->width())
                                                : label->height() < label->sizeHint().height();
        // Tested without wrapping only: a wrapping label can take a narrower width by adding
        // lines, which the height check above covers.
        const bool cutAside = !label->wordWrap() && label->width() < label->minimumSizeHint().width();
        // The first 20 characters of the text tell labels apart in the failure message when they
        // have no object name.
        if (cutBelow || cutAside)
            cut << label->objectName() + QStringLiteral(" (") + label->text().left(20) + QLatin1Char(')');
    }
    return cut;
}

// Contents that must scroll to be read in full.
QStringList scrolledAreas(const QWidget &sheet)
{
    QStringList scrolled;
    for (const QScrollArea *area : sheet.findChildren<QScrollArea *>()) {
        // The bar's maximum is the part of the content that doesn't fit: 340 pixels in a viewport
        // of 300 gives 40, and a full fit gives 0.
        if (area->isVisibleTo(&sheet) && area->verticalScrollBar()->maximum() > 0)
            scrolled << area->objectName();
    }
    return scrolled;
}

// Paths cut in the middle although the window leaves room for them.
QStringList elidedPaths(const QWidget &sheet)
{
    QStringList elided;
    for (const CopyablePathView *path : sheet.findChildren<CopyablePathView *>()) {
        if (path->isVisibleTo(&sheet) && path->shownPath() != path->path())
            elided << path->shownPath();
    }
    return elided;
}

struct SheetCase {
    const char *name;
    // Size given to the parent window, and the upper bound for the sheet's own size.
    QSize window;
    // Makes the sheet but doesn't show it; the world it is stored in deletes it.
    std::function<QDialog *(SheetSizingWorld &)> open;
    // What changes the content once the sheet shows (none: nothing).
    std::function<void(SheetSizingWorld &)> change;
};

// Long enough to be shortened by a sheet that stays too narrow. The first two cases use it; the
// other error sheets get an empty path.
const QString kLongPath = QStringLiteral("Projects/Clients/Harbour renovation/Drawings/Second floor/site-plan.pdf");

// The error sheets all open from the same four things.
template <class Sheet>
std::function<QDialog *(SheetSizingWorld &)> errorSheet(SynchroErrorKind kind, const QString &path)
{
    // Captures by value, because the function is called later from the table, when the arguments
    // it was made from may be gone.
    return [kind, path](SheetSizingWorld &w) -> QDialog * {
        return new Sheet(w.main.manager, sizingError(kind, path), w.sheetServices, w.window.window());
    };
}

} // namespace

TEST(SheetSizing, SheetsOpenAtTheirContentsSizeWithinTheirWindowAndFollowItsChanges)
{
    const QSize mainWindow(900, 600);
    const QSize preferencesWindow(700, 400);
    const SheetCase cases[] = {
        {"LocalAccessErrorSheet",
         mainWindow,
         errorSheet<LocalAccessErrorSheet>(SynchroErrorKind::localAccess, kLongPath),
         {}},
        {"InvalidSyncDirAccessReasonsSheet",
         mainWindow,
         errorSheet<InvalidSyncDirAccessReasonsSheet>(SynchroErrorKind::invalidSyncDirAccess, kLongPath),
         {}},
        {"SystemSyncDirAccessReasonsSheet",
         mainWindow,
         errorSheet<SystemSyncDirAccessReasonsSheet>(SynchroErrorKind::systemSyncDirAccess, QString()),
         {}},
        {"SystemSyncDirDiskMissingReasonsSheet",
         mainWindow,
         errorSheet<SystemSyncDirDiskMissingReasonsSheet>(SynchroErrorKind::systemSyncDirDiskMissing, QString()),
         {}},
        {"SystemUnableToStartVFSReasonSheet",
         mainWindow,
         errorSheet<SystemUnableToStartVFSReasonSheet>(SynchroErrorKind::systemUnableToStartVFS, QString()),
         {}},
        {"RemoveSynchroConfirmationView",
         preferencesWindow,
         [](SheetSizingWorld &w) -> QDialog * {
             return new RemoveSynchroConfirmationView(w.preferences.services.container(), 12, {}, w.window.window());
         },
         {}},
        {"SendDebugFolderView", preferencesWindow,
         [](SheetSizingWorld &w) -> QDialog * {
             // The answer is scripted before the sheet exists, so it is ready when the change
             // below clicks Send.
             w.preferences.services.engine->replyEmpty(RequestNum::UTILITY_SEND_LOG_TO_SUPPORT);
             return new SendDebugFolderView(w.preferences.services.container(), w.window.window());
         },
         [](SheetSizingWorld &w) {
             // The click is followed by a drain before the status is sent, so the sheet has
             // already reacted to the click when the status arrives.
             w.sheet->findChild<LoadingButton *>(QStringLiteral("buttonSend"))->click();
             TestSupport::drainEvents();
             w.preferences.services.logUploadStatuses->send(1, 10);
         }},
    };
    for (const SheetCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        SheetSizingWorld w;
        // Resized before the sheet is presented, so the sheet opens against the size it is later
        // measured by.
        w.window.window()->resize(entry.window);
        w.window.show();
        // Stored before presenting, because the change function and the world's destructor both
        // reach the sheet through this pointer.
        w.sheet = entry.open(w);
        SheetHost::present(w.sheet);
        TestSupport::drainEvents();
        const auto expectFits = [&](const char *when) {
            SCOPED_TRACE(when);
            // The lists are joined and compared with an empty string, so that a failure prints the
            // offending names and not merely false.
            EXPECT_EQ(cutLabels(*w.sheet).join(u", ").toStdString(), "");
            EXPECT_EQ(scrolledAreas(*w.sheet).join(u", ").toStdString(), "");
            EXPECT_EQ(elidedPaths(*w.sheet).join(u", ").toStdString(), "");
            EXPECT_LE(w.sheet->width(), entry.window.width());
            EXPECT_LE(w.sheet->height(), entry.window.height());
        };
        expectFits("opened");
        // An empty std::function converts to false, so cases given {} are checked once, after
        // opening.
        if (entry.change) {
            entry.change(w);
            TestSupport::drainEvents();
            expectFits("changed");
        }
    }
}

TEST(SheetSizing, PickingAVersionLeavesTheSelectorTheSameSize)
{
    SheetSizingWorld w;
    w.window.window()->resize(900, 600);
    w.window.show();
    // Two answers, one for each version, queued before the selector is made. The pieces join into
    // {"nodeConflictInfo":{"authorName":"...","fileSize":10,"lastModificationDate":1700000000}},
    // with the name in base64 and 20 as the second size.
    for (const qint64 fileSize : {10, 20})
        w.main.services.engine->replyParams(RequestNum::NODE_CONFLICT_INFO,
                                            QByteArrayLiteral(R"({"nodeConflictInfo":{"authorName":")") +
                                                QByteArray("Zoë").toBase64() + QByteArrayLiteral(R"(","fileSize":)") +
                                                QByteArray::number(fileSize) +
                                                QByteArrayLiteral(R"(,"lastModificationDate":1700000000}})"));
    auto *selector = new ConflictVersionSelectorView(
        w.main.services.container(), {sizingError(SynchroErrorKind::conflict, QStringLiteral("Notes/todo.md"))},
        w.window.window());
    w.sheet = selector;
    SheetHost::present(selector);
    // The cards arrive after the answers; measuring earlier would take the size of a selector
    // without its cards.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return selector->cards().size() == 2; }));
    TestSupport::drainEvents();
    const QSize unpicked = selector->size();
    // Looks the button up and reads its geometry anew at each call, so the second call sees any
    // move.
    const auto confirm = [&] {
        return selector->findChild<QPushButton *>(QStringLiteral("confirmButton"))->geometry();
    };
    const QRect confirmUnpicked = confirm();

    // The button is then searched inside this card, so that the other version's button can't be
    // the one clicked.
    auto *local = selector->findChild<ConflictBoxView *>(QStringLiteral("ConflictBoxView_local"));
    local->findChild<QPushButton *>(QStringLiteral("buttonSelect"))->click();
    TestSupport::drainEvents();
    // Proves that the pick took effect; a click that did nothing would also leave the size
    // unchanged and pass the checks below.
    ASSERT_TRUE(local->findChild<QPushButton *>(QStringLiteral("buttonSelected"))->isVisible());
    EXPECT_EQ(selector->size(), unpicked);
    EXPECT_EQ(confirm(), confirmUnpicked) << "Confirm stays under the pointer";
}
