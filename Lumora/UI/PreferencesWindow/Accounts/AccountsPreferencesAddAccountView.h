#pragma once

#include "Lumora/UI/PreferencesWindow/Accounts/AccountsPaneServices.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"

namespace Lumora {

// The Accounts pane without any user: the placeholder avatar, an invitation and the button that
// opens the onboarding window (without a usage event).
class AccountsPreferencesAddAccountView final : public FormSection {
    Q_OBJECT

public:
    static constexpr int kSpacing = 8;

    AccountsPreferencesAddAccountView(const AccountsPaneServices &services, QWidget *parent);
};

} // namespace Lumora
