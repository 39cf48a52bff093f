#pragma once

#include "Lumora/UI/MainWindow/Onboarding/DriveCellView.h"
#include "LumoraCoreUI/Widgets/Lists/KeyedRowWidgets.h"

#include <QHash>
#include <QWidget>

#include <memory>

class QScrollArea;

namespace Lumora {

// The drives to tick, under a header, in a scroll area at least 120 high that grows to show them. Cells are kept by
// drive id across lists: a drive whose values changed is shown in place, so its focus, hover and a click in flight
// survive. Ticks come from the selection: a cell is ticked when its drive enters the selection and unticked when it
// leaves; a cell the step ticked itself keeps its tick otherwise.
class DrivesListView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kScrollHeight = 120;
    static constexpr int kCellSpacing = 8;
    static constexpr int kHeaderSpacing = 12;

    DrivesListView(const MainWindowScreenServices &services, std::shared_ptr<const PlatformFeatures> features,
                   QWidget *parent);

    const QList<UIAvailableDrive> &drives() const { return m_rows.rows(); }
    // A new list scrolls back to the top.
    void setDrives(QList<UIAvailableDrive> drives);
    const QList<UIAvailableDrive> &selectedDrives() const { return m_selectedDrives; }
    void setSelectedDrives(QList<UIAvailableDrive> selected);
    // Given to every cell, the ones already there too.
    void setToggleDrive(DriveCellView::ToggleDrive toggleDrive) { m_toggleDrive = std::move(toggleDrive); }

    // The cells by drive id.
    QHash<qint64, DriveCellView *> cells() const;
    DriveCellView *cell(qint64 driveId) const { return m_rows.widget(driveId); }
    QScrollArea *scrollView() const { return m_scrollView; }

private:
    bool isSelected(qint64 driveId) const;

    MainWindowScreenServices m_services;
    std::shared_ptr<const PlatformFeatures> m_features;
    QScrollArea *m_scrollView;
    QWidget *m_drivesStackView;
    KeyedRowWidgets<UIAvailableDrive, qint64, DriveCellView> m_rows;
    QList<UIAvailableDrive> m_selectedDrives;
    DriveCellView::ToggleDrive m_toggleDrive;
};

} // namespace Lumora
