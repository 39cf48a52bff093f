#pragma once

#include <QMainWindow>

#include <functional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class OnboardingViewController;

// The window that adds an account: the onboarding from sign-in on, in a window of its own,
// 900 × 600, closable but neither resizable nor minimisable. It closes itself when its
// onboarding ends, leaving the main window's route alone; any close runs onClose.
class OnboardingWindowController final : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 900;
    static constexpr int kHeight = 600;

    OnboardingWindowController(QuorvantixDI::SimpleResolvable &container, QWidget *parent);

    OnboardingViewController *contentViewController() const { return m_content; }

    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    OnboardingViewController *m_content;
};

} // namespace Lumora
