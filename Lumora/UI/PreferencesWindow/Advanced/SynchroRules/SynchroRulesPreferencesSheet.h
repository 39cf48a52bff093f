#pragma once

#include "Lumora/Routers/SynchroRulesItem.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LoadingButton;
class SynchroRulesPreferencesDetailViewModel;

// The sheet adding one rule of the page's kind: a pattern with its notification flag, or an
// offered application (the first preselected, its name filling the name field) with a name the
// user may edit. Adding closes the sheet once the engine has taken the rule; a refusal keeps the
// sheet with the rule and says so. A rule longer than a rule may be is refused as it is typed or
// pasted, never cut. Cancel and Escape close it at once and leave a save under way to finish. It goes over the
// preferences window, but its page may be replaced while it shows: it keeps the page's view
// model by a guarded pointer and does nothing once that has gone.
class SynchroRulesPreferencesSheet final : public QDialog {
    Q_OBJECT

public:
    // The longest rule taken; the field holds one character more, so a longer paste shows as
    // too long instead of being cut to a rule nobody typed.
    static constexpr int kMaxRuleLength = 32767;

    SynchroRulesPreferencesSheet(QuorvantixDI::SimpleResolvable &container,
                                 SynchroRulesPreferencesDetailViewModel &viewModel, QWidget *asking);

    // Nothing is trimmed: a pattern of spaces is a pattern.
    bool canAddRule() const;
    bool isCreatingExclusion() const { return m_isCreatingExclusion; }

    QComboBox *appPicker() const { return m_appPicker; }
    QLineEdit *input() const { return m_input; }
    QCheckBox *notifyToggle() const { return m_notify; }
    LoadingButton *addButton() const { return m_addButton; }
    // Says why the rule cannot be added (too long) or was not (refused); hidden otherwise.
    QLabel *problemLabel() const { return m_problem; }

private:
    static QCoro::Task<> save(QPointer<SynchroRulesPreferencesSheet> sheet,
                              QPointer<SynchroRulesPreferencesDetailViewModel> model);
    void selectApp(const QString &appId);
    void refresh();

    QPointer<SynchroRulesPreferencesDetailViewModel> m_viewModel;
    SynchroRulesItem m_item;
    LumoraLocalizable m_texts;
    bool m_isCreatingExclusion = false;
    QComboBox *m_appPicker = nullptr;
    QLineEdit *m_input;
    QCheckBox *m_notify = nullptr;
    QLabel *m_problem;
    bool m_wasRefused = false;
    LoadingButton *m_addButton;
};

} // namespace Lumora
