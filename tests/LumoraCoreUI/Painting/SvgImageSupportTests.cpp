/*
 * Runs checkSvgImageSupport on hand-written format lists and then without a list, and compares its
 * answer with what was logged. Each case has its own container, capture and logger, so a message
 * from one case cannot count in the next.
 */
#include "LumoraCoreUI/Painting/SvgImageSupport.h"

#include "LumoraCore/Logging/Logger.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Lumora;

TEST(SvgImageSupportTest, AMissingSvgReaderIsLoggedAsAnErrorOnce)
{
    struct Case {
        const char *what;
        QList<QByteArray> formats;
        bool drawable;
    };
    const Case cases[] = {
        {"svg among others", {"bmp", "png", "svg", "svgz"}, true},
        {"svg alone", {"svg"}, true},
        {"no svg reader", {"bmp", "gif", "jpeg", "png"}, false},
        {"only the compressed form", {"png", "svgz"}, false},
        {"no reader at all", {}, false},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.what);
        QuorvantixDI::SimpleResolver container;
        LumoraTest::LogCapture log(container);
        const Logger logger(Logger::viewCategory(), container);

        EXPECT_EQ(checkSvgImageSupport(logger, row.formats), row.drawable);
        const QString missing = QString::fromLatin1(kSvgImagePluginMissingLog);
        // The whole list is compared, so a second copy of the message or an unexpected extra one
        // fails too. The row with only "svgz" shows that the compressed form does not stand in for
        // "svg".
        EXPECT_EQ(log.messages(), row.drawable ? QStringList{} : QStringList{missing});
        if (!row.drawable) {
            EXPECT_EQ(log.levelOf(missing), LogLevel::error);
        }
    }
}

TEST(SvgImageSupportTest, TheInstalledReadersDrawTheIcons)
{
    QuorvantixDI::SimpleResolver container;
    LumoraTest::LogCapture log(container);
    EXPECT_TRUE(checkSvgImageSupport(Logger(Logger::viewCategory(), container)));
    EXPECT_TRUE(log.messages().isEmpty());
}
