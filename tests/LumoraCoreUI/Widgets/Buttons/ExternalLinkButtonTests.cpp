#include "LumoraCoreUI/Widgets/Buttons/ExternalLinkButton.h"
#include "LumoraResources/Assets/SystemSymbols.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lumora;

TEST(ExternalLinkButtonTest, TheRowDimsWhileHeldAndRunsItsActionOnRelease)
{
    int runs = 0;
    ExternalLinkButton button(
        SystemSymbols::image(SystemSymbols::chevronForward), QStringLiteral("Open <b>the</b> web app & more"),
        [&runs] { ++runs; }, nullptr);
    button.resize(300, button.sizeHint().height());
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(button.graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(button.titleLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(button.titleLabel()->text(), QStringLiteral("Open <b>the</b> web app & more"));
    EXPECT_GE(button.sizeHint().height(), 32);

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_DOUBLE_EQ(effect->opacity(), 0.75);
    EXPECT_DOUBLE_EQ(button.currentOpacity(), 0.75);
    EXPECT_EQ(runs, 0);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_DOUBLE_EQ(effect->opacity(), 1.0);
    EXPECT_EQ(runs, 1);
}

TEST(InformationButtonTest, OnlyTheSymbolShowsAndTheTextNamesIt)
{
    int runs = 0;
    InformationButton button(
        QStringLiteral("About"), [&runs] { ++runs; }, nullptr);
    EXPECT_TRUE(button.text().isEmpty());
    EXPECT_EQ(button.accessibleName(), QStringLiteral("About"));
    EXPECT_FALSE(button.icon().isNull());
    button.click();
    EXPECT_EQ(runs, 1);
}
