/*
 * Keeps the Accounts pane in step with the preferences view model: one section per user, or the
 * invitation when there are none. The three publishers only schedule a relayout, which reads the
 * lists afresh, updates the sections, switches between the invitation and the connect section, and
 * rebuilds the tab order. Showing the pane starts a data refresh, whose results come back through
 * the same publishers.
 */
#include "Lumora/UI/PreferencesWindow/Accounts/AccountsView.h"

#include "Lumora/UI/PreferencesWindow/Accounts/AccountsPreferencesAddAccountView.h"
#include "Lumora/UI/PreferencesWindow/Accounts/AccountsViewModel.h"
#include "Lumora/UI/PreferencesWindow/Data/PreferencesViewModel.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "Platform/Async/Spawn.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Lumora {

namespace {

AccountsPreferencesAddAccountView *addEmptyState(QVBoxLayout *column, const AccountsPaneServices &services)
{
    auto *view = new AccountsPreferencesAddAccountView(services, column->parentWidget());
    column->addWidget(view);
    return view;
}

// Works only for a section whose parent widget has the form's column as its layout; the cast is
// unchecked. addEmptyState ensures this by creating its view under the column's own parent.
QVBoxLayout *formColumn(QWidget *section)
{
    return static_cast<QVBoxLayout *>(section->parentWidget()->layout());
}

FormSection *addConnectSection(QVBoxLayout *column, const AccountsPaneServices &services)
{
    auto *section = new FormSection(column->parentWidget());
    section->setObjectName(QStringLiteral("connectAccountSection"));
    auto *button = new QPushButton(services.texts().buttonConnectAccount(), section);
    button->setObjectName(QStringLiteral("buttonConnectAccount"));
    button->setAccessibleName(button->text());
    button->setAutoDefault(false);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(button);
    section->rows()->addLayout(row);
    // Unlike the invitation's button, which calls openOnboardingWindow, this one goes through
    // connectAccount.
    QObject::connect(button, &QPushButton::clicked, section,
                     [viewModel = services.viewModel] { viewModel->connectAccount(); });
    column->addWidget(section);
    // Ends the column, taking the spare height so the sections stay at the top.
    column->addStretch(1);
    return section;
}

UserSectionContent sectionContent(const PreferencesViewModel &viewModel, const UIUser &user)
{
    return {user, viewModel.synchronizedDrive(user.dbId), viewModel.availableDrive(user.dbId)};
}

} // namespace

AccountsView::AccountsView(PreferencesViewModel &viewModel, QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : AccountsView(viewModel, container, defaultSyncCreatorFactory(&container), parent)
{
}

// The members build on one another: the services feed the empty state, whose parent gives the
// column for the user sections and the connect section, and the button is then looked up by the
// object name set in addConnectSection. Their declaration order must follow this chain, and a
// renamed button would leave m_connectButton null.
AccountsView::AccountsView(PreferencesViewModel &viewModel, QuorvantixDI::SimpleResolvable &container,
                           SyncCreatorFactory creatorFactory, QWidget *parent)
    : QWidget(parent), m_viewModel(viewModel), m_services{std::make_shared<const AccountsViewModel>(
                                                              container, std::move(creatorFactory)),
                                                          container.resolve<LocalizedTextLookup>(), &container},
      m_addAccountView(addEmptyState(addScrollingForm(this), m_services)),
      m_sections(
          formColumn(m_addAccountView), [](const UserSectionContent &content) { return content.user.dbId; },
          [this](const UserSectionContent &content) {
              return new UserSection(content, m_services, m_addAccountView->parentWidget());
          },
          [](UserSection &section, const UserSectionContent &content) { section.setContent(content); }),
      m_connectSection(addConnectSection(formColumn(m_addAccountView), m_services)),
      m_connectButton(m_connectSection->findChild<QPushButton *>(QStringLiteral("buttonConnectAccount")))
{
    setObjectName(QStringLiteral("AccountsView"));
    // A change publishes the three lists one after the other: shown once they all are.
    m_subscriptions.push_back(viewModel.usersPublisher().sink([this](const auto &) { scheduleRelayout(); }));
    m_subscriptions.push_back(viewModel.availableDrivePublisher().sink([this](const auto &) { scheduleRelayout(); }));
    m_subscriptions.push_back(
        viewModel.synchronizedDrivePublisher().sink([this](const auto &) { scheduleRelayout(); }));
    // Called directly, so the first content is in place without waiting for the event loop.
    relayout();
}

AccountsView::~AccountsView() = default;

void AccountsView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; only a show made by the application starts a refresh.
    if (!event->spontaneous())
        Platform::runDetached(m_viewModel.refreshData(), QStringLiteral("Accounts refresh"));
}

void AccountsView::scheduleRelayout()
{
    // Merges a burst into one pass: if three lists publish in a row, the first call queues the
    // relayout and the other two return here.
    if (m_relayoutScheduled)
        return;
    m_relayoutScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before relayout(), so a change published during it can queue another pass.
            m_relayoutScheduled = false;
            relayout();
        },
        Qt::QueuedConnection);
}

void AccountsView::relayout()
{
    QList<UserSectionContent> sections;
    for (const UIUser &user : m_viewModel.users())
        sections.append(sectionContent(m_viewModel, user));
    // Sections are matched by user.dbId: a user who stays keeps the same widget and gets
    // setContent.
    m_sections.setRows(sections);
    const bool empty = sections.isEmpty();
    m_addAccountView->setVisible(empty);
    m_connectSection->setVisible(!empty);
    // Comes after setRows, as the order is read from the sections that now exist.
    updateTabOrder();
}

void AccountsView::updateTabOrder()
{
    QList<QWidget *> order;
    for (int index = 0; index < m_sections.count(); ++index)
        order.append(m_sections.widgetAt(index)->tabOrder());
    order.append(m_connectButton);
    // Links neighbours pairwise: a, b, c gives (a, b) then (b, c). Without users the list holds
    // just the connect button and the loop does nothing.
    for (qsizetype index = 1; index < order.size(); ++index)
        QWidget::setTabOrder(order.at(index - 1), order.at(index));
}

} // namespace Lumora
