/*
 * Checks that an option picker keeps its combo box and a host's value in step. The fixture holds
 * that value and a log of writes, and gives the picker a binding whose setter changes the value
 * and appends to the log. The tests change the value from either side, start from a value that has
 * no row, and hide the title, then compare the box with the fixture's fields.
 */
#include "LumoraCoreUI/DisplayValues/Parameters/UIAppLanguage.h"
#include "LumoraCoreUI/Widgets/Forms/OptionPicker.h"
#include "support/EnglishTexts.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

class OptionPickerTest : public testing::Test {
protected:
    std::unique_ptr<OptionPicker<UIAppLanguage>> makePicker()
    {
        return std::make_unique<OptionPicker<UIAppLanguage>>(
            QStringLiteral("Language"),
            QList<UIAppLanguage>{UIAppLanguage::system, UIAppLanguage::english, UIAppLanguage::french},
            Binding<UIAppLanguage>([this] { return chosen; },
                                   [this](const UIAppLanguage &value) {
                                       chosen = value;
                                       // The log tells a real write from a value that merely ends
                                       // up equal.
                                       writes.push_back(value);
                                   }),
            texts.texts, nullptr);
    }

    LumoraTest::EnglishTexts texts;
    UIAppLanguage chosen = UIAppLanguage::english;
    std::vector<UIAppLanguage> writes;
};

} // namespace

TEST_F(OptionPickerTest, TheChosenRowFollowsTheBindingBothWays)
{
    auto picker = makePicker();
    QComboBox *box = picker->comboBox();
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), texts.texts.labelSameAsSystem());
    EXPECT_EQ(box->itemText(2), QStringLiteral("Français"));
    EXPECT_EQ(box->currentIndex(), 1);

    // The host writes its value: the picker shows it without writing back.
    chosen = UIAppLanguage::french;
    // Assigning the field signals nothing, so the picker has to be told to read the binding again.
    picker->refresh();
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_TRUE(writes.empty());

    // The user picks a row from the keyboard: the option goes into the host's value.
    picker->show();
    box->setFocus();
    // From row 2, one key press up lands on row 1, english, and must log exactly one write.
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(writes, std::vector<UIAppLanguage>{UIAppLanguage::english});
    EXPECT_EQ(chosen, UIAppLanguage::english);
    EXPECT_EQ(box->currentIndex(), 1);
}

TEST_F(OptionPickerTest, AValueNotOfferedShowsNoRowAndChangesNothing)
{
    // german is not among the three rows makePicker() offers, so the index is -1 and the host's
    // value must survive.
    chosen = UIAppLanguage::german;
    auto picker = makePicker();
    EXPECT_EQ(picker->comboBox()->currentIndex(), -1);
    EXPECT_EQ(chosen, UIAppLanguage::german);
    EXPECT_TRUE(writes.empty());
}

TEST_F(OptionPickerTest, AHiddenLabelStillNamesTheControl)
{
    auto picker = makePicker();
    picker->setLabelHidden(true);
    picker->show();
    EXPECT_FALSE(picker->titleLabel()->isVisible());
    EXPECT_TRUE(picker->comboBox()->isVisible());
    // With the title hidden, the accessible name is what still tells assistive tools which control
    // this is.
    EXPECT_EQ(picker->comboBox()->accessibleName(), QStringLiteral("Language"));
    EXPECT_EQ(picker->titleLabel()->text(), QStringLiteral("Language"));
}
