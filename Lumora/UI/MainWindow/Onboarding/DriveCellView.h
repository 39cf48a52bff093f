#pragma once

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "LumoraCoreUI/DisplayValues/UIAvailableDrive.h"

#include <QWidget>

#include <functional>
#include <memory>

class QGraphicsOpacityEffect;
class QLabel;

namespace Lumora {

class DriveSquareView;
class NonInteractiveButton;
class PlatformFeatures;

// One tickable drive of the drive selection: checkbox, drive colour, name and account. The whole
// cell is the click target, Space included; a click reports the drive and whether it was ticked,
// and the cell does not tick itself: its owner sets the tick. A disabled cell ignores clicks and
// looks dimmed with a tooltip saying its drive is configured, unless it is told to look active.
class DriveCellView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 264;
    static constexpr int kPadding = 8;
    static constexpr int kCornerRadius = 8;
    static constexpr qreal kDisabledOpacity = 0.5;

    using ToggleDrive = std::function<void(const UIAvailableDrive &drive, bool wasTicked)>;

    DriveCellView(UIAvailableDrive drive, const MainWindowScreenServices &services,
                  std::shared_ptr<const PlatformFeatures> features, QWidget *parent);

    const UIAvailableDrive &drive() const { return m_drive; }
    // The same drive with new values, shown in place.
    void setDrive(UIAvailableDrive drive);
    void setToggleDrive(ToggleDrive toggleDrive) { m_toggleDrive = std::move(toggleDrive); }

    // Not QWidget's enabled state: a disabled cell keeps its focus and tooltip.
    bool isCellEnabled() const { return m_isEnabled; }
    void setCellEnabled(bool enabled);
    bool showsDisabledAppearance() const { return m_showsDisabledAppearance; }
    void setShowsDisabledAppearance(bool shows);

    bool isTicked() const;
    void setTicked(bool ticked);

    bool isActivated() const { return m_isActivated; }
    // What the checkbox, the drive icon and the labels are drawn at.
    qreal contentOpacity() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void updateEnabledState();
    void toggle();

    UIAvailableDrive m_drive;
    AppearanceProviding *m_appearance;
    QString m_disabledTooltip;
    ToggleDrive m_toggleDrive;
    bool m_isEnabled = true;
    bool m_showsDisabledAppearance = true;
    bool m_isActivated = false;
    NonInteractiveButton *m_checkbox;
    DriveSquareView *m_driveIcon;
    QLabel *m_titleLabel;
    QLabel *m_accountNameLabel;
    QWidget *m_labelsStack;
    QList<QGraphicsOpacityEffect *> m_opacityEffects;
};

} // namespace Lumora
