/*
 * Checks which URLs DesktopURLOpener hands to the desktop and how it reports the rest. The desktop
 * is a callback that records or counts its calls and returns a chosen result, so no browser or
 * file manager is started. A URL is first sorted by kind; web pages and local files go on to the
 * callback, and other kinds end with false. When the callback fails, an optional second callback
 * is told.
 */
#include "Platform/Workspace/DesktopURLOpener.h"
#include "support/QtMessageCapture.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Platform;

namespace {

// One row of the table below: the kind expected for a URL, and whether open should succeed.
struct OpenCase {
    const char *url;
    URLKind kind;
    bool opened;
};

} // namespace

TEST(DesktopURLOpenerTest, OnlyWebPagesAndLocalFilesReachTheDesktop)
{
    // The scheme alone does not decide: "https:nohost" has a web scheme but no host, so it counts
    // as other. Upper case makes no difference, as QUrl lowers the scheme when it parses.
    const OpenCase cases[] = {
        {"https://drive.example.invalid/app/drive/7", URLKind::web, true},
        {"http://example.invalid/notes", URLKind::web, true},
        {"HTTPS://EXAMPLE.INVALID/", URLKind::web, true},
        {"file:///home/user/Drive", URLKind::localFile, true},
        {"x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles", URLKind::systemSettings, false},
        {"ms-settings:privacy", URLKind::systemSettings, false},
        {"https:nohost", URLKind::other, false},
        {"javascript:alert(1)", URLKind::other, false},
        {"lumora://auth-desktop?code=1", URLKind::other, false},
        {"", URLKind::other, false},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.url);
        QList<QUrl> opened;
        // This desktop accepts whatever it gets, so a false from open can only be the opener's own
        // refusal.
        DesktopURLOpener opener([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        const QUrl url(QString::fromUtf8(testCase.url));

        EXPECT_EQ(urlKindOf(url), testCase.kind);
        EXPECT_EQ(opener.open(url), testCase.opened);
        // Compares the whole list, which catches a refused URL that still got through as well as
        // an accepted one passed on twice or altered.
        EXPECT_EQ(opened, testCase.opened ? QList<QUrl>{url} : QList<QUrl>{});
    }
}

// A page or file the desktop cannot open (no browser, no file manager) is told to the person
// through the failure notice, once per attempt; what is only logged by design is not.
TEST(DesktopURLOpenerTest, WhatTheDesktopFailsToOpenIsToldThroughTheNotice)
{
    QtMessageCapture capture;
    // Captured by reference, so changing it later turns the same opener from failing to
    // succeeding.
    bool desktopOpens = false;
    QList<QUrl> told;
    DesktopURLOpener opener([&desktopOpens](const QUrl &) { return desktopOpens; },
                            [&told](const QUrl &url) { told.append(url); });
    const QUrl page(QStringLiteral("https://example.invalid/"));
    const QUrl folder = QUrl::fromLocalFile(QStringLiteral("/home/user/Drive"));

    EXPECT_FALSE(opener.open(page));
    EXPECT_FALSE(opener.open(folder));
    // This link and the script below also return false, but they are refused for their kind and
    // must not appear among the notices.
    EXPECT_FALSE(opener.open(QUrl(QStringLiteral("x-apple.systempreferences:com.apple.settings.Storage"))));
    EXPECT_FALSE(opener.open(QUrl(QStringLiteral("javascript:alert(1)"))));
    desktopOpens = true;
    EXPECT_TRUE(opener.open(page));

    // Five attempts leave two entries: the failed page and the failed folder, in that order. The
    // last attempt succeeded and adds none.
    EXPECT_EQ(told, (QList<QUrl>{page, folder}));
    EXPECT_TRUE(capture.messages().contains(QString::asprintf(kOpenFailedLog, "/home/user/Drive")));
    // The notice callback may be left out; a failure then still comes back as false.
    EXPECT_FALSE(DesktopURLOpener([](const QUrl &) { return false; }).open(page));
}

TEST(DesktopURLOpenerTest, ASettingsLinkIsOnlyLogged)
{
    QtMessageCapture capture;
    int calls = 0;
    // Would report success if it were called, so the false below together with a count of zero
    // shows that the link stops before the desktop.
    DesktopURLOpener opener([&calls](const QUrl &) {
        ++calls;
        return true;
    });
    const QString link = QStringLiteral("x-apple.systempreferences:com.apple.LoginItems-Settings.extension");

    EXPECT_FALSE(opener.open(QUrl(link)));

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(capture.messages(), QStringList{QString::asprintf(kSettingsLinkNotOpenedLog, qUtf8Printable(link))});
}
