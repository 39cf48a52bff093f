/*
 * Checks that joining a base URL and a path leaves one slash between them, and that encoding a
 * single segment keeps reserved characters from splitting it.
 */
#include "Platform/Network/UrlPath.h"

#include <gtest/gtest.h>

using Platform::appendingPath;
using Platform::pathSegment;

TEST(UrlPathTest, JoinsABaseAndAPathWithExactlyOneSlash)
{
    struct Case {
        const char *base;
        QString path;
        const char *expected;
    };
    // Slashes on both sides of the joint collapse, so "/a//" and "//b" give "/a/b", while a
    // trailing slash of the path stays. Escapes such as %2F are neither decoded nor encoded twice,
    // a query stays behind the longer path, and an empty base stays empty.
    const std::vector<Case> cases{
        {"https://h.example", QStringLiteral("/gtl/help"), "https://h.example/gtl/help"},
        {"https://h.example", QStringLiteral("x"), "https://h.example/x"},
        {"https://h.example/", QStringLiteral("x"), "https://h.example/x"},
        {"https://h.example/a/", QStringLiteral("b%20c"), "https://h.example/a/b%20c"},
        {"https://h.example/a//", QStringLiteral("//b"), "https://h.example/a/b"},
        {"https://h.example/app/drive/", QStringLiteral("1/redirect/%2F..%3Fq%23f"),
         "https://h.example/app/drive/1/redirect/%2F..%3Fq%23f"},
        {"https://h.example", QStringLiteral("app/drive/"), "https://h.example/app/drive/"},
        {"https://h.example:8443/base?q=1", QStringLiteral("more"), "https://h.example:8443/base/more?q=1"},
        {"", QStringLiteral("/matomo.php"), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.base + (" + " + c.path.toStdString()));
        // Fully encoded output keeps the escapes visible.
        EXPECT_EQ(appendingPath(QUrl(QString::fromLatin1(c.base)), c.path).toString(QUrl::FullyEncoded),
                  QString::fromLatin1(c.expected));
    }
}

TEST(UrlPathTest, ASegmentCannotAddSegmentsAQueryOrAFragment)
{
    EXPECT_EQ(pathSegment(QStringLiteral("Lumora-3.6.1 beta-macos-fr.html")), "Lumora-3.6.1%20beta-macos-fr.html");
    EXPECT_EQ(pathSegment(QStringLiteral("../a/b?c#d%")), "..%2Fa%2Fb%3Fc%23d%25");
}
