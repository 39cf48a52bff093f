#pragma once

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "Lumora/UI/MainWindow/Shared/Permissions/MacOSPermissionInstruction.h"

#include <QWidget>

#include <array>
#include <functional>

class QPushButton;
class QScrollArea;

namespace Lumora {

class ThemedLottieView;

// Asks the user to switch the application's background activity on again: three numbered
// steps and a button on the left two thirds, the walkthrough animation on the rest.
class EnableBackgroundActivityView final : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kMinimumSize{600, 300};
    static constexpr double kLeftColumnShare = 0.66;
    static constexpr std::array<MacOSPermissionInstruction, 3> instructions{
        MacOSPermissionInstruction::openSystemSettings, MacOSPermissionInstruction::openLoginItems,
        MacOSPermissionInstruction::enableBackgroundActivity};

    // `onActivated` runs when the user says the activity is back on.
    EnableBackgroundActivityView(const MainWindowScreenServices &services, std::function<void()> onActivated,
                                 QWidget *parent = nullptr);

    QScrollArea *leftColumn() const { return m_leftColumn; }
    QWidget *animationSide() const { return m_animationSide; }
    QPushButton *activatedButton() const { return m_activatedButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QScrollArea *m_leftColumn;
    QWidget *m_animationSide;
    QPushButton *m_activatedButton;
};

} // namespace Lumora
