/*
 * Checks what the system clipboard holds after text or an address is copied. Most tests first put
 * rich content there, so that leftovers from an earlier copy, or an unwanted change, can be seen.
 */
#include "Platform/Clipboard/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>

#include <gtest/gtest.h>

using Platform::SystemClipboard;

namespace {

// The clipboard owns the returned data and may replace it on a write, so fetch it again instead of
// keeping the pointer.
const QMimeData *heldNow()
{
    return QGuiApplication::clipboard()->mimeData();
}

void holdRichContent()
{
    auto *earlier = new QMimeData;
    earlier->setHtml(QStringLiteral("<p>earlier</p>"));
    earlier->setData(QStringLiteral("application/x-lumora-test"), "x");
    // The clipboard takes ownership of the object, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(earlier);
}

} // namespace

TEST(SystemClipboardTest, CopiedTextIsTheOnlyContent)
{
    holdRichContent();
    SystemClipboard clipboard;

    EXPECT_TRUE(clipboard.copyText(QStringLiteral("/home/ada/<b>Drive</b> & more")));

    ASSERT_NE(heldNow(), nullptr);
    // The earlier HTML and custom formats must be gone, and text that looks like markup must not
    // be offered as HTML.
    EXPECT_EQ(heldNow()->formats(), QStringList{QStringLiteral("text/plain")});
    EXPECT_EQ(heldNow()->text(), QStringLiteral("/home/ada/<b>Drive</b> & more"));
    // Copying an empty string is a valid copy that succeeds, not a refusal.
    EXPECT_TRUE(clipboard.copyText(QString()));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
}

TEST(SystemClipboardTest, AnAddressIsCopiedAsItsEncodedTextAndOnlyWhenAbsolute)
{
    SystemClipboard clipboard;

    EXPECT_TRUE(clipboard.copyURL(QUrl(QStringLiteral("https://drive.example.invalid/s/a b?x=é"))));
    // The encoded form is copied: the space becomes %20 and é its two UTF-8 bytes, %C3%A9.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://drive.example.invalid/s/a%20b?x=%C3%A9"));

    holdRichContent();
    EXPECT_FALSE(clipboard.copyURL(QUrl(QStringLiteral("s/relative"))));
    EXPECT_FALSE(clipboard.copyURL(QUrl()));
    EXPECT_EQ(heldNow()->html(), QStringLiteral("<p>earlier</p>")) << "a refused address leaves the clipboard alone";
}

TEST(SystemClipboardTest, ACopyIsOneReplacingWriteWithNoClearingFirst)
{
    holdRichContent();
    SystemClipboard clipboard;
    // The spy is created after the rich content is set, so that earlier change is not counted.
    // Clearing before writing would show up as a second signal.
    QSignalSpy changes(QGuiApplication::clipboard(), &QClipboard::dataChanged);

    EXPECT_TRUE(clipboard.copyText(QStringLiteral("https://drive.example.invalid/s/1")));

    EXPECT_EQ(changes.count(), 1) << "the clipboard is never seen empty between the user's copy and ours";
    EXPECT_EQ(heldNow()->text(), QStringLiteral("https://drive.example.invalid/s/1"));
}
