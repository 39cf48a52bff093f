#pragma once

#include "Lumora/UI/PreferencesWindow/General/BetaOption.h"
#include "LumoraCoreUI/Widgets/Forms/OptionPicker.h"

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QPointer>

#include <functional>

class QPushButton;

namespace Lumora {

class PreferencesRepository;

// The beta-programme sheet: the channel is chosen here and written only on Confirm, after the
// sheet has closed; Cancel and Escape write nothing.
class DistributionChannelView final : public QDialog {
    Q_OBJECT

public:
    // recordConfirm records the usage event of every Confirm.
    DistributionChannelView(PreferencesRepository &repository, bool containsStaffUser, const LumoraLocalizable &texts,
                            std::function<void()> recordConfirm, QWidget *parent);

    BetaOption betaOption() const { return m_betaOption; }
    OptionPicker<BetaOption> *picker() const { return m_picker; }
    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *cancelButton() const { return m_cancel; }

    // Writes the channel that confirming `selected` asks for, if any; a failure has been logged
    // by the repository and is dropped here.
    static QCoro::Task<> updateDistributionChannel(QPointer<PreferencesRepository> repository, BetaOption selected);

private:
    void confirm();

    QPointer<PreferencesRepository> m_repository;
    std::function<void()> m_recordConfirm;
    BetaOption m_betaOption = BetaOption::doNotJoin;
    OptionPicker<BetaOption> *m_picker;
    QPushButton *m_confirm;
    QPushButton *m_cancel;
};

} // namespace Lumora
