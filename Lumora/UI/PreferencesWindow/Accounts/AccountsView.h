#pragma once

#include "Lumora/UI/PreferencesWindow/Accounts/AccountsPaneServices.h"
#include "Lumora/UI/PreferencesWindow/Accounts/UserSection.h"
#include "LumoraCore/Services/SyncCreation/SyncCreatorFactory.h"
#include "LumoraCoreUI/Widgets/Lists/KeyedRowWidgets.h"
#include "Platform/Reactive/Cancellable.h"

#include <QWidget>

#include <memory>

namespace Lumora {

class AccountsPreferencesAddAccountView;
class PreferencesViewModel;

// The Accounts pane: one section per signed-in user, in the view model's order, then the offer to
// connect another account; without users only the empty state. Sections are kept by user, so
// their open alerts and sign-outs survive list changes; the three lists the view model publishes
// for one change are shown in one pass. Each showing refreshes the users' available drives.
class AccountsView final : public QWidget {
    Q_OBJECT

public:
    // Creations go through fresh services over the container.
    AccountsView(PreferencesViewModel &viewModel, QuorvantixDI::SimpleResolvable &container, QWidget *parent);
    AccountsView(PreferencesViewModel &viewModel, QuorvantixDI::SimpleResolvable &container,
                 SyncCreatorFactory creatorFactory, QWidget *parent);
    ~AccountsView() override;

    AccountsPreferencesAddAccountView *addAccountView() const { return m_addAccountView; }
    // The section of that user, or none.
    UserSection *userSection(qint64 userDbId) const { return m_sections.widget(userDbId); }
    int userSectionCount() const { return m_sections.count(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void scheduleRelayout();
    void relayout();
    // Rows are made as users and drives arrive: Tab follows the page's order, not theirs.
    void updateTabOrder();

    PreferencesViewModel &m_viewModel;
    AccountsPaneServices m_services;
    AccountsPreferencesAddAccountView *m_addAccountView;
    KeyedRowWidgets<UserSectionContent, qint64, UserSection> m_sections;
    FormSection *m_connectSection;
    QWidget *m_connectButton;
    bool m_relayoutScheduled = false;
    Platform::CancellableBag m_subscriptions;
};

} // namespace Lumora
