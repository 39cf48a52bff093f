#include "Platform/Workspace/DesktopURLOpener.h"
#include "support/QtMessageCapture.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Platform;

namespace {

struct OpenCase {
    const char *url;
    URLKind kind;
    bool opened;
};

} // namespace

TEST(DesktopURLOpenerTest, OnlyWebPagesAndLocalFilesReachTheDesktop)
{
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
        DesktopURLOpener opener([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        const QUrl url(QString::fromUtf8(testCase.url));

        EXPECT_EQ(urlKindOf(url), testCase.kind);
        EXPECT_EQ(opener.open(url), testCase.opened);
        EXPECT_EQ(opened, testCase.opened ? QList<QUrl>{url} : QList<QUrl>{});
    }
}

TEST(DesktopURLOpenerTest, AWebPageTheDesktopRefusesIsReportedAsNotOpened)
{
    DesktopURLOpener opener([](const QUrl &) { return false; });

    EXPECT_FALSE(opener.open(QUrl(QStringLiteral("https://example.invalid/"))));
}

TEST(DesktopURLOpenerTest, ASettingsLinkIsOnlyLogged)
{
    QtMessageCapture capture;
    int calls = 0;
    DesktopURLOpener opener([&calls](const QUrl &) {
        ++calls;
        return true;
    });
    const QString link = QStringLiteral("x-apple.systempreferences:com.apple.LoginItems-Settings.extension");

    EXPECT_FALSE(opener.open(QUrl(link)));

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(capture.messages(), QStringList{QString::asprintf(kSettingsLinkNotOpenedLog, qUtf8Printable(link))});
}
