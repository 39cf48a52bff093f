/*
 * Checks what the actions of an activity row do and in which order. ActionsWorld subscribes to the
 * notifications, the router and the file opener and writes every effect into one journal, with the
 * usage events merged in. A test calls an action, drains the event queue where a reply is awaited,
 * and compares the settled journal as a whole, so a missing, extra or misplaced step fails.
 * Details that the journal leaves out, such as icons, durations and logged lines, are read from
 * the fakes.
 */
#include "Lumora/UI/MainWindow/Activities/Table/ActivityRowActions.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/LinkQuery.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/CallbackError.h"
#include "LumoraCore/Services/NodeURLs/NodeURLGenerator.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/LumoraResources.h"

#include "support/ActivityRowSamples.h"
#include "support/MainFrameWorld.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Lumora;
using LumoraTest::ActivityRowSample;

namespace {

// The space is deliberate: the copied text must carry it encoded as %20.
const QUrl kLink(QStringLiteral("https://share.example.invalid/s/a b"));

// The row actions over the main frame's fakes, with one journal of what happens in order: the
// usage events ("event:name"), the notifications ("shown:text", "hidden"), the opened addresses
// ("open:url") and the router's paths ("path:tab/details").
struct ActionsWorld {
    // The observers are attached first and the journal cleared last, so anything noted while
    // subscribing is dropped and a test starts from an empty journal.
    ActionsWorld()
    {
        world.opener->onOpen = [this](const QUrl &url) { note(QStringLiteral("open:") + url.toString()); };
        m_notifications = world.notifications->statePublisher().sink([this](const auto &state) {
            shown = state;
            note(state && state->text ? QStringLiteral("shown:") + state->text->text : QStringLiteral("hidden"));
        });
        // The path is noted by its number of details alone, so two details become "path:2".
        m_paths = world.router->currentPathPublisher().sink(
            [this](const Path<MainViewTab> &path) { note(QStringLiteral("path:%1").arg(path.details.size())); });
        journal.clear();
    }

    // The tracker keeps a plain list and tells nobody of new events, so they are collected here,
    // just before each effect. m_journaledEvents marks how far that list has been copied.
    void note(const QString &entry)
    {
        // Events tracked since the last entry come first: they happened before this effect.
        while (m_journaledEvents < world.tracker->tracked.size())
            journal << QStringLiteral("event:") + world.tracker->tracked.at(m_journaledEvents++).name;
        journal << entry;
    }
    // Events tracked after the last effect are not in the journal yet. Noting a marker pulls them
    // in, and the marker is then removed again.
    QStringList settled()
    {
        note(QStringLiteral("end"));
        journal.removeLast();
        return journal;
    }

    LumoraTest::MainFrameWorld world;
    ActivityRowActions actions{world.container()};
    QStringList journal;
    std::optional<SidebarNotificationState> shown;

private:
    // These private members are declared last, so the subscriptions are destroyed before the
    // journal and the notification state that their callbacks write to.
    std::size_t m_journaledEvents = 0;
    Platform::Cancellable m_notifications;
    Platform::Cancellable m_paths;
};

} // namespace

TEST(ActivityShareLinkTest, ACopiedLinkEndsInTheClipboardUnderItsNotificationForFifteenSeconds)
{
    ActionsWorld w;
    w.world.engine->reply(RequestNum::SYNC_GETPUBLICLINKURL, LinkResponse{kLink});
    // The reply is held back until gate.resolve(), which leaves time to look at the loading
    // notice; otherwise the result could replace it at once.
    auto gate = w.world.engine->holdNext(RequestNum::SYNC_GETPUBLICLINKURL);

    w.actions.copyShareLink(ActivityRowSample{.id = 9}.context());
    EXPECT_EQ(w.settled(), (QStringList{"event:copyItemWebLink", "shown:Copying Link…"}));
    const auto loading = w.shown;
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->showLoader);
    // No duration is set on the loading notice: it stays until the outcome replaces it.
    EXPECT_EQ(loading->duration, std::nullopt);
    EXPECT_EQ(loading->icon, std::nullopt);
    // The node id travels in Base64, so "node-9" is sent as "bm9kZS05".
    EXPECT_EQ(
        w.world.engine->last().params(),
        QStringLiteral(R"({"driveDbId":40,"nodeId":"%1"})").arg(QString::fromLatin1(QByteArray("node-9").toBase64())));

    gate.resolve();
    TestSupport::drainEvents();
    EXPECT_EQ(w.world.clipboard->copied, QStringList{kLink.toString(QUrl::FullyEncoded)});
    const auto copied = w.shown;
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->text->text, QStringLiteral("Link copied to clipboard"));
    // The strong green, which reads as a small symbol on the light page.
    EXPECT_EQ(copied->icon, SidebarNotificationState::NotificationIcon(LumoraResources::checkmarkCircle(),
                                                                       asColor(ColorToken::statusStrongSuccess)));
    EXPECT_FALSE(copied->showLoader);
    // The fake clock moves without real waiting: after 14 seconds the notice is still there, and
    // one second later it is gone.
    w.world.clock->advance(std::chrono::seconds(14));
    EXPECT_TRUE(w.shown);
    w.world.clock->advance(std::chrono::seconds(1));
    EXPECT_FALSE(w.shown);
}

TEST(ActivityShareLinkTest, AFailureIsLoggedAndShownAndAClipboardRefusalIsOne)
{
    struct Case {
        const char *name;
        bool engineRefuses;
        QString logLine;
    };
    // Two different causes must give the user the same notice; the log line is what tells them
    // apart.
    const Case cases[] = {
        {"engine refusal", true,
         QString::fromLatin1(kShareLinkFailedLog) +
             QString::fromUtf8(CallbackError::serverError(LMC::ExitCode::SystemError, LMC::ExitCause::Unknown).what())},
        {"clipboard refusal", false, QStringLiteral("Failed to copy share link: pasteboardWriteFailed")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps the journal, the log and the clipboard of one from
        // leaking into the next.
        ActionsWorld w;
        if (c.engineRefuses)
            w.world.engine->refuse(RequestNum::SYNC_GETPUBLICLINKURL, LMC::ExitCode::SystemError);
        else
            w.world.engine->reply(RequestNum::SYNC_GETPUBLICLINKURL, LinkResponse{kLink});
        // The clipboard refuses in both cases, but it is reached just in the second, where the
        // engine has answered with a link.
        w.world.clipboard->accepts = false;

        w.actions.copyShareLink(ActivityRowSample{}.context());
        TestSupport::drainEvents();

        EXPECT_EQ(w.settled(), (QStringList{"event:copyItemWebLink", "shown:Copying Link…",
                                            "shown:An error occurred while copying the link."}));
        const auto failed = w.shown;
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->duration, SidebarNotificationState::defaultDuration);
        EXPECT_EQ(failed->icon, SidebarNotificationState::NotificationIcon(LumoraResources::warning(),
                                                                           asColor(ColorToken::statusMediumWarning)));
        EXPECT_TRUE(w.world.reporting.logMessages().contains(c.logLine))
            << w.world.reporting.logMessages().join('\n').toStdString();
        // The fake clipboard records an attempt even when it refuses it, so an empty list means
        // that no copy was tried.
        EXPECT_EQ(w.world.clipboard->copied.isEmpty(), c.engineRefuses)
            << "a failed request never reaches the clipboard";
    }
}

TEST(ActivityRowActionsTest, EventsComeBeforeTheirEffects)
{
    ActionsWorld w;
    // The new path wins over the old one, so opening this item leads to /Work and not to /Docs.
    const auto renamed =
        ActivityRowSample{.path = QStringLiteral("/Docs/old.txt"), .newPath = QStringLiteral("/Work/new.txt")}
            .context();
    const auto folder =
        ActivityRowSample{.id = 2, .path = QStringLiteral("/Photos/Trip"), .type = UINodeType::directory}.context();
    // This path climbs out of the synchronised folder. Its action is still tracked as an event,
    // but no address is opened, so two events follow each other in the journal.
    const auto escaping = ActivityRowSample{.id = 3, .path = QStringLiteral("/../../etc/passwd")}.context();
    const auto local = [](const char *path) {
        return QStringLiteral("open:") + QUrl::fromLocalFile(QString::fromLatin1(path)).toString();
    };
    // The expected address comes from the same generator that the container provides, so the test
    // does not repeat its format.
    const QString web =
        w.world.container().resolve<NodeURLGenerator>()->remoteURL(QStringLiteral("node-2"), 3040).toString();

    // For a file, openInFinder opens the folder that holds it; for a directory, it opens the
    // directory itself. openParentFolder goes one level up in either case, here from Trip to
    // Photos.
    w.actions.openInFinder(renamed);
    w.actions.openInFinder(folder);
    w.actions.openParentFolder(folder);
    w.actions.openParentFolder(escaping);
    w.actions.openInBrowser(folder);
    w.actions.navigateToErrorsView();

    // The error view is reached in two router steps, activities first and the errors page on top
    // of it, which gives path:1 and then path:2.
    EXPECT_EQ(w.settled(), (QStringList{"event:openItem", local("/home/ada/Family/Work"), "event:openItem",
                                        local("/home/ada/Family/Photos/Trip"), "event:openItemFolder",
                                        local("/home/ada/Family/Photos"), "event:openItemFolder", "event:openItemWeb",
                                        "open:" + web, "event:openErrors", "path:1", "path:2"}));
    EXPECT_EQ(w.world.router->currentPath().mainTab, MainViewTab::activities);
    EXPECT_EQ(w.world.router->currentPath().details,
              (QList<MainViewDetail>{MainViewDetail::activities(), MainViewDetail::errors()}));
    EXPECT_TRUE(web.contains(QStringLiteral("3040"))) << "the web address names the drive's own id";
}
