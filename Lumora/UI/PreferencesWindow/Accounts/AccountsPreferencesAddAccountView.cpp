/*
 * Lays out one row, with an avatar, a stretching text and a button, and adds it to the section's
 * rows. Everything is built in the constructor and nothing is updated afterwards. The click goes
 * straight to the view model, without passing through this widget.
 */
#include "Lumora/UI/PreferencesWindow/Accounts/AccountsPreferencesAddAccountView.h"

#include "Lumora/UI/PreferencesWindow/Accounts/AccountsViewModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Images/AnonymousAvatarView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace Lumora {

AccountsPreferencesAddAccountView::AccountsPreferencesAddAccountView(const AccountsPaneServices &services,
                                                                     QWidget *parent)
    : FormSection(parent)
{
    setObjectName(QStringLiteral("AccountsPreferencesAddAccountView"));
    const LumoraLocalizable texts = services.texts();
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kSpacing);
    auto *avatar = new AnonymousAvatarView(this);
    avatar->setObjectName(QStringLiteral("anonymousAvatar"));
    row->addWidget(avatar, 0, Qt::AlignVCenter);
    auto *invitation = plainLabel(texts.noAccountConnected(), Font::Tokens::body(), this);
    invitation->setObjectName(QStringLiteral("noAccountConnected"));
    setForeground(invitation, ColorToken::textPrimary);
    // In a narrow window the invitation takes two lines rather than pushing the button out.
    invitation->setWordWrap(true);
    // The stretch of 1 gives the text all the spare width, which keeps the button at the far edge.
    row->addWidget(invitation, 1, Qt::AlignVCenter);
    auto *connectButton = new QPushButton(texts.buttonConnectAccount(), this);
    connectButton->setObjectName(QStringLiteral("buttonConnectAccount"));
    connectButton->setAccessibleName(connectButton->text());
    // Inside a dialog, an auto-default button could be pressed by Return from another field.
    connectButton->setAutoDefault(false);
    row->addWidget(connectButton, 0, Qt::AlignVCenter);
    rows()->addLayout(row);
    // Captures the shared pointer, not the services reference, which may not outlive the
    // constructor; the connection thus keeps the view model alive.
    connect(connectButton, &QPushButton::clicked, this,
            [viewModel = services.viewModel] { viewModel->openOnboardingWindow(); });
}

} // namespace Lumora
