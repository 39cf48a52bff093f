/*
 * Fixes the numbers behind the size, padding and radius tokens, partly at compile time, and checks
 * that frame() centres a small widget in a box of exact size.
 */
#include "LumoraCoreUI/Tokens/AppIconSize.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"
#include "LumoraCoreUI/Tokens/ViewFrame.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Lumora;

TEST(MeasureTokensTest, ScaleValues)
{
    // These fail the build, not the run, and require the constants to be usable in constant
    // expressions.
    static_assert(AppIconSize::iconSize16 == QSize(16, 16));
    static_assert(AppIconSize::iconSize12 == QSize(12, 12));
    static_assert(AppPadding::page == AppPadding::padding24);
    constexpr int paddings[] = {AppPadding::padding64, AppPadding::padding48, AppPadding::padding32,
                                AppPadding::padding24, AppPadding::padding16, AppPadding::padding12,
                                AppPadding::padding8,  AppPadding::padding4,  AppPadding::padding2};
    constexpr int expectedPaddings[] = {64, 48, 32, 24, 16, 12, 8, 4, 2};
    for (std::size_t i = 0; i < std::size(paddings); ++i)
        EXPECT_EQ(paddings[i], expectedPaddings[i]);
    EXPECT_EQ(AppRadius::radius16, 16);
    EXPECT_EQ(AppRadius::radius12, 12);
    EXPECT_EQ(AppRadius::radius8, 8);
    EXPECT_EQ(AppRadius::radius4, 4);
}

TEST(MeasureTokensTest, FrameIsExactlyTheSizeWithTheViewCentred)
{
    auto *icon = new QWidget;
    icon->setFixedSize(8, 6);
    // The frame becomes the icon's parent and so its owner; only the frame is held by a smart
    // pointer.
    std::unique_ptr<QWidget> framed(frame(icon, AppIconSize::iconSize12));
    framed->show();
    EXPECT_EQ(framed->size(), QSize(12, 12));
    EXPECT_EQ(icon->parentWidget(), framed.get());
    // (12 - 8) / 2 = 2 from the left and (12 - 6) / 2 = 3 from the top.
    EXPECT_EQ(icon->geometry(), QRect(2, 3, 8, 6));
}
