/*
 * Exercises the path of release notes from download to display: which files are asked for, what
 * counts as notes, how they are rendered, and how the update dialog makes room for them. The
 * loader tests run real HTTP requests against a server on the loopback interface, while the dialog
 * tests put a model over fake updater requests and work the widgets by object name. Each test
 * builds its own objects, so no state passes between them. Results and window sizes that arrive
 * through the event loop are checked only after waitUntil or drainEvents has let it run.
 */
#include "Lumora/UI/MainWindow/ScreenServices/UpdaterRequesting.h"
#include "Lumora/UI/UpdateDialog/ReleaseNotesLoader.h"
#include "Lumora/UI/UpdateDialog/ReleaseNotesWebView.h"
#include "Lumora/UI/UpdateDialog/UpdateDialogWindowController.h"
#include "Lumora/UI/UpdateDialog/UpdateModalModel.h"
#include "Lumora/UI/UpdateDialog/UpdateModalView.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "Platform/Async/OneShot.h"
#include "Platform/Async/VirtualClock.h"
#include "support/AppearancePalette.h"
#include "support/EnglishTexts.h"
#include "support/FakeUpdaterRequests.h"
#include "support/LoopbackHttpServer.h"
#include "support/ReportingContainer.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTcpServer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QToolButton>

using namespace Lumora;

namespace {

class LoopbackServiceHosts final : public ServiceHosts {
public:
    explicit LoopbackServiceHosts(quint16 port) : m_base(QStringLiteral("http://127.0.0.1:%1/downloads").arg(port)) {}

    QUrl website() const override { return {}; }
    QUrl faq() const override { return {}; }
    QUrl downloadStorage() const override { return m_base; }
    QUrl analytics() const override { return {}; }
    QUrl webApplication() const override { return {}; }
    QUrl shop() const override { return {}; }
    QString errorReportingDsn() const override { return {}; }

private:
    QUrl m_base;
};

// Runs one complete load for version 3.6.1 and blocks until it ends. The network manager, hosts
// and result are locals, so the wait also keeps them alive while the coroutine uses them.
std::optional<QString> loadNotesFrom(TestSupport::LoopbackHttpServer &server, const QString &language)
{
    QNetworkAccessManager network;
    const LoopbackServiceHosts hosts(server.port());
    // The outer optional tells whether the load has ended, the inner one is its answer. With a
    // single optional, a load that ended without notes would look the same as one still running.
    std::optional<std::optional<QString>> result;
    // The loader and the URLs are taken by value so that they live in the coroutine frame across
    // the suspension; the arguments below are temporaries. The output is a reference, so the
    // result has to outlive the load.
    auto run = [](ReleaseNotesLoader loader, QList<QUrl> urls,
                  std::optional<std::optional<QString>> &out) -> QCoro::Task<> {
        out = co_await loader.load(std::move(urls));
    };
    auto task = run(ReleaseNotesLoader(network),
                    ReleaseNotesLoader::candidates(hosts, QStringLiteral("3.6.1"), language), result);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return result.has_value(); }));
    // An unfinished load also comes back as no notes, but the expectation above has already failed
    // the test by then.
    return result.value_or(std::nullopt);
}

} // namespace

// French yields its own file and then the English one. English would be its own fallback, so it is
// listed once. A language that is no plain code, such as "../x", is dropped, which keeps path
// parts out of the file name and leaves just English.
TEST(ReleaseNotesLoaderTest, CandidatesAreTheLanguageThenEnglishWithoutRepeats)
{
    const LoopbackServiceHosts hosts(8080);
    struct Row {
        const char *language;
        QStringList files;
    };
    const std::vector<Row> rows = {
        {"fr", {QStringLiteral("Lumora-3.6.1-macos-fr.html"), QStringLiteral("Lumora-3.6.1-macos-en.html")}},
        {"en", {QStringLiteral("Lumora-3.6.1-macos-en.html")}},
        {"../x", {QStringLiteral("Lumora-3.6.1-macos-en.html")}},
    };
    for (const auto &row : rows) {
        QStringList files;
        // Only the last path segment is compared, so the rows check names and order, not the host
        // or folder.
        for (const QUrl &url : ReleaseNotesLoader::candidates(hosts, QStringLiteral("3.6.1"), row.language))
            files << url.fileName();
        EXPECT_EQ(files, row.files) << row.language;
    }
    // The region is cut off, so "fr_CH" becomes "fr"; the "C" locale and an empty name both fall
    // back to English.
    EXPECT_EQ(ReleaseNotesLoader::languageCode(QStringLiteral("fr_CH")), QStringLiteral("fr"));
    EXPECT_EQ(ReleaseNotesLoader::languageCode(QStringLiteral("C")), QStringLiteral("en"));
    EXPECT_EQ(ReleaseNotesLoader::languageCode(QString()), QStringLiteral("en"));
}

TEST(ReleaseNotesLoaderTest, NotFoundInTheLanguageGivesTheEnglishNotes)
{
    TestSupport::LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    server.respondTo("-fr.html", TestSupport::LoopbackHttpServer::httpResponse(404, "missing"));
    server.respondTo("-en.html", TestSupport::LoopbackHttpServer::httpResponse(200, "<p>New things</p>"));
    EXPECT_EQ(loadNotesFrom(server, QStringLiteral("fr")), QStringLiteral("<p>New things</p>"));
    // An assertion, because the next line reads the first request and needs it to exist.
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_TRUE(server.requests().at(0).requestLine.contains("-fr.html"));
}

// A successful reply with an empty body counts as no notes, not as an empty text. The count of two
// requests shows that the empty German file still led on to the English one.
TEST(ReleaseNotesLoaderTest, EmptyBodiesGiveNoNotes)
{
    TestSupport::LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    server.respondWith(TestSupport::LoopbackHttpServer::httpResponse(200, ""));
    EXPECT_EQ(loadNotesFrom(server, QStringLiteral("de")), std::nullopt);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST(ReleaseNotesLoaderTest, NotesOverOneMebibyteAreRefusedLikeAFailure)
{
    TestSupport::LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    // The tags add seven bytes to a filler that already has the maximum size, so the body is
    // 1,048,583 bytes against a limit of 1,048,576.
    const QByteArray huge = "<p>" + QByteArray(ReleaseNotesLoader::kMaximumSize, 'x') + "</p>";
    server.respondTo("-fr.html", TestSupport::LoopbackHttpServer::httpResponse(200, huge));
    server.respondTo("-en.html", TestSupport::LoopbackHttpServer::httpResponse(200, "<p>Short</p>"));
    EXPECT_EQ(loadNotesFrom(server, QStringLiteral("fr")), QStringLiteral("<p>Short</p>"));
    EXPECT_EQ(ReleaseNotesLoader::kMaximumSize, 1024 * 1024);

    // The limit is inclusive. The English reply set above is still in place, so a refusal here
    // would return the short text and fail the comparison. The filler is ASCII, so bytes and
    // characters agree in number.
    const QByteArray exactly(ReleaseNotesLoader::kMaximumSize, 'y');
    server.respondTo("-de.html", TestSupport::LoopbackHttpServer::httpResponse(200, exactly));
    EXPECT_EQ(loadNotesFrom(server, QStringLiteral("de")), QString::fromLatin1(exactly)) << "1 MiB itself is taken";
}

TEST(ReleaseNotesLoaderTest, ANetworkManagerGoneWhileItLoadsEndsTheLoadWithoutNotes)
{
    // A server that takes the connection and never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const LoopbackServiceHosts hosts(silent.serverPort());
    // Held by pointer so that the test can destroy the manager while the load is still suspended.
    auto network = std::make_unique<QNetworkAccessManager>();
    std::optional<std::optional<QString>> result;
    auto run = [](ReleaseNotesLoader loader, QList<QUrl> urls,
                  std::optional<std::optional<QString>> &out) -> QCoro::Task<> {
        out = co_await loader.load(std::move(urls));
    };
    auto task = run(ReleaseNotesLoader(*network),
                    ReleaseNotesLoader::candidates(hosts, QStringLiteral("3.6.1"), QStringLiteral("fr")), result);
    // Waits until the request has reached the server; otherwise the manager could go before
    // anything was in flight and the test would miss its case.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return silent.hasPendingConnections(); }));

    // Replies are children of their manager and go with it. The English candidate is still untried
    // at this point, yet the load has to end without notes rather than go on with a manager that
    // no longer exists.
    network.reset();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return result.has_value(); }));
    // The fallback text makes a load that never ended differ from one that ended without notes; a
    // plain null fallback would let both pass.
    EXPECT_EQ(result.value_or(QStringLiteral("unset")), std::nullopt);
}

TEST(ReleaseNotesWebViewTest, TheNotesAreShownUnderTheFixedHead)
{
    ReleaseNotesWebView view(nullptr);
    view.setReleaseNotes(QStringLiteral("<p>What is new</p>"));
    // A fresh cursor stands at the start of the document, so this is the format of the first
    // character. The notes set no font themselves, so the size and family come from the head put
    // around them.
    const QTextCharFormat shown = QTextCursor(view.document()).charFormat();
    EXPECT_EQ(shown.font().pixelSize(), 13);
    EXPECT_TRUE(shown.font().families().contains(QStringLiteral("system-ui")))
        << qPrintable(shown.font().families().join(u','));
    EXPECT_EQ(view.document()->toPlainText(), QStringLiteral("What is new"));
    EXPECT_FALSE(view.document()->rootFrame()->frameFormat().background().isOpaque()) << "transparent";
}

// A link reaches the callback only with an http or https address; local files, scripts, mail and
// relative addresses, which have no scheme, are dropped.
TEST(ReleaseNotesWebViewTest, OnlyWebLinksOpenAndTheViewNeverNavigates)
{
    QList<QUrl> opened;
    ReleaseNotesWebView view([&opened](const QUrl &url) { opened << url; });
    view.setReleaseNotes(QStringLiteral("<a href='https://example.org/x'>x</a>"));
    // Taken after the notes are set, so that the later comparison shows changes caused by the
    // clicks alone.
    const QUrl source = view.source();
    struct Row {
        const char *link;
        bool opens;
    };
    const std::vector<Row> rows = {{"https://example.org/x", true}, {"http://example.org/y", true},
                                   {"file:///etc/passwd", false},   {"javascript:alert(1)", false},
                                   {"mailto:a@example.org", false}, {"relative/page.html", false}};
    for (const auto &row : rows) {
        opened.clear();
        // Emitting the signal stands in for a mouse click and spares the test from laying out the
        // text and finding the link on screen.
        Q_EMIT view.anchorClicked(QUrl(QString::fromUtf8(row.link)));
        EXPECT_EQ(opened.size(), row.opens ? 1 : 0) << row.link;
    }
    // With this property on, QTextBrowser would follow links by itself, besides the callback.
    EXPECT_FALSE(view.openLinks());
    EXPECT_EQ(view.source(), source);
    // This file exists on Unix-like systems, so the invalid result means that the view declines
    // local resources, not that the file was missing.
    EXPECT_FALSE(view.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///etc/hosts"))).isValid());
}

// The count rises only when the text differs from what is already set: the repeated first text
// leaves it at 1, the second text makes it 2.
TEST(ReleaseNotesWebViewTest, TheSameNotesAreNotLoadedAgain)
{
    ReleaseNotesWebView view(nullptr);
    view.setReleaseNotes(QStringLiteral("<p>a</p>"));
    view.setReleaseNotes(QStringLiteral("<p>a</p>"));
    EXPECT_EQ(view.loadCount(), 1);
    view.setReleaseNotes(QStringLiteral("<p>b</p>"));
    EXPECT_EQ(view.loadCount(), 2);
}

TEST(UpdateModalViewTest, TheBoxShowsOnlyWithNotesAndEachExpansionMakesANewView)
{
    LumoraTest::EnglishTexts english;
    LumoraTest::ReportingContainer reporting;
    UpdateModalModel model(VersionInfo{}, std::make_shared<LumoraTest::FakeUpdaterRequests>(), reporting.container);
    UpdateModalView view(model, english.texts, QStringLiteral("3.5.0"), nullptr);
    // A child of a hidden window is never visible, so without this the checks for a hidden box
    // would pass whatever the notes were.
    view.show();
    auto *box = view.findChild<QFrame *>(QStringLiteral("releaseNotesBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible()) << "no notes, no box";

    view.setReleaseNotes(QString());
    EXPECT_FALSE(box->isVisible()) << "empty notes, no box";

    view.setReleaseNotes(QStringLiteral("<p>notes</p>"));
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(view.releaseNotesView(), nullptr) << "shown collapsed";

    // Expanding creates the notes view and collapsing removes it, so a pointer from
    // releaseNotesView must be fetched again after each change.
    view.findChild<QToolButton *>(QStringLiteral("releaseNotesToggle"))->click();
    ASSERT_NE(view.releaseNotesView(), nullptr);
    EXPECT_EQ(view.releaseNotesView()->loadCount(), 1);
    view.setShowingReleaseNotes(false);
    EXPECT_EQ(view.releaseNotesView(), nullptr);
    view.setShowingReleaseNotes(true);
    EXPECT_EQ(view.releaseNotesView()->loadCount(), 1) << "a new view loads the notes once";
}

TEST(UpdateModalViewTest, IgnoreAndInstallAreDisabledWhileTheirRequestRuns)
{
    LumoraTest::EnglishTexts english;
    LumoraTest::ReportingContainer reporting;
    auto updater = std::make_shared<LumoraTest::FakeUpdaterRequests>();
    UpdateModalModel model(VersionInfo{}, updater, reporting.container);
    UpdateModalView view(model, english.texts, QString(), nullptr);
    auto *ignore = view.findChild<QPushButton *>(QStringLiteral("updateIgnoreVersion"));
    auto *install = view.findChild<QPushButton *>(QStringLiteral("updateInstallNow"));
    ASSERT_TRUE(ignore && install);
    // The fake leaves the request pending until it is released below, which holds the view in its
    // busy state for the checks. Both buttons are disabled, not just the one clicked.
    install->click();
    EXPECT_FALSE(ignore->isEnabled());
    EXPECT_FALSE(install->isEnabled());
    // Qt ignores click() on a disabled button, so neither of these adds to the one request already
    // sent.
    install->click();
    ignore->click();
    EXPECT_EQ(updater->sent.size(), 1) << "a double click sends one request";
    // The end of the request reaches the view through the event loop, so the button is enabled
    // again only once the events have been drained.
    updater->release.resolve();
    Platform::VirtualClock::drainEvents();
    EXPECT_TRUE(install->isEnabled());
}

// The toggle starts at the notes card's inner margin, and the three buttons share one height and
// one font.
TEST(UpdateModalViewTest, TheToggleKeepsTheCardsMarginAndTheButtonsShareOneHeightAndFont)
{
    LumoraTest::EnglishTexts english;
    LumoraTest::ReportingContainer reporting;
    UpdateModalModel model(VersionInfo{}, std::make_shared<LumoraTest::FakeUpdaterRequests>(), reporting.container);
    UpdateModalView view(model, english.texts, QStringLiteral("3.5.0"), nullptr);
    view.setReleaseNotes(QStringLiteral("<p>notes</p>"));
    view.setShowingReleaseNotes(true);
    // Positions and sizes mean something only after the window has been shown and its layout has
    // run.
    view.show();
    auto *toggle = view.findChild<QToolButton *>(QStringLiteral("releaseNotesToggle"));
    EXPECT_GE(toggle->x(), 12);
    // The notes view may be nested deeper than the toggle, so its left edge is translated into the
    // coordinates of the box before the two are compared.
    EXPECT_EQ(
        view.releaseNotesView()->mapTo(view.findChild<QFrame *>(QStringLiteral("releaseNotesBox")), QPoint(0, 0)).x(),
        toggle->x());
    const QList<QPushButton *> buttons = {view.findChild<QPushButton *>(QStringLiteral("updateIgnoreVersion")),
                                          view.findChild<QPushButton *>(QStringLiteral("updateRemindLater")),
                                          view.findChild<QPushButton *>(QStringLiteral("updateInstallNow"))};
    for (const QPushButton *button : buttons) {
        EXPECT_EQ(button->height(), buttons.first()->height()) << button->objectName().toStdString();
        EXPECT_EQ(button->font(), buttons.first()->font()) << button->objectName().toStdString();
        EXPECT_EQ(button->y(), buttons.first()->y());
    }
}

// The logo keeps a margin from the title bar, and short notes leave no empty space under them.
TEST(UpdateModalViewTest, TheLogoHasItsTopMarginAndShortNotesTakeOnlyTheirHeight)
{
    LumoraTest::EnglishTexts english;
    LumoraTest::ReportingContainer reporting;
    UpdateModalModel model(VersionInfo{}, std::make_shared<LumoraTest::FakeUpdaterRequests>(), reporting.container);
    UpdateModalView view(model, english.texts, QStringLiteral("3.5.0"), nullptr);
    view.setReleaseNotes(QStringLiteral("<p>One short line.</p>"));
    view.setShowingReleaseNotes(true);
    view.show();
    auto *icon = view.findChild<QLabel *>(QStringLiteral("updateAppIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_GE(icon->mapTo(&view, QPoint(0, 0)).y(), 16);
    ASSERT_NE(view.releaseNotesView(), nullptr);
    // Three line heights leave room for one line and its margins: with a font height of 16, the
    // view may take at most 48 pixels.
    EXPECT_LE(view.releaseNotesView()->height(), 3 * view.releaseNotesView()->fontMetrics().height());

    // Forty paragraphs at 13 pixels of text each need at least 520 pixels, far beyond the 140
    // where the view stops growing.
    QString longNotes;
    for (int line = 0; line < 40; ++line)
        longNotes += QStringLiteral("<p>Line %1</p>").arg(line);
    // Collapsing first means that the long notes are measured by a newly created view, not by the
    // one sized for the short line.
    view.setShowingReleaseNotes(false);
    view.setReleaseNotes(longNotes);
    view.setShowingReleaseNotes(true);
    EXPECT_EQ(view.releaseNotesView()->height(), 140) << "long notes scroll";
}

// The window is as tall as its content whenever that changes: notes arriving after it opened,
// expanded, collapsed again; the buttons end it, with nothing empty under them.
TEST(UpdateModalViewTest, TheWindowFollowsItsContentAsTheNotesArriveExpandAndCollapse)
{
    LumoraTest::EnglishTexts english;
    LumoraTest::ReportingContainer reporting;
    UpdateModalModel model(VersionInfo{}, std::make_shared<LumoraTest::FakeUpdaterRequests>(), reporting.container);
    // Allocated on the heap because the view becomes a descendant of the dialog, as the mapping to
    // the dialog below requires, and Qt deletes children with their parent.
    auto *view = new UpdateModalView(model, english.texts, QStringLiteral("3.5.0"), nullptr);
    UpdateDialogWindowController dialog(view);
    dialog.present();
    Platform::VirtualClock::drainEvents();
    auto *install = view->findChild<QPushButton *>(QStringLiteral("updateInstallNow"));
    ASSERT_NE(install, nullptr);
    // Distance from the lower edge of the install button to the bottom of the window. In a window
    // 300 high with the button ending at 280, it is 20. It should stay the same at every step,
    // since any growth belongs above the buttons.
    const auto emptyUnderTheButtons = [&] {
        return dialog.height() - install->mapTo(&dialog, QPoint(0, install->height())).y();
    };
    const int withoutNotes = dialog.height();
    const int margin = emptyUnderTheButtons();

    QString notes;
    for (int line = 0; line < 3; ++line)
        notes += QStringLiteral("<p>Line %1</p>").arg(line);
    view->setReleaseNotes(notes);
    // The window adapts to its new content through events, so each change is followed by a drain
    // before the height is read.
    Platform::VirtualClock::drainEvents();
    const int collapsed = dialog.height();
    EXPECT_GT(collapsed, withoutNotes);
    EXPECT_EQ(emptyUnderTheButtons(), margin);

    view->setShowingReleaseNotes(true);
    Platform::VirtualClock::drainEvents();
    EXPECT_GT(dialog.height(), collapsed);
    EXPECT_EQ(emptyUnderTheButtons(), margin);
    EXPECT_EQ(dialog.size().width(), UpdateDialogWindowController::width);

    view->setShowingReleaseNotes(false);
    Platform::VirtualClock::drainEvents();
    // Collapsing must give back exactly the earlier height; a window that only ever grew would
    // pass the checks before this one.
    EXPECT_EQ(dialog.height(), collapsed);
    EXPECT_EQ(emptyUnderTheButtons(), margin);
}

// A link in the notes is in the accent of the appearance, and reads on the notes card.
TEST(UpdateModalViewTest, LinksInTheNotesTakeTheAccentOfTheirAppearance)
{
    LumoraTest::EnglishTexts english;
    LumoraTest::ReportingContainer reporting;
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        UpdateModalModel model(VersionInfo{}, std::make_shared<LumoraTest::FakeUpdaterRequests>(), reporting.container);
        UpdateModalView view(model, english.texts, QStringLiteral("3.5.0"), nullptr);
        // Set before the notes are expanded, so that the notes view is created under the palette
        // of this appearance.
        view.setPalette(fusionPalette(appearance));
        view.setReleaseNotes(QStringLiteral("<p><a href='https://www.lumora.example/notes'>All changes</a></p>"));
        view.setShowingReleaseNotes(true);
        QTextCursor cursor(view.releaseNotesView()->document());
        // A cursor reports the format of the character before it, so position 3 reads the third
        // letter of "All changes", well inside the link.
        cursor.setPosition(3);
        const QColor link = cursor.charFormat().foreground().color();
        EXPECT_EQ(link, asColor(ColorToken::accentPrimary).resolved(appearance));
        // The contrast is measured against the card's background colour in the same palette, so an
        // accent that is readable in one appearance but not in the other fails here.
        EXPECT_GE(contrastRatio(link, view.palette().color(QPalette::AlternateBase)), 4.5);
    }
}
