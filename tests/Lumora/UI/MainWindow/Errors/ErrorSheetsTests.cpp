/*
 * Drives the sheets that explain synchronisation errors, one at a time and without the errors page
 * around them. ErrorSheetsWorld holds the fakes; a test shows a sheet on its host, activates a
 * link, key or button, drains the event loop and then compares what was opened, tracked and asked
 * of the manager. The manager records its calls, except in the offline test, where a real one
 * sends the request to the fake engine. Table cases each get a new world, so the recorded lists
 * can be compared whole. A sheet may be deleted once closed, so it is watched through a QPointer.
 */
#include "ErrorCellWorld.h"
#include "Lumora/UI/MainWindow/Errors/DataSyncDirChangedReasonsSheet.h"
#include "Lumora/UI/MainWindow/Errors/ErrorLocationBlock.h"
#include "Lumora/UI/MainWindow/Errors/ErrorSheetServices.h"
#include "Lumora/UI/MainWindow/Errors/InvalidSyncDirAccessReasonsSheet.h"
#include "Lumora/UI/MainWindow/Errors/LocalAccessErrorSheet.h"
#include "Lumora/UI/MainWindow/Errors/SyncDirExplanations.h"
#include "Lumora/UI/MainWindow/Errors/SynchroErrorManager.h"
#include "Lumora/UI/MainWindow/Errors/SystemSyncDirAccessReasonsSheet.h"
#include "Lumora/UI/MainWindow/Errors/SystemUnableToStartVFSReasonSheet.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Labels/CopyablePathView.h"
#include "LumoraCoreUI/Widgets/Labels/StyledTextLabel.h"
#include "support/TestSupport.h"
#include "support/TrackingConversionCache.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Lumora;
using Kind = SynchroErrorKind;

namespace {

// Synchronisation 5 in /home/me/Sync 5; the sheets ask a manager that records.
struct ErrorSheetsWorld {
    ErrorSheetsWorld()
    {
        // The lambda ignores its arguments and hands out the one conversions object, so a test and
        // the code it drives look at the same cache.
        services.container().store(
            QuorvantixDI::Factory::of<VFSConversionCaching>([c = conversions](const auto &, auto &) { return c; }));
        manager.matomo = services.container().resolve<MatomoUtils>();
        // User 1 owns account 2, which owns drive 40, which owns synchronisation 5; each make call
        // repeats its parent's id, so the ids must agree. No synchronisation 9 is stored, and the
        // location test relies on that.
        services.cache->store(
            {{1, LumoraTest::withAccounts(
                     LumoraTest::makeUser(1),
                     {LumoraTest::withDrives(LumoraTest::makeAccount(2, 1),
                                             {LumoraTest::withSynchros(LumoraTest::makeDrive(40, 2, 1),
                                                                       {LumoraTest::makeSynchro(5, 40)})})})}});
    }

    // The template returns the concrete type, so callers reach accessors such as locationBlock()
    // or remedyLabel() without a cast. The pointer is only good until the sheet closes.
    template <class Sheet>
    Sheet *show(Sheet *sheet)
    {
        // QDialog::open returns at once, where exec would block the test in a nested loop. The
        // drain that follows runs what opening has queued.
        sheet->open();
        TestSupport::drainEvents();
        return sheet;
    }

    // Joins each event as category/action/name in the order of tracking, for example
    // errors/click/syncDirChangedRecreate, so one list comparison checks names, count and order
    // together.
    QStringList events() const
    {
        QStringList names;
        for (const auto &event : services.tracker->tracked)
            names << event.category + u'/' + event.action + u'/' + event.name;
        return names;
    }

    LumoraTest::MainContentServices services;
    std::shared_ptr<LumoraTest::TrackingConversionCache> conversions =
        std::make_shared<LumoraTest::TrackingConversionCache>();
    LumoraTest::RecordingErrorManager manager;
    // Built from the container of services, which therefore has to stay declared above it.
    ErrorSheetServices sheetServices{services.container()};
    // Declared last and so destroyed first: sheets still parented to it go before the manager and
    // services they refer to.
    QWidget host;
};

// Synchronisation 5 is the one in the cache; passing another id, such as 9, gives an error whose
// synchronisation cannot be found.
SynchroError errorSheetsError(Kind kind, qint64 synchroDbId = 5)
{
    SynchroError error = LumoraTest::sampleError(kind);
    error.metadata.synchroDbId = synchroDbId;
    return error;
}

// Uses isVisibleTo the window, so the answer depends on whether the block was hidden inside the
// sheet, not on whether the sheet itself is on screen. The null string returned for a hidden block
// compares equal to the empty path of the table.
QString errorSheetsShownPath(const ErrorLocationBlock &block)
{
    return block.pathView() && block.isVisibleTo(block.window()) ? block.pathView()->path() : QString();
}

} // namespace

// Both sheets open an https link and stay, and treat any other link in the table, plain http
// included, as a request to create a synchronisation. They differ afterwards: the invalid-access
// sheet also records an event and closes, while the system sheet only asks the manager and stays.
TEST(ErrorSheets, AccessSheetLinksOpenOnlyHttpsAndLeadElsewhereToSynchroCreation)
{
    struct Case {
        bool invalidAccess;
        const char *url;
        bool opened;
        bool recorded;
        bool navigated;
        bool staysOpen;
    };
    const Case cases[] = {
        {true, "https://faq.site.test/page", true, false, false, true},
        {true, "custom-action://navigate-to-sync-creation", false, true, true, false},
        {true, "new-sync", false, true, true, false},
        {true, "http://faq.site.test/page", false, true, true, false},
        {false, "https://faq.site.test/page", true, false, false, true},
        {false, "custom-action://navigate-to-sync-creation", false, false, true, true},
        {false, "new-sync", false, false, true, true},
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(std::string(entry.url) + (entry.invalidAccess ? " invalid" : " system"));
        ErrorSheetsWorld world;
        // Held by the base type because openLink is called the same way on both sheets.
        SyncDirAccessReasonsSheet *sheet = nullptr;
        if (entry.invalidAccess)
            sheet = world.show(new InvalidSyncDirAccessReasonsSheet(
                world.manager, errorSheetsError(Kind::invalidSyncDirAccess), world.sheetServices, &world.host));
        else
            sheet = world.show(new SystemSyncDirAccessReasonsSheet(
                world.manager, errorSheetsError(Kind::systemSyncDirAccess), world.sheetServices, &world.host));
        QPointer<QDialog> alive(sheet);
        // The result is true for all seven rows, so it says that the link was handled, not that a
        // page was opened.
        EXPECT_TRUE(sheet->openLink(QUrl(QString::fromLatin1(entry.url))));
        TestSupport::drainEvents();
        EXPECT_EQ(world.services.opener->opened,
                  entry.opened ? QList<QUrl>{QUrl(QString::fromLatin1(entry.url))} : QList<QUrl>());
        EXPECT_EQ(world.events(),
                  entry.recorded ? QStringList{QStringLiteral("errors/click/nimbraErrorSwitchMode")} : QStringList());
        EXPECT_EQ(world.manager.calls,
                  entry.navigated ? QStringList{QStringLiteral("navigateToSynchroCreation()")} : QStringList());
        // The pointer is tested first because a closed sheet may already be deleted; deleted and
        // hidden both count as closed.
        EXPECT_EQ(alive && alive->isVisible(), entry.staysOpen);
    }
}

// The remedies come as a list of causes, and remedyLabel(i) shows the remedy of cause i. The test
// first fixes which cause carries which link, then follows the FAQ link from its label to the
// opener.
TEST(ErrorSheets, CausesLinkTheFaqAndSynchroCreationThroughTheRemedyLabels)
{
    ErrorSheetsWorld world;
    auto *sheet = world.show(new InvalidSyncDirAccessReasonsSheet(
        world.manager, errorSheetsError(Kind::invalidSyncDirAccess), world.sheetServices, &world.host));
    // The expected causes are built from the texts the sheet was given, so no wording has to be
    // repeated here.
    const LumoraLocalizable &texts = world.sheetServices.texts;
    const auto causes = SyncDirExplanations::syncDirAccess(texts);
    ASSERT_EQ(causes.size(), 3);
    EXPECT_TRUE(causes[0].description.links().isEmpty());
    ASSERT_EQ(causes[1].description.links().size(), 1);
    EXPECT_EQ(causes[1].description.links().first().url, QUrl(texts.faqUrl()));
    EXPECT_EQ(causes[2].description.links().first().url, SyncDirExplanations::syncCreationURL());

    // The FAQ link opens the page and the sheet stays; a plain remedy is out of the Tab chain.
    StyledTextLabel *faq = sheet->remedyLabel(1);
    ASSERT_NE(faq, nullptr);
    EXPECT_EQ(sheet->remedyLabel(0)->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(faq->focusPolicy(), Qt::NoFocus);
    // Emits the label's signal with the anchor of its first link, index 0, which spares the test
    // from finding the link's position in the laid-out text.
    Q_EMIT faq->linkActivated(StyledText::anchorFor(0));
    TestSupport::drainEvents();
    EXPECT_EQ(world.services.opener->opened, QList<QUrl>{QUrl(texts.faqUrl())});
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(world.events().isEmpty());
}

// The invalid-access and local-access sheets append the error's path, Docs/report.txt, to the
// folder /home/me/Sync 5; the system sheet shows the folder alone. The destination path
// Moved/report.txt plays no part. For synchronisation 9 there is no folder to join to, so the
// block stays hidden.
TEST(ErrorSheets, LocationBlocksJoinThePathToTheSynchroFolderOrStayOut)
{
    struct Case {
        const char *sheet;
        qint64 synchroDbId;
        const char *path; // empty: no block
    };
    const Case cases[] = {
        {"InvalidSyncDirAccessReasonsSheet", 5, "/home/me/Sync 5/Docs/report.txt"},
        {"SystemSyncDirAccessReasonsSheet", 5, "/home/me/Sync 5"},
        {"LocalAccessErrorSheet", 5, "/home/me/Sync 5/Docs/report.txt"},
        {"InvalidSyncDirAccessReasonsSheet", 9, ""},
        {"SystemSyncDirAccessReasonsSheet", 9, ""},
        {"LocalAccessErrorSheet", 9, ""},
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(std::string(entry.sheet) + std::to_string(entry.synchroDbId));
        ErrorSheetsWorld world;
        const QString name = QString::fromLatin1(entry.sheet);
        ErrorLocationBlock *block = nullptr;
        if (name == QStringLiteral("LocalAccessErrorSheet")) {
            block = world
                        .show(new LocalAccessErrorSheet(world.manager,
                                                        errorSheetsError(Kind::localAccess, entry.synchroDbId),
                                                        world.sheetServices, &world.host))
                        ->locationBlock();
        } else if (name == QStringLiteral("InvalidSyncDirAccessReasonsSheet")) {
            block = world
                        .show(new InvalidSyncDirAccessReasonsSheet(
                            world.manager, errorSheetsError(Kind::invalidSyncDirAccess, entry.synchroDbId),
                            world.sheetServices, &world.host))
                        ->locationBlock();
        } else {
            block = world
                        .show(new SystemSyncDirAccessReasonsSheet(
                            world.manager, errorSheetsError(Kind::systemSyncDirAccess, entry.synchroDbId),
                            world.sheetServices, &world.host))
                        ->locationBlock();
        }
        // The folder is looked up in the cache after the sheet opens. Without this wait the rows
        // for synchronisation 9 could pass merely because the lookup had not run yet; the drain
        // then lets its result reach the block.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !world.services.cache->reads.isEmpty(); }));
        TestSupport::drainEvents();
        EXPECT_EQ(errorSheetsShownPath(*block), QString::fromUtf8(entry.path));
        // The first character is zero only for an empty path. This check is needed beside the
        // previous one, which would also see an empty path for a visible block that lacks a path
        // view.
        EXPECT_EQ(block->isVisibleTo(block->window()), *entry.path != 0);
    }
}

// Follows two ways out of one sheet: the support link opens the FAQ, records nothing and leaves
// the sheet up, so the same sheet can then take the Return key.
TEST(ErrorSheets, LocalAccessSupportLinkStaysAndOpenParentFolderRecordsOpensAndCloses)
{
    ErrorSheetsWorld world;
    auto *sheet = world.show(new LocalAccessErrorSheet(world.manager, errorSheetsError(Kind::localAccess),
                                                       world.sheetServices, &world.host));
    QPointer<QDialog> alive(sheet);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("File inaccessible"));
    Q_EMIT sheet->supportLink()->linkActivated(StyledText::anchorFor(0));
    TestSupport::drainEvents();
    EXPECT_EQ(world.services.opener->opened, QList<QUrl>{world.sheetServices.hosts->faq()});
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(world.events().isEmpty());

    // Return is the main action.
    QTest::keyClick(sheet, Qt::Key_Return);
    TestSupport::drainEvents();
    EXPECT_EQ(world.events(), QStringList{QStringLiteral("errors/click/fileAccessErrorOpenFolder")});
    // The 7 is the default dbId of sampleError, which shows that the sheet passed on its own
    // error.
    EXPECT_EQ(world.manager.calls, QStringList{QStringLiteral("openParentFolder(7)")});
    EXPECT_FALSE(alive && alive->isVisible());
}

// The first sheet is dismissed and the second one confirmed, so the empty lists after Escape
// cannot be explained by a button that is not connected.
TEST(ErrorSheets, EscapeClosesWithoutTheMainAction)
{
    ErrorSheetsWorld world;
    auto *sheet = world.show(new DataSyncDirChangedReasonsSheet(world.manager, world.sheetServices, &world.host));
    QPointer<QDialog> alive(sheet);
    QTest::keyClick(sheet, Qt::Key_Escape);
    TestSupport::drainEvents();
    EXPECT_FALSE(alive && alive->isVisible());
    EXPECT_TRUE(world.events().isEmpty());
    EXPECT_TRUE(world.manager.calls.isEmpty());

    // The world is reused on purpose: the single event and single call expected at the end also
    // show that the first sheet added nothing late.
    auto *again = world.show(new DataSyncDirChangedReasonsSheet(world.manager, world.sheetServices, &world.host));
    QPointer<QDialog> secondAlive(again);
    again->findChild<QPushButton *>(QStringLiteral("buttonCreateNewSync"))->click();
    TestSupport::drainEvents();
    EXPECT_EQ(world.events(), QStringList{QStringLiteral("errors/click/syncDirChangedRecreate")});
    EXPECT_EQ(world.manager.calls, QStringList{QStringLiteral("navigateToSynchroCreation()")});
    EXPECT_FALSE(secondAlive && secondAlive->isVisible());
}

// Runs once with an empty reply and once with a refusal. The request is held in between, so the
// loading state can be examined before the outcome is known.
TEST(ErrorSheets, SynchronizeOfflineSendsOneRequestClosesOnSuccessAndStaysWithTheAlertOnFailure)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        ErrorSheetsWorld world;
        if (refused)
            world.services.engine->refuse(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES, LMC::ExitCode::DataError);
        else
            world.services.engine->replyEmpty(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES);
        // Must come before the tap, since it holds the next request of this number until
        // gate.resolve(). Otherwise the reply could arrive during the drain and isLoading() would
        // already be false.
        auto gate = world.services.engine->holdNext(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES);
        // Through the real manager: the request is its own.
        SynchroErrorManager manager(world.services.container(), nullptr);
        auto *sheet = world.show(new SystemUnableToStartVFSReasonSheet(
            manager, errorSheetsError(Kind::systemUnableToStartVFS), world.sheetServices, &world.host));
        QPointer<QDialog> alive(sheet);
        LoadingButton *button = sheet->synchronizeOfflineButton();
        button->tap();
        // The second tap falls while the first request is pending; the count of one sent request
        // below shows that it was ignored.
        button->tap();
        TestSupport::drainEvents();
        EXPECT_TRUE(sheet->isLoading());
        // Close stays available while the request runs.
        EXPECT_TRUE(sheet->closeButton()->isEnabled());
        gate.resolve();
        TestSupport::drainEvents();
        ASSERT_EQ(world.services.engine->sent().size(), 1);
        // The value false turns virtual files off for synchronisation 5. The parameters are
        // compared as text, so key order and spacing matter too.
        EXPECT_EQ(world.services.engine->last().params(), QStringLiteral(R"({"syncDbId":5,"value":false})"));
        if (!refused) {
            EXPECT_FALSE(alive && alive->isVisible());
            continue;
        }
        // An assertion, because the lines below use the raw sheet pointer and must not run if the
        // sheet is gone.
        ASSERT_TRUE(alive);
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_FALSE(sheet->isLoading());
        EXPECT_TRUE(button->isEnabled());
        auto *alert = sheet->findChild<QMessageBox *>(QStringLiteral("genericErrorAlert"));
        ASSERT_NE(alert, nullptr);
        EXPECT_TRUE(alert->isVisible());
        alert->close();
    }
}
