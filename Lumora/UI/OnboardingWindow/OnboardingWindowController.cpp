/*
 * Builds a fixed-size window around one OnboardingViewController and links their ends. The
 * onboarding's finish callback goes through close(), so it reaches closeEvent just as the title
 * bar's close button does. onClose is called from that one place.
 */
#include "Lumora/UI/OnboardingWindow/OnboardingWindowController.h"

#include "Lumora/UI/MainWindow/Onboarding/OnboardingViewController.h"
#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace Lumora {

OnboardingWindowController::OnboardingWindowController(QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_content(nullptr)
{
    setObjectName(QStringLiteral("OnboardingWindow"));
    setWindowTitle(MainWindowScreenServices::from(container).texts.onboardingLoginTitle());
    // Always from sign-in, never guessed; its end closes this window instead of routing the main one.
    m_content = new OnboardingViewController(
        std::nullopt, std::nullopt, OnboardingStep::login(),
        [window = QPointer<OnboardingWindowController>(this)] {
            // Null once the window is destroyed, so a late finish does nothing.
            if (window)
                window->close();
        },
        container, this);
    setCentralWidget(m_content);
    setFixedSize(kWidth, kHeight);
    // Needs the final size set above: rect() centres on (449, 299), so a 1920 × 1040 area at the
    // origin puts the window at (510, 220).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void OnboardingWindowController::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && onClose)
        onClose();
}

} // namespace Lumora
