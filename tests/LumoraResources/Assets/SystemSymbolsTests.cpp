/*
 * Checks that the named symbols lead to existing resource files and to icons that can be drawn,
 * and that an unknown name gives a null icon.
 */
#include "LumoraResources/Assets/SystemSymbols.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Lumora;

TEST(SystemSymbolsTest, EveryNamedSymbolIsAnSvgOfTheBundleAndDraws)
{
    for (const QString &name :
         {SystemSymbols::folderBadgePlus, SystemSymbols::infoCircle, SystemSymbols::xmark,
          SystemSymbols::chevronForward, SystemSymbols::xmarkCircleFill, SystemSymbols::arrowUpForwardSquare,
          SystemSymbols::magnifyingglass, SystemSymbols::chevronUpChevronDown, SystemSymbols::ellipsis}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(QFile::exists(SystemSymbols::resourcePath(name)));
        const QIcon icon = SystemSymbols::image(name);
        // A null icon ends the whole test here, so the names after it in the list go unchecked.
        ASSERT_FALSE(icon.isNull());
        EXPECT_FALSE(icon.pixmap(16, 16).isNull());
    }
}

TEST(SystemSymbolsTest, AnUnknownNameDrawsNothing)
{
    EXPECT_TRUE(SystemSymbols::image(QStringLiteral("no.such.symbol")).isNull());
}
