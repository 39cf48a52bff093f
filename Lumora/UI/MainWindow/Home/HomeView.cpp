/*
 * Assembles the home page from a greeting, optional errors and welcome blocks, and a row of two
 * cards. Changes in the current synchronisation, in its observed state and in the network all lead
 * to refresh, which reads every source anew and pushes the result into the children. No
 * notification carries data of its own here, so their order doesn't matter. The two blocks exist
 * only while needed, while the greeting and the cards live as long as the page.
 */
#include "Lumora/UI/MainWindow/Home/HomeView.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"

#include "Lumora/Observers/ObservedUISynchroState.h"
#include "Lumora/UI/MainWindow/Home/DriveWebShortcutsView.h"
#include "Lumora/UI/MainWindow/Home/GreetingStatusView.h"
#include "Lumora/UI/MainWindow/Home/SynchroStatusView.h"
#include "Lumora/UI/MainWindow/ScreenServices/CurrentSynchroProviding.h"
#include "Lumora/UI/MainWindow/ScreenServices/WelcomeFlagProviding.h"
#include "Lumora/UI/MainWindow/Shared/Errors/SynchroErrorsInformationBlockView.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Constants/URLConstants.h"
#include "LumoraCoreUI/Utils/NetworkObserver.h"
#include "LumoraCoreUI/Widgets/Content/InformationBlockView.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "Platform/Workspace/URLOpening.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Lumora {

namespace {
constexpr int kGreetingBottomPadding = AppPadding::padding8;
} // namespace

HomeView::HomeView(CurrentSynchroProviding &currentSynchro, WelcomeFlagProviding &welcome,
                   QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : HomeView(currentSynchro, welcome, std::make_unique<NetworkObserver>(), container, parent)
{
}

// m_texts is built from the lookup that m_lookup holds, so m_lookup has to be initialised first.
// Members are initialised in the order of their declaration, not of this list, which matters when
// fields are moved.
HomeView::HomeView(CurrentSynchroProviding &currentSynchro, WelcomeFlagProviding &welcome,
                   std::unique_ptr<NetworkObserver> networkObserver, QuorvantixDI::SimpleResolvable &container,
                   QWidget *parent)
    : QWidget(parent), m_currentSynchro(currentSynchro), m_welcome(welcome), m_container(container),
      m_lookup(container.resolve<LocalizedTextLookup>()), m_texts(*m_lookup),
      m_networkObserver(std::move(networkObserver)),
      m_synchroState(new ObservedUISynchroState(*container.resolve<UISynchroStateObserving>(), this))
{
    setObjectName(QStringLiteral("HomeView"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
    m_layout->setSpacing(kSpacing);

    // Needs the network observer and the observed state, both set up by the initialisers. The
    // greeting and the status card share this one reading, so they start out in agreement.
    const HomeState initial = state();
    m_greeting = new GreetingStatusView(userName(), initial, m_texts, this);
    auto *greetingRow = new QVBoxLayout();
    greetingRow->setContentsMargins(0, 0, 0, kGreetingBottomPadding);
    greetingRow->addWidget(m_greeting);
    m_layout->addLayout(greetingRow);

    m_cards = new QHBoxLayout();
    m_cards->setSpacing(kSpacing);
    const auto synchro = m_currentSynchro.currentSynchro();
    m_statusCard = new SynchroStatusView(initial, synchro ? std::optional(synchro->dbId) : std::nullopt,
                                         m_currentSynchro.isCurrentSynchroConverting(), m_texts, container, this);
    m_shortcuts = new DriveWebShortcutsView(std::nullopt, m_currentSynchro.currentDrive(), m_texts, container, this);
    // The stretch factors of 2 and 1 match the two thirds and one third that updateCardWidths sets
    // as upper limits.
    m_cards->addWidget(m_statusCard, 2);
    m_cards->addWidget(m_shortcuts, 1);
    // The shortcuts keep their whole titles at the window's minimum size; the status card, whose
    // text wraps, gives up the room.
    m_shortcuts->setMinimumWidth(m_shortcuts->minimumSizeHint().width());
    m_layout->addLayout(m_cards, 1);

    // Connected only now that the greeting and the cards exist, since refresh uses them without a
    // null check.
    connect(&m_currentSynchro, &CurrentSynchroProviding::changed, this, &HomeView::refresh);
    connect(m_synchroState, &ObservedValueNotifier::changed, this, &HomeView::refresh);
    // Reports arrive on the GUI thread; each one redraws, like every other published change.
    m_networkSubscription =
        m_networkObserver->isConnectedPublisher().receiveOnMain().sink([this](const bool &) { refresh(); });
    // Completes the first display: the errors and welcome blocks have not been considered yet, and
    // the shortcuts were made without an avatar.
    refresh();
}

HomeView::~HomeView() = default;

HomeState HomeView::state() const
{
    return homeState(m_networkObserver->isConnected(), m_synchroState->value().status);
}

// Without a user the name is empty, and the greeting then leaves out the name's place.
QString HomeView::userName() const
{
    const auto user = m_currentSynchro.currentUser();
    return user ? user->firstName : QString();
}

// The gap is taken off first, then two thirds of the rest: a row 900 wider than the gap gives 600.
// Multiplying before dividing matters, because 2 / 3 alone is 0 in integers.
int HomeView::statusCardMaximumWidth(int rowWidth)
{
    return (rowWidth - kCardsGap) * 2 / 3;
}

// The remaining third, 300 in the same row. Both divisions round down, so for a row at least as
// wide as the gap the two cards and the gap never exceed it: 100 to share gives 66 and 33.
int HomeView::shortcutsMaximumWidth(int rowWidth)
{
    return (rowWidth - kCardsGap) / 3;
}

void HomeView::refresh()
{
    // Read once for the whole pass, so the greeting and the status card can't show different
    // states.
    const HomeState current = state();
    m_greeting->update(userName(), current);
    // Has to run before the welcome block's update, which looks at m_errorsBlock to choose its
    // place in the layout.
    updateErrorsBlock(m_synchroState->value().errorCount);
    updateWelcomeBlock(m_welcome.showOnboarding());
    const auto synchro = m_currentSynchro.currentSynchro();
    m_statusCard->update(current, synchro ? std::optional(synchro->dbId) : std::nullopt,
                         m_currentSynchro.isCurrentSynchroConverting());
    const auto user = m_currentSynchro.currentUser();
    const std::optional<QByteArray> avatarData = user ? user->avatarData : std::nullopt;
    // Refreshes come with each change of status, so the image is made again only when its bytes
    // differ from those last used. A change of user with other bytes, or to no user, is caught
    // here as well.
    if (avatarData != m_avatarData)
        refreshAvatar();
    m_shortcuts->update(m_avatar, m_currentSynchro.currentDrive());
}

// Keeps the bytes and the image made from them in step, which the comparison in refresh relies on.
// Without a user both are cleared.
void HomeView::refreshAvatar()
{
    const auto user = m_currentSynchro.currentUser();
    m_avatarData = user ? user->avatarData : std::nullopt;
    m_avatar = user ? user->nsAvatar() : std::nullopt;
}

void HomeView::updateErrorsBlock(qint64 errorCount)
{
    // Its texts line up with the welcome block's, which has an icon.
    SynchroErrorsInformationBlockView::update(m_errorsBlock, errorCount, {m_layout, 1, true}, m_texts, m_container);
}

void HomeView::updateWelcomeBlock(bool shown)
{
    // The pointer itself records whether the block is shown, so repeated refreshes with the same
    // flag neither add a second block nor rebuild the first.
    if (shown == (m_welcomeBlock != nullptr))
        return;
    if (!shown) {
        // The member is cleared before the widget goes, so a refresh that arrives before the
        // deferred deletion already sees no block.
        discard(std::exchange(m_welcomeBlock, nullptr));
        return;
    }
    // The opener and the hosts are resolved at the click, not when the block is made. Capturing
    // this is sound because the block is a child of the page.
    auto openFaq = [this] {
        m_container.resolve<Platform::URLOpening>()->open(URLConstants::faq(*m_container.resolve<ServiceHosts>()));
    };
    // It disappears only once the engine has stored the dismissal and the flag reads false again.
    m_welcomeBlock = new InformationBlockView(
        LumoraResources::lumoraFoldersStacked().image(), m_texts.onboardingV4Title(), m_texts.onboardingV4Subtitle(),
        InformationBlockButton{m_texts.onboardingV4Faq(), openFaq}, [this] { m_welcome.dismissOnboarding(); }, m_texts,
        this);
    m_welcomeBlock->setObjectName(QStringLiteral("welcomeBlock"));
    // The greeting is at 0 and the errors block, when there is one, at 1, so the welcome block
    // goes to 2 or 1 and ends up above the cards either way.
    m_layout->insertWidget(m_errorsBlock ? 2 : 1, m_welcomeBlock);
}

void HomeView::discard(QWidget *block)
{
    // Later: the block's own button may be the one whose click is being handled.
    if (!block)
        return;
    // Deletion waits for the event loop, so the block is hidden and taken out of the layout now;
    // otherwise it would still show and shift the positions used for later insertions.
    block->hide();
    m_layout->removeWidget(block);
    block->deleteLater();
}

void HomeView::updateCardWidths()
{
    // The layout has a margin of kSpacing on both sides, so the row is narrower than the page by
    // twice that.
    const int rowWidth = width() - 2 * kSpacing;
    m_statusCard->setMaximumWidth(statusCardMaximumWidth(rowWidth));
    m_shortcuts->setMaximumWidth(shortcutsMaximumWidth(rowWidth));
}

void HomeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateCardWidths();
}

void HomeView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, such as a minimised window being restored.
    // The page was not opened anew, so nothing is loaded again.
    if (event->spontaneous())
        return;
    // Makes the image again even when the bytes are unchanged, unlike refresh, and then has to
    // pass it to the shortcuts itself.
    refreshAvatar();
    m_shortcuts->update(m_avatar, m_currentSynchro.currentDrive());
    m_welcome.loadInfoThenShowOnboarding();
}

void HomeView::hideEvent(QHideEvent *event)
{
    // The counterpart of showEvent: leaving the page drops a load that is still pending, while
    // minimising the window lets it go on.
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        m_welcome.dropPendingLoadInfo();
}

} // namespace Lumora
