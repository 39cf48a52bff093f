#pragma once

#include "Lumora/UI/MainWindow/Activities/VisibleActivities.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroStatus.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Reactive/Cancellable.h"

#include <QWidget>

#include <memory>

class QComboBox;

namespace Lumora {

class NetworkObserver;
class RedactableLabel;

// The activity tab's header: a title that sums up the network and the synchronisation, and the
// picker of whose activity to list. While the synchronisation is being paused or stopped the
// title is drawn as placeholder bars.
class ActivityHeaderView : public QWidget {
    Q_OBJECT

public:
    static constexpr char kLoadingPlaceholder[] = "Placeholder string for loading";

    ActivityHeaderView(std::unique_ptr<NetworkObserver> networkObserver, const LumoraLocalizable &texts,
                       QWidget *parent);
    ~ActivityHeaderView() override;

    void setState(VisibleActivities visibleActivities, UISynchroStatus synchroStatus, bool hasAnyActivity);

    // Offline first, then no activity, then the synchronisation's status.
    static QString title(bool isConnected, bool hasAnyActivity, UISynchroStatus synchroStatus,
                         const LumoraLocalizable &texts);
    static bool isLoading(UISynchroStatus synchroStatus);

    RedactableLabel *titleLabel() const { return m_title; }
    QComboBox *picker() const { return m_picker; }

Q_SIGNALS:
    void visibleActivitiesChosen(VisibleActivities choice);

private:
    void refreshTitle();

    LumoraLocalizable m_texts;
    std::unique_ptr<NetworkObserver> m_networkObserver;
    UISynchroStatus m_synchroStatus = UISynchroStatus::idle;
    bool m_hasAnyActivity = false;
    RedactableLabel *m_title;
    QComboBox *m_picker;
    Platform::Cancellable m_networkSubscription;
};

} // namespace Lumora
