#include "Lumora/UI/ManyDeletes/JobsManyDeletesRequests.h"
#include "Lumora/UI/ManyDeletes/ManyDeletesModalPresenter.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/ServerBridge/Cache/ManyDeletesCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCaching.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "StandinFixture.h"
#include "StandinScenarioFile.h"
#include "support/EnglishTexts.h"
#include "support/RecordingAppDelegate.h"
#include "support/RecordingURLOpener.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

// The questions asked by the real presenter over the assembled core, while the stand-in plays the
// scenario: a warning for synchronisation 1, then the hard question, which replaces it.
class ManyDeletesEndToEnd : public EndToEnd::StandinTest {
protected:
    ~ManyDeletesEndToEnd() override
    {
        for (int round = 0; round < 4 && presenter && presenter->currentAlert(); ++round) {
            presenter->currentAlert()->reject();
            TestSupport::drainEvents();
        }
        presenter.reset();
        TestSupport::drainEvents();
    }

    void makePresenter()
    {
        using namespace Lumora;
        QuorvantixDI::SimpleResolvable &resolver = *container();
        requests = std::make_unique<JobsManyDeletesRequests>(&resolver);
        presenter = std::make_unique<ManyDeletesModalPresenter>(ManyDeletesServices{
            resolver.resolve<ManyDeletesCacheObservable>().get(), resolver.resolve<CoherentCache>().get(),
            resolver.resolve<SettingsCaching>().get(), requests.get(), resolver.resolve<ServiceHosts>().get(), &opener,
            &english.texts, &app, nullptr, &resolver});
    }

    bool hardQuestionShown() const
    {
        // The replaced warning goes through a deferred deletion, which a real event loop would
        // deliver and a processEvents() call does not.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto &presented = presenter->presentedNotification();
        return presented && static_cast<qint32>(presented->notificationType) == 2 && presenter->currentAlert() &&
               presenter->currentAlert()->isVisible();
    }

    LumoraTest::EnglishTexts english;
    LumoraTest::RecordingAppDelegate app;
    // The user's main window, active: the questions are sheets on it, so a harder one can replace
    // a warning.
    QMainWindow mainWindow;
    RecordingURLOpener opener;
    std::unique_ptr<Lumora::JobsManyDeletesRequests> requests;
    std::unique_ptr<Lumora::ManyDeletesModalPresenter> presenter;
};

TEST_F(ManyDeletesEndToEnd, DeletingOnlineAsWellReachesTheEngineAsChoiceOne)
{
    mainWindow.show();
    mainWindow.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &mainWindow; }));
    startStandin(EndToEnd::standinScenario("many-deletes-soft-then-hard.json"));
    // Listening before the link exists: the scenario's signals count from the link.
    makePresenter();
    ASSERT_TRUE(connect());

    // The stand-in plays its signals on its own timer; these ceilings are only a safety net.
    ASSERT_TRUE(waitUntil([&] { return hardQuestionShown(); }, 30s));
    QMessageBox *question = presenter->currentAlert();
    EXPECT_EQ(question->parentWidget(), &mainWindow) << "asked as a sheet on the main window";
    QAbstractButton *deleteOnline = nullptr;
    for (QAbstractButton *button : question->buttons())
        if (button->text() == english.texts.manyDeleteDialogHardLimitSecondary())
            deleteOnline = button;
    ASSERT_NE(deleteOnline, nullptr);
    deleteOnline->click();

    const QByteArray acknowledged = "many deletions acknowledged: sync 1 choice 1";
    ASSERT_TRUE(waitUntil([&] { return standinLog.contains(acknowledged); }, 30s)) << standinLog.constData();
    const std::vector<qint32> seen = requestsSeen();
    EXPECT_EQ(
        std::count(seen.begin(), seen.end(), static_cast<qint32>(Lumora::RequestNum::SYNC_ACKNOWLEDGE_MANY_DELETES)), 1)
        << "the warning before it sends nothing";
    EXPECT_EQ(presenter->currentAlert(), nullptr);
    EXPECT_EQ(app.calls.count(QStringLiteral("openMainWindow")), 2) << "each question opens the main window first";
    const QStringList lines = core->log->messages();
    const auto presented = [&lines](int type) {
        return lines.indexOf(QStringLiteral("[LM] Many deletes confirmation presented syncDbId=1 "
                                            "type=TooManyDeletesNotificationType(rawValue: %1) files=1500")
                                 .arg(type));
    };
    EXPECT_GE(presented(1), 0) << "the warning came first";
    EXPECT_GT(presented(2), presented(1)) << "then the hard question replaced it";
}

} // namespace
