#pragma once

#include "Lumora/UI/PreferencesWindow/General/BetaOption.h"
#include "LumoraCoreUI/Widgets/Forms/OptionPicker.h"

#include <QDialog>

#include <functional>

class QPushButton;

namespace Lumora {

// The beta-programme sheet: the channel is chosen here and handed to `onConfirm` on Confirm, as
// the sheet closes; Cancel and Escape hand nothing.
class DistributionChannelView final : public QDialog {
    Q_OBJECT

public:
    DistributionChannelView(BetaOption current, bool containsStaffUser, const LumoraLocalizable &texts,
                            std::function<void(BetaOption)> onConfirm, QWidget *parent);

    BetaOption betaOption() const { return m_betaOption; }
    OptionPicker<BetaOption> *picker() const { return m_picker; }
    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void confirm();

    std::function<void(BetaOption)> m_onConfirm;
    BetaOption m_betaOption = BetaOption::doNotJoin;
    OptionPicker<BetaOption> *m_picker;
    QPushButton *m_confirm;
    QPushButton *m_cancel;
};

} // namespace Lumora
