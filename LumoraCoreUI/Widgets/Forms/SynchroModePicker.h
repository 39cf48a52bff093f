#pragma once

#include "LumoraCoreUI/DisplayValues/UISynchroMode.h"
#include "LumoraCoreUI/Widgets/Alerts/AlertBox.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QButtonGroup;
class QRadioButton;

namespace Lumora {

class PlatformFeatures;

// Where the user chooses how one synchronisation keeps its files. A change of the radio group
// takes effect only once confirmed in an alert; its one output is the confirmed mode, written
// into the host's binding. Each answer to the alert is signalled so that the host's view model
// records it: the picker itself records nothing.
class SynchroModePicker : public QWidget {
    Q_OBJECT

public:
    SynchroModePicker(int synchroDbId, Binding<UISynchroMode> synchroMode, bool isConverting,
                      const LumoraLocalizable &texts, std::shared_ptr<const PlatformFeatures> features,
                      QWidget *parent);

    // The host refreshed: when its binding's value changed, the radio group follows it without
    // an alert; an unchanged value leaves a choice awaiting confirmation on screen.
    void refresh();
    void setConverting(bool isConverting);

    UISynchroMode selectedMode() const { return m_selectedMode; }
    std::optional<UISynchroMode> modePendingConfirmation() const { return m_modePendingConfirmation; }
    AlertBox *confirmationAlert() const { return m_alert; }
    QRadioButton *radioButton(UISynchroMode mode) const;
    int synchroDbId() const { return m_synchroDbId; }

Q_SIGNALS:
    // The alert was answered for a switch to pending: confirmed, or cancelled however it closed.
    // Sent before a confirmed mode goes into the binding.
    void modeSwitchAnswered(Lumora::UISynchroMode pending, bool confirmed);

private:
    void selectionChanged(UISynchroMode mode);
    void setSelectedMode(UISynchroMode mode);
    void presentConfirmation(UISynchroMode pending);
    void cancel(UISynchroMode pending);
    void confirm(UISynchroMode pending);

    UISynchroMode m_selectedMode;
    std::optional<UISynchroMode> m_modePendingConfirmation;
    Binding<UISynchroMode> m_synchroMode;
    // The binding's value the radio group last followed.
    UISynchroMode m_boundMode;
    int m_synchroDbId;
    // A copy: it stays valid whatever becomes of the caller's.
    LumoraLocalizable m_texts;
    QButtonGroup *m_group;
    QPointer<AlertBox> m_alert;
};

} // namespace Lumora
