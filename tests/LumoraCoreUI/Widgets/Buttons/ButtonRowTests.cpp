#include "LumoraCoreUI/Widgets/Buttons/ButtonRow.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <algorithm>

using namespace Lumora;

namespace {
// Where Tab goes from a widget: the next in the chain that takes focus by the keyboard.
QWidget *nextTabStop(QWidget *from)
{
    QWidget *next = from->nextInFocusChain();
    while (next != from && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}
} // namespace

// Whatever order the buttons are added in, the row reads other actions, destructive, cancel, main
// from left to right, with the keyboard in the same order, one height and at least 8 px apart;
// only the main action is the default.
TEST(ButtonRowTest, RolesTakeTheirPlacesInOneHeightWithAGapAndTheKeyboardFollows)
{
    using Role = ButtonRow::Role;
    QWidget window;
    window.resize(700, 60);
    auto *row = new ButtonRow(&window);
    row->setGeometry(window.rect());
    row->addButton(QStringLiteral("Install"), QStringLiteral("main"), Role::main);
    row->addButton(QStringLiteral("Cancel"), QStringLiteral("cancel"), Role::cancel);
    row->addButton(QStringLiteral("Open the trash"), QStringLiteral("other"), Role::other);
    row->addButton(QStringLiteral("Delete"), QStringLiteral("destructive"), Role::destructive);
    window.show();

    QList<QPushButton *> buttons = row->findChildren<QPushButton *>();
    std::ranges::sort(buttons, {}, [](const QPushButton *button) { return button->x(); });
    QStringList order;
    for (const QPushButton *button : buttons)
        order << button->objectName();
    EXPECT_EQ(order, (QStringList{"other", "destructive", "cancel", "main"}));
    EXPECT_EQ(row->button(Role::cancel)->objectName(), QStringLiteral("cancel"));
    for (qsizetype index = 1; index < buttons.size(); ++index) {
        EXPECT_EQ(buttons[index]->height(), buttons[0]->height());
        EXPECT_EQ(buttons[index]->y(), buttons[0]->y());
        EXPECT_GE(buttons[index]->x() - buttons[index - 1]->geometry().right() - 1, 8);
        EXPECT_EQ(nextTabStop(buttons[index - 1]), buttons[index]);
    }
    EXPECT_GT(buttons[1]->x() - buttons[0]->geometry().right(), 100) << "other actions stand apart on the left";
    for (const QPushButton *button : buttons)
        EXPECT_EQ(button->isDefault(), button->objectName() == QLatin1String("main"))
            << button->objectName().toStdString();
}
