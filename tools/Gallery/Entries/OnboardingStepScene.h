#pragma once

#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "Platform/Async/OneShot.h"
#include "support/OnboardingFakes.h"

#include <QFrame>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QWidget>

namespace Gallery {

inline const QSize kOnboardingStepSize(720, 520);

// One onboarding step over its own fakes, which outlive it.
class OnboardingStepScene : public QWidget {
public:
    OnboardingStepScene()
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    ~OnboardingStepScene() override
    {
        delete m_step;
        // Work the picture held halfway ends now, while the fakes it reaches are still there.
        for (const Platform::OneShot<> &gate : std::as_const(m_heldGates))
            gate.resolve();
    }

    LumoraTest::OnboardingFakes &world() { return m_world; }
    std::shared_ptr<Lumora::OnboardingFlowCoordinator> coordinator(Lumora::OnboardingStep step)
    {
        return m_world.makeCoordinator(std::nullopt, step, {});
    }
    void setStep(QWidget *step)
    {
        m_step = step;
        layout()->addWidget(step);
    }

    // Keeps a gate closed while the picture is taken.
    void holdUntilTeardown(Platform::OneShot<> gate) { m_heldGates.append(std::move(gate)); }

    // The alert a step opens over itself, drawn in the picture rather than as a window.
    void showAlert(QMessageBox *box)
    {
        auto *frame = new QFrame(this);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setAutoFillBackground(true);
        auto *inFrame = new QVBoxLayout(frame);
        inFrame->setContentsMargins(1, 1, 1, 1);
        box->setParent(frame, Qt::Widget);
        box->setAutoFillBackground(true);
        inFrame->addWidget(box);
        frame->adjustSize();
        frame->move((kOnboardingStepSize.width() - frame->width()) / 2,
                    (kOnboardingStepSize.height() - frame->height()) / 2);
        frame->show();
    }

private:
    LumoraTest::OnboardingFakes m_world;
    QWidget *m_step = nullptr;
    QList<Platform::OneShot<>> m_heldGates;
};

} // namespace Gallery
