/*
 * Drives a loading button through a host's boolean binding and checks the order in which it writes
 * true, runs its coroutine action and writes false. A tap sets the boolean at once but the action
 * waits for a later turn of the event loop, so the tests call settleEventLoop() before they look
 * at the outcome. The gate holds an action suspended for as long as a test needs, and the host
 * records each write. The same path is followed when the button is deleted early, when the action
 * throws and when the host forbids the action. The last test reads the prominent look from grabbed
 * pixels.
 */
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Progress/Spinner.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "Platform/Async/VirtualClock.h"
#include "support/AppearancePalette.h"

#include <QCoreApplication>
#include <QLabel>

#include <coroutine>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Lumora;

namespace {

// An action that stays suspended until the test opens it. The awaiter points back at the gate,
// since a task may copy what it awaits.
struct LoadingButtonGate {
    struct Awaiter {
        LoadingButtonGate *gate;
        bool await_ready() const noexcept { return false; }
        // Returning void leaves the coroutine suspended and hands control back to the event loop.
        // There is one slot, so a second waiter would replace the first and never be resumed.
        void await_suspend(std::coroutine_handle<> handle) { gate->waiter = handle; }
        void await_resume() const noexcept {}
    };

    std::coroutine_handle<> waiter;

    Awaiter wait() { return Awaiter{this}; }
    // Opening is not remembered: with nobody waiting it does nothing, and a later wait() still
    // suspends because await_ready() is false. Tests must therefore let the action reach the gate
    // before they open it.
    void open()
    {
        // The slot is emptied before the resume, since the resumed coroutine runs inside this call
        // and may store a new handle by waiting again.
        auto handle = std::exchange(waiter, nullptr);
        if (handle)
            handle.resume();
    }
};

// Plays the screen that owns the loading state. The binding captures this object's address, so a
// host must stay in place and outlive the button and any action still running.
struct LoadingButtonHost {
    bool isLoading = false;
    // Keeps each write in order, not just the last value, so a repeated or missing write shows:
    // one full run reads true, false.
    std::vector<bool> writes;
    int actionRuns = 0;

    Binding<bool> binding()
    {
        return Binding<bool>([this] { return isLoading; },
                             [this](const bool &value) {
                                 // Only writes through the binding are recorded; a test that
                                 // assigns isLoading directly leaves the list as it was.
                                 isLoading = value;
                                 writes.push_back(value);
                             });
    }
};

void settleEventLoop()
{
    // One pass may resume a coroutine that posts further work, so several passes let such a chain
    // finish. The number is bounded, so an action held at a gate does not hang the test.
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
}

} // namespace

// The action finishes without ever suspending, so this guards against skipping the loading state
// when there is nothing to wait for.
TEST(LoadingButtonTest, ASynchronousActionStillSetsTheBooleanTrueThenFalse)
{
    LoadingButtonHost host;
    LoadingButton button(
        host.binding(),
        [&host]() -> QCoro::Task<> {
            ++host.actionRuns;
            co_return;
        },
        QStringLiteral("Continue"), std::make_shared<Platform::VirtualClock>(), nullptr);

    button.click();
    settleEventLoop();

    EXPECT_EQ(host.actionRuns, 1);
    EXPECT_EQ(host.writes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(button.isEnabled());
    // The button is never shown, so isVisible() would be false for both layers. isVisibleTo() asks
    // whether the layer would show if the button did.
    EXPECT_FALSE(button.progressIndicator()->isVisibleTo(&button));
    EXPECT_TRUE(button.labelView()->isVisibleTo(&button));
}

TEST(LoadingButtonTest, ATapWhileTheActionRunsStartsNothingAndTheEndResetsTheButton)
{
    // Host and gate come before the button so that they are destroyed after it; the action holds
    // references to both.
    LoadingButtonHost host;
    LoadingButtonGate gate;
    LoadingButton button(
        host.binding(),
        [&host, &gate]() -> QCoro::Task<> {
            ++host.actionRuns;
            co_await gate.wait();
        },
        QStringLiteral("Continue"), std::make_shared<Platform::VirtualClock>(), nullptr);

    // No event loop turn lies between the tap and the checks below, so the boolean, the disabled
    // state and the spinner must all change inside the tap itself.
    button.tap();
    EXPECT_TRUE(host.isLoading);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_TRUE(button.progressIndicator()->isVisibleTo(&button));
    EXPECT_FALSE(button.labelView()->isVisibleTo(&button));

    // A tap delivered before the disabled state is drawn.
    button.tap();
    EXPECT_EQ(host.actionRuns, 0) << "the action starts on the next turn";
    settleEventLoop();
    EXPECT_EQ(host.actionRuns, 1);

    // Resumes the action, which then has nothing left to do; the write of false is awaited by the
    // turns that follow. A single true in the list shows that the second tap wrote nothing either.
    gate.open();
    settleEventLoop();
    EXPECT_EQ(host.writes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(button.isEnabled());
}

// The boolean may be set by something other than this button. It then shows as loading but owns no
// run, so it must not write false by itself.
TEST(LoadingButtonTest, ABindingAlreadyTrueShowsTheSpinnerAndIgnoresTapsUntilTheHostResetsIt)
{
    LoadingButtonHost host;
    host.isLoading = true;
    LoadingButton button(
        host.binding(),
        [&host]() -> QCoro::Task<> {
            ++host.actionRuns;
            co_return;
        },
        QStringLiteral("Continue"), std::make_shared<Platform::VirtualClock>(), nullptr);

    EXPECT_FALSE(button.isEnabled());
    EXPECT_TRUE(button.progressIndicator()->isVisibleTo(&button));
    // Both ways in are tried, so the refusal does not depend on which of them the press takes.
    button.tap();
    button.click();
    settleEventLoop();
    EXPECT_EQ(host.actionRuns, 0);
    EXPECT_TRUE(host.writes.empty());

    // Assigned straight to the field, which notifies nobody; the button learns of it when
    // refresh() reads the binding again.
    host.isLoading = false;
    button.refresh();
    EXPECT_TRUE(button.isEnabled());
    button.click();
    settleEventLoop();
    EXPECT_EQ(host.actionRuns, 1);
}

// Without the final false, a host that outlives the button would stay in its loading state for
// good.
TEST(LoadingButtonTest, TheBooleanIsResetEvenWhenTheButtonIsGoneBeforeTheActionEnds)
{
    LoadingButtonHost host;
    LoadingButtonGate gate;
    auto *button = new LoadingButton(
        host.binding(), [&gate]() -> QCoro::Task<> { co_await gate.wait(); }, QStringLiteral("Continue"),
        std::make_shared<Platform::VirtualClock>(), nullptr);

    button->tap();
    // Lets the action start and reach the gate. Without this turn the button would be deleted
    // before the action began, which is the case of the next test.
    settleEventLoop();
    // The action is suspended at this point, so what resets the boolean afterwards cannot depend
    // on the button being alive.
    delete button;
    gate.open();
    settleEventLoop();

    EXPECT_EQ(host.writes, (std::vector<bool>{true, false}));
}

// The screen holding the button, and what its action reads, went between the click and the
// action's turn: the action never starts.
TEST(LoadingButtonTest, AButtonGoneBeforeItsActionStartsStartsNothing)
{
    LoadingButtonHost host;
    auto *button = new LoadingButton(
        host.binding(),
        [&host]() -> QCoro::Task<> {
            ++host.actionRuns;
            co_return;
        },
        QStringLiteral("Send"), std::make_shared<Platform::VirtualClock>(), nullptr);

    button->tap();
    delete button;
    settleEventLoop();

    EXPECT_EQ(host.actionRuns, 0);
    // The tap had already written true, so false must follow even though the action never ran.
    EXPECT_EQ(host.writes, (std::vector<bool>{true, false}));
}

namespace {

// Collects what the process logs while it lives.
struct LoadingButtonLogCapture {
    // Qt calls the new handler instead of the previous one, so messages are collected here and not
    // printed until the destructor puts the old handler back.
    LoadingButtonLogCapture() { previous = qInstallMessageHandler(&LoadingButtonLogCapture::record); }
    ~LoadingButtonLogCapture() { qInstallMessageHandler(previous); }
    // Static because Qt takes a plain function pointer with no object attached; this is also why
    // the messages live in a static list.
    static void record(QtMsgType, const QMessageLogContext &, const QString &message) { lines().append(message); }
    static QStringList &lines()
    {
        // Outlives each capture, so a test has to clear it before relying on what it holds.
        static QStringList recorded;
        return recorded;
    }
    QtMessageHandler previous = nullptr;
};

} // namespace

// The error must not escape into the event loop or leave the spinner turning: the boolean is reset
// just as after a normal end.
TEST(LoadingButtonTest, AnActionThatThrowsGivesTheButtonBackAndItsErrorIsLogged)
{
    LoadingButtonHost host;
    LoadingButton button(
        host.binding(),
        [&host]() -> QCoro::Task<> {
            ++host.actionRuns;
            throw std::runtime_error("engine unreachable");
            // Never reached, but its presence makes the lambda a coroutine. Without it the
            // exception would leave the call itself instead of being kept in the task.
            co_return;
        },
        QStringLiteral("Continue"), std::make_shared<Platform::VirtualClock>(), nullptr);
    LoadingButtonLogCapture capture;
    LoadingButtonLogCapture::lines().clear();

    button.click();
    EXPECT_EQ(host.actionRuns, 0) << "not inside the click";
    settleEventLoop();

    EXPECT_EQ(host.actionRuns, 1);
    EXPECT_EQ(host.writes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(button.isEnabled());
    EXPECT_FALSE(button.progressIndicator()->isVisibleTo(&button));
    // Exactly one message may contain the text, so an error logged twice fails as well; on failure
    // the whole log is printed.
    EXPECT_TRUE(LoadingButtonLogCapture::lines().filter(QStringLiteral("engine unreachable")).size() == 1)
        << qPrintable(LoadingButtonLogCapture::lines().join(u'\n'));
    button.click();
    settleEventLoop();
    EXPECT_EQ(host.actionRuns, 2) << "it can be pressed again";
}

// The size has to stay the same when label and spinner change places, or the layout around the
// button would jump at each press.
TEST(LoadingButtonTest, TheButtonKeepsTheSizeOfTheLargerLayerInBothStates)
{
    struct SizeCase {
        const char *label;
    };
    // A one-letter label puts the spinner's minimum to the test, and the long one the label's
    // width.
    for (const SizeCase &sizeCase : {SizeCase{""}, SizeCase{"A"}, SizeCase{"Choose another synchronised drive"}}) {
        SCOPED_TRACE(sizeCase.label);
        LoadingButtonHost host;
        LoadingButton button(
            host.binding(), []() -> QCoro::Task<> { co_return; }, QString::fromUtf8(sizeCase.label),
            std::make_shared<Platform::VirtualClock>(), nullptr);
        // Measured while idle, then compared with the hint after the switch to loading.
        const QSize idle = button.sizeHint();
        host.isLoading = true;
        button.refresh();
        EXPECT_EQ(button.sizeHint(), idle);
        EXPECT_GE(idle.width(), Spinner::kSmall);
        EXPECT_GE(idle.height(), Spinner::kSmall);
        EXPECT_GE(idle.width(), button.labelView()->sizeHint().width());
    }
}

// Two conditions decide whether the button is enabled: nothing is loading and the host allows the
// action. The end of a run clears only the first.
TEST(LoadingButtonTest, AHostThatDisallowsTheActionKeepsItDisabledOnceTheActionEnds)
{
    LoadingButtonHost host;
    // The action needs the button it is passed to, which does not exist yet. Capturing the pointer
    // by reference lets it see the address stored after construction.
    LoadingButton *buttonRef = nullptr;
    LoadingButton button(
        host.binding(),
        [&host, &buttonRef]() -> QCoro::Task<> {
            ++host.actionRuns;
            // The action's own work leaves the host busy past its end.
            buttonRef->setActionEnabled(false);
            co_return;
        },
        QStringLiteral("Send"), std::make_shared<Platform::VirtualClock>(), nullptr);
    buttonRef = &button;

    button.click();
    settleEventLoop();
    EXPECT_FALSE(host.isLoading);
    EXPECT_FALSE(button.isEnabled());
    button.click();
    settleEventLoop();
    EXPECT_EQ(host.actionRuns, 1);

    // Permission alone brings the button back, with no refresh(), as the loading boolean is
    // already false.
    button.setActionEnabled(true);
    EXPECT_TRUE(button.isEnabled());
}

// A prominent loading button is drawn as the prominent button is: its label reads on the accent
// bezel (grey when disabled) in both appearances, set before or after the button joins its window.
TEST(LoadingButtonTest, AProminentOneReadsOnItsBezelInBothAppearancesEnabledOrNot)
{
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        for (const bool enabled : {true, false}) {
            SCOPED_TRACE(testing::Message() << (appearance == Appearance::dark ? "dark" : "light")
                                            << (enabled ? " enabled" : " disabled"));
            bool loading = false;
            LoadingButton button(
                Binding<bool>([&loading] { return loading; }, [&loading](const bool &value) { loading = value; }),
                []() -> QCoro::Task<> { co_return; }, QStringLiteral("Install now"),
                std::make_shared<Platform::VirtualClock>(), nullptr);
            button.makeProminent();
            button.setActionEnabled(enabled);
            // Set after the prominent look and the enabled state, so the colours have to follow a
            // palette that arrives late.
            button.setPalette(LumoraTest::fusionPalette(appearance));
            button.resize(button.sizeHint().width(), 28);
            const QImage grab = button.grab().toImage();
            // At 28 px high this samples x 3, y 14: inside the left edge and before the label
            // begins, so only the bezel is read.
            const QColor bezel = grab.pixelColor(3, button.height() / 2);
            EXPECT_EQ(bezel, BorderedProminentButton::bezelColor(button));
            // One comparison serves both cases: the bezel must equal the accent when enabled and
            // must differ from it when disabled.
            EXPECT_EQ(bezel == asColor(ColorToken::actionPrimary).resolved(appearance), enabled);
            // The inset of 8 px at the sides and 4 px above and below leaves rows 4 to 23 of 28,
            // so the bezel's edge cannot pass for the label's ink.
            EXPECT_GE(inkContrast(grab, button.rect().adjusted(8, 4, -8, -4), bezel), 4.5);
        }
    }
}
