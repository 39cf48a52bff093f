/*
 * Puts a group of two actions into a toolbar as one item and checks that each action is found by
 * its object name and has its own button, which follows the action's state and triggers it.
 */
#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarItemGroup.h"

#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Lumora;

TEST(ToolbarItemGroupTest, EachSubitemDrivesItsOwnNamedButton)
{
    QToolBar toolbar;
    auto *first = new QAction(QStringLiteral("One"));
    first->setObjectName(QStringLiteral("FirstButton"));
    auto *second = new QAction(QStringLiteral("Two"));
    second->setObjectName(QStringLiteral("SecondButton"));
    auto *group = new ToolbarItemGroup(QStringLiteral("SomeGroup"), {first, second}, &toolbar);
    toolbar.addAction(group);

    EXPECT_EQ(group->subitem(QStringLiteral("SecondButton")), second);
    EXPECT_EQ(group->subitem(QStringLiteral("Missing")), nullptr);
    EXPECT_EQ(toolbar.widgetForAction(group)->objectName(), QStringLiteral("SomeGroup"));
    auto *secondButton = toolbar.findChild<QToolButton *>(QStringLiteral("SecondButton"));
    ASSERT_NE(secondButton, nullptr);
    EXPECT_EQ(secondButton->defaultAction(), second);

    int triggered = 0;
    QObject::connect(second, &QAction::triggered, [&triggered] { ++triggered; });
    // Changed on the action and read from the button. It has to be enabled again before the click,
    // since a disabled button ignores clicks.
    second->setEnabled(false);
    EXPECT_FALSE(secondButton->isEnabled());
    second->setEnabled(true);
    secondButton->click();
    EXPECT_EQ(triggered, 1);
}
