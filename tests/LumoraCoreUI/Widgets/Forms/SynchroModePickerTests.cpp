/*
 * Drives a picker of two sync modes through its confirmation alert. The fixture plays the host: it
 * owns the committed mode, gives the picker a binding to it, and logs writes and answers
 * separately so that their order can be compared. Clicking the other row opens the alert and
 * leaves the binding alone; confirming signals the answer and then writes, while cancelling or
 * closing signals a refusal and puts the old row back. Further tests cover host changes, refreshes
 * with the alert open, and the disabled state during a conversion.
 */
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Widgets/Forms/SynchroModePicker.h"
#include "support/EnglishTexts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// One answer of the alert, with the number of binding writes made when it was signalled.
struct Answer {
    // The mode that was awaiting an answer, not the one left selected: after a cancel this is
    // still the refused mode.
    UISynchroMode pending;
    bool confirmed;
    // 0 shows that the signal came before the write for the same answer; a write made first would
    // give 1.
    size_t writesBefore;
    // Lets whole vectors of answers be compared, so a missing or repeated signal fails as well as
    // a wrong one.
    bool operator==(const Answer &) const = default;
};

class SynchroModePickerTest : public testing::Test {
protected:
    // The binding and the connection below capture this fixture, so the picker must not outlive
    // it; the tests hold it in a local that is destroyed first.
    std::unique_ptr<SynchroModePicker> makePicker(bool converting = false)
    {
        auto picker = std::make_unique<SynchroModePicker>(7,
                                                          Binding<UISynchroMode>([this] { return committed; },
                                                                                 [this](const UISynchroMode &mode) {
                                                                                     committed = mode;
                                                                                     writes.push_back(mode);
                                                                                 }),
                                                          converting, texts.texts,
                                                          std::make_shared<SystemPlatformFeatures>(), nullptr);
        // No receiver object is given, so the connection lasts until the picker, its sender, is
        // destroyed.
        QObject::connect(picker.get(), &SynchroModePicker::modeSwitchAnswered,
                         [this](UISynchroMode pending, bool confirmed) {
                             // The write count is sampled while the signal is being delivered,
                             // which is what makes the order visible.
                             answers.push_back({pending, confirmed, writes.size()});
                         });
        return picker;
    }

    // Presses an alert button found by its object name, so callers do not depend on the button's
    // title. A failed ASSERT returns from this helper alone; the calling test goes on to its own
    // checks.
    static void clickButton(SynchroModePicker &picker, const char *name)
    {
        ASSERT_NE(picker.confirmationAlert(), nullptr);
        auto *button = picker.confirmationAlert()->findChild<QPushButton *>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        button->click();
        QCoreApplication::processEvents();
    }

    LumoraTest::EnglishTexts texts;
    // Tests that do not set this first start on storeOnline, so availableOffline is the row that
    // needs confirming.
    UISynchroMode committed = UISynchroMode::storeOnline;
    std::vector<UISynchroMode> writes;
    std::vector<Answer> answers;
};

} // namespace

TEST_F(SynchroModePickerTest, ClickingTheCommittedRowShowsNoAlertAndAnswersNothing)
{
    auto picker = makePicker();
    EXPECT_TRUE(picker->radioButton(UISynchroMode::storeOnline)->isChecked());
    picker->radioButton(UISynchroMode::storeOnline)->click();
    EXPECT_EQ(picker->confirmationAlert(), nullptr);
    EXPECT_FALSE(picker->modePendingConfirmation().has_value());
    EXPECT_TRUE(answers.empty());
}

TEST_F(SynchroModePickerTest, TheAlertButtonsSignalTheirAnswerAndOnlyConfirmWritesTheBinding)
{
    // confirmTitle depends on the target mode and not on the answer; writes and selectedAfter are
    // what differ between confirming and cancelling.
    struct PickerCase {
        UISynchroMode from;
        UISynchroMode to;
        bool confirm;
        const char *confirmTitle;
        std::vector<UISynchroMode> writes;
        UISynchroMode selectedAfter;
    };
    // Both directions are run with both answers. From storeOnline to availableOffline, confirming
    // expects one write and the new row, while cancelling expects no write and storeOnline again.
    const std::vector<PickerCase> cases{
        {UISynchroMode::storeOnline,
         UISynchroMode::availableOffline,
         true,
         "Store offline",
         {UISynchroMode::availableOffline},
         UISynchroMode::availableOffline},
        {UISynchroMode::availableOffline,
         UISynchroMode::storeOnline,
         true,
         "Store online",
         {UISynchroMode::storeOnline},
         UISynchroMode::storeOnline},
        {UISynchroMode::storeOnline,
         UISynchroMode::availableOffline,
         false,
         "Store offline",
         {},
         UISynchroMode::storeOnline},
        {UISynchroMode::availableOffline,
         UISynchroMode::storeOnline,
         false,
         "Store online",
         {},
         UISynchroMode::availableOffline},
    };
    int index = 0;
    for (const PickerCase &pickerCase : cases) {
        SCOPED_TRACE(index++);
        // The start mode has to be in place before makePicker(), as the new picker takes its
        // selection from the binding. The logs are cleared because the four cases share one
        // fixture.
        committed = pickerCase.from;
        writes.clear();
        answers.clear();
        auto picker = makePicker();

        picker->radioButton(pickerCase.to)->click();
        ASSERT_NE(picker->confirmationAlert(), nullptr);
        EXPECT_TRUE(picker->confirmationAlert()->isVisible());
        EXPECT_EQ(picker->confirmationAlert()->text(), QStringLiteral("Change sync mode?"));
        EXPECT_EQ(picker->modePendingConfirmation(), std::optional<UISynchroMode>(pickerCase.to));
        // The radio group is already on the new row.
        EXPECT_TRUE(picker->radioButton(pickerCase.to)->isChecked());
        auto *confirmButton = picker->confirmationAlert()->findChild<QPushButton *>(QStringLiteral("confirmButton"));
        ASSERT_NE(confirmButton, nullptr);
        EXPECT_EQ(confirmButton->text(), QString::fromLatin1(pickerCase.confirmTitle));
        EXPECT_TRUE(writes.empty());

        clickButton(*picker, pickerCase.confirm ? "confirmButton" : "cancelButton");

        // Signalled once, before a confirmed mode is written.
        EXPECT_EQ(answers, (std::vector<Answer>{{pickerCase.to, pickerCase.confirm, 0}}));
        EXPECT_EQ(writes, pickerCase.writes);
        EXPECT_EQ(picker->selectedMode(), pickerCase.selectedAfter);
        EXPECT_TRUE(picker->radioButton(pickerCase.selectedAfter)->isChecked());
        EXPECT_FALSE(picker->modePendingConfirmation().has_value());
    }
}

TEST_F(SynchroModePickerTest, AHostChangeMovesTheSelectionWithoutAnAlert)
{
    auto picker = makePicker();
    committed = UISynchroMode::availableOffline;
    picker->refresh();
    EXPECT_TRUE(picker->radioButton(UISynchroMode::availableOffline)->isChecked());
    EXPECT_EQ(picker->selectedMode(), UISynchroMode::availableOffline);
    EXPECT_EQ(picker->confirmationAlert(), nullptr);
    EXPECT_TRUE(writes.empty());
    EXPECT_TRUE(answers.empty());
}

TEST_F(SynchroModePickerTest, WhileTheAlertIsOpenTheRadioFollowsOnlyAChangeOfTheBinding)
{
    auto picker = makePicker();
    picker->radioButton(UISynchroMode::availableOffline)->click();
    ASSERT_NE(picker->confirmationAlert(), nullptr);

    // The host refreshes with its binding unchanged: the pending choice stays on screen.
    picker->refresh();
    EXPECT_TRUE(picker->radioButton(UISynchroMode::availableOffline)->isChecked());
    EXPECT_EQ(picker->selectedMode(), UISynchroMode::availableOffline);
    EXPECT_EQ(picker->modePendingConfirmation(), std::optional<UISynchroMode>(UISynchroMode::availableOffline));

    clickButton(*picker, "confirmButton");
    EXPECT_EQ(writes, std::vector<UISynchroMode>{UISynchroMode::availableOffline});
    // The binding now equals the mode that was pending, so this refresh must leave the row where
    // it is.
    picker->refresh();
    EXPECT_TRUE(picker->radioButton(UISynchroMode::availableOffline)->isChecked());

    // The binding itself changes: the radio follows it.
    committed = UISynchroMode::storeOnline;
    picker->refresh();
    EXPECT_TRUE(picker->radioButton(UISynchroMode::storeOnline)->isChecked());
    EXPECT_EQ(picker->selectedMode(), UISynchroMode::storeOnline);
}

TEST_F(SynchroModePickerTest, WhileConvertingTheWholePickerIsDisabledAndStillFollowsTheHost)
{
    auto picker = makePicker(true);
    EXPECT_FALSE(picker->isEnabled());
    for (auto *label : picker->findChildren<QLabel *>()) {
        EXPECT_FALSE(label->isEnabled());
        // Disabled, every text takes the palette's disabled colour, the descriptions included.
        EXPECT_EQ(label->palette().color(QPalette::Disabled, label->foregroundRole()),
                  picker->palette().color(QPalette::Disabled, QPalette::WindowText))
            << label->objectName().toStdString();
    }
    // A disabled radio button ignores click(), so no alert can start while converting.
    picker->radioButton(UISynchroMode::availableOffline)->click();
    EXPECT_EQ(picker->confirmationAlert(), nullptr);
    committed = UISynchroMode::availableOffline;
    picker->refresh();
    EXPECT_TRUE(picker->radioButton(UISynchroMode::availableOffline)->isChecked());
    picker->setConverting(false);
    EXPECT_TRUE(picker->isEnabled());
}

TEST_F(SynchroModePickerTest, ClosingTheAlertWithItsWindowButtonOrEscapeIsACancel)
{
    struct CloseCase {
        const char *name;
        std::function<void(QMessageBox &alert)> close;
    };
    const std::vector<CloseCase> cases{
        {"window close button", [](QMessageBox &alert) { alert.close(); }},
        {"escape", [](QMessageBox &alert) { QTest::keyClick(&alert, Qt::Key_Escape); }},
    };
    for (const CloseCase &closeCase : cases) {
        SCOPED_TRACE(closeCase.name);
        // Only the answers are reset: a refusal writes nothing, so committed and writes must still
        // be as they started when the second case begins.
        answers.clear();
        auto picker = makePicker();
        picker->radioButton(UISynchroMode::availableOffline)->click();
        ASSERT_NE(picker->confirmationAlert(), nullptr);
        closeCase.close(*picker->confirmationAlert());
        QCoreApplication::processEvents();

        EXPECT_TRUE(picker->radioButton(UISynchroMode::storeOnline)->isChecked());
        EXPECT_EQ(picker->selectedMode(), UISynchroMode::storeOnline);
        EXPECT_FALSE(picker->modePendingConfirmation().has_value());
        EXPECT_TRUE(writes.empty());
        // Closing counts as one refusal of availableOffline with no writes before it, the same
        // answer the cancel button gives.
        EXPECT_EQ(answers, (std::vector<Answer>{{UISynchroMode::availableOffline, false, 0}}));
    }
}
