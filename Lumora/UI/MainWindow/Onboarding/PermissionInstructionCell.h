#pragma once

#include "Lumora/UI/MainWindow/Onboarding/MacOSPermissionState.h"
#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "LumoraCoreUI/Widgets/Labels/StyledText.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;

namespace Lumora {

class IconCircleView;
class PlatformFeatures;
class StepCircleView;
class StyledTextLabel;

// One numbered row of a permission step: a circle with the step's number (a check mark once the
// permission is granted) in the colour of the state, the instruction's line, whose links take
// the mouse and the keyboard and open through the URL opener, and an optional hint below it,
// whose visibility the step decides.
class PermissionInstructionCell final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumRowHeight = 42;
    static constexpr int kSpacing = 8;
    static constexpr int kTextSpacing = 2;

    PermissionInstructionCell(int step, StyledText title, const MainWindowScreenServices &services,
                              std::shared_ptr<const PlatformFeatures> features, QWidget *parent);

    MacOSPermissionState state() const { return m_state; }
    void setState(MacOSPermissionState state);
    const std::optional<QString> &hint() const { return m_hint; }
    void setHint(std::optional<QString> hint);

    int step() const { return m_step; }
    StepCircleView *stepCircleView() const { return m_stepCircleView; }
    IconCircleView *iconCircleView() const { return m_iconCircleView; }
    StyledTextLabel *titleLabel() const { return m_titleLabel; }
    QLabel *hintLabel() const { return m_hintLabel; }

private:
    void updateState(MacOSPermissionState state);

    MacOSPermissionState m_state = MacOSPermissionState::neutral;
    int m_step;
    std::optional<QString> m_hint;
    AppearanceProviding *m_appearance;
    StepCircleView *m_stepCircleView;
    IconCircleView *m_iconCircleView;
    StyledTextLabel *m_titleLabel;
    QLabel *m_hintLabel;
};

} // namespace Lumora
