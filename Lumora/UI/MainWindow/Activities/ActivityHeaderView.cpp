/*
 * Draws the pane's title and picker from three inputs: the network observer, the synchronisation
 * status and whether there are rows to show. The last two arrive through setState and are kept, so
 * a network report can redo the title without asking the pane again. The picker only announces the
 * user's choice; the owner answers by calling setState.
 */
#include "Lumora/UI/MainWindow/Activities/ActivityHeaderView.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Utils/NetworkObserver.h"
#include "LumoraCoreUI/Widgets/Labels/RedactedPlaceholder.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace Lumora {

namespace {
constexpr int kHeaderSpacing = 8;
} // namespace

ActivityHeaderView::ActivityHeaderView(std::unique_ptr<NetworkObserver> networkObserver, const LumoraLocalizable &texts,
                                       QWidget *parent)
    : QWidget(parent), m_texts(texts), m_networkObserver(std::move(networkObserver)),
      m_title(new RedactableLabel(this)), m_picker(new QComboBox(this))
{
    setObjectName(QStringLiteral("ActivityHeaderView"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kHeaderSpacing);
    layout->setAlignment(Qt::AlignTop);

    m_title->setObjectName(QStringLiteral("title"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(Font::Tokens::title2());
    setForeground(m_title, ColorToken::textPrimary);
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(m_title, 1, Qt::AlignTop | Qt::AlignLeft);

    m_picker->setObjectName(QStringLiteral("accessibilityActivityTypePicker"));
    m_picker->setAccessibleName(m_texts.accessibilityActivityTypePicker());
    for (const VisibleActivities::Case choice : VisibleActivities::allCases) {
        const VisibleActivities activities(choice);
        m_picker->addItem(tintedIcon(activities.icon().image(), ColorToken::textPrimary), activities.title(m_texts),
                          activities.id());
    }
    // The case's number is used as the picker's index, here and in setState, while the activated
    // handler looks the index up in allCases. The enum's values must therefore match the positions
    // in allCases.
    m_picker->setCurrentIndex(int(VisibleActivities::allActivities));
    layout->addWidget(m_picker, 0, Qt::AlignTop);
    // Qt emits activated only for a user's choice, not for setCurrentIndex. The index that
    // setState writes is therefore not announced again as a new choice.
    connect(m_picker, &QComboBox::activated, this,
            [this](int index) { Q_EMIT visibleActivitiesChosen(VisibleActivities::allCases.at(std::size_t(index))); });

    // Every report redraws the title; reports arrive on the GUI thread.
    m_networkSubscription =
        m_networkObserver->isConnectedPublisher().receiveOnMain().sink([this](const bool &) { refreshTitle(); });
    // Gives the label a text before the first setState. With m_hasAnyActivity still false, that is
    // the offline or the no-activity title.
    refreshTitle();
}

// Defined here, where NetworkObserver is a complete type, as the unique_ptr needs that to delete
// it. The subscription is declared last and so is destroyed first, before the observer it listens
// to.
ActivityHeaderView::~ActivityHeaderView() = default;

void ActivityHeaderView::setState(VisibleActivities visibleActivities, UISynchroStatus synchroStatus,
                                  bool hasAnyActivity)
{
    if (m_picker->currentIndex() != int(VisibleActivities::Case(visibleActivities)))
        m_picker->setCurrentIndex(int(VisibleActivities::Case(visibleActivities)));
    m_synchroStatus = synchroStatus;
    m_hasAnyActivity = hasAnyActivity;
    refreshTitle();
}

void ActivityHeaderView::refreshTitle()
{
    m_title->setText(title(m_networkObserver->isConnected(), m_hasAnyActivity, m_synchroStatus, m_texts));
    m_title->setRedacted(isLoading(m_synchroStatus));
}

QString ActivityHeaderView::title(bool isConnected, bool hasAnyActivity, UISynchroStatus synchroStatus,
                                  const LumoraLocalizable &texts)
{
    // The order of the checks decides the title: offline with rows and a running synchronisation
    // still gives the offline title, and online without rows gives the no-activity title whatever
    // the status.
    if (!isConnected)
        return texts.activitiesTitleOffline();
    if (!hasAnyActivity)
        return texts.activitiesTitleNoActivity();
    switch (synchroStatus) {
    case UISynchroStatus::starting:
    case UISynchroStatus::running:
        return texts.activitiesTitleInProgress();
    case UISynchroStatus::idle:
        return texts.activitiesTitleIdle();
    // This text only gives the placeholder bars something to cover. The two statuses must stay the
    // same as those in isLoading, or the raw placeholder would be shown as a title.
    case UISynchroStatus::pauseAsked:
    case UISynchroStatus::stopAsked:
        return QString::fromLatin1(kLoadingPlaceholder);
    // Paused, stopped and error share the pause title returned after the switch. With no default
    // label, a compiler can warn when a new status is not handled.
    case UISynchroStatus::paused:
    case UISynchroStatus::stopped:
    case UISynchroStatus::error:
        break;
    }
    return texts.activitiesTitlePause();
}

bool ActivityHeaderView::isLoading(UISynchroStatus synchroStatus)
{
    return synchroStatus == UISynchroStatus::pauseAsked || synchroStatus == UISynchroStatus::stopAsked;
}

} // namespace Lumora
