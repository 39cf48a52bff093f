/*
 * Puts the activity pane together and keeps its header, table, empty state and errors block in
 * step with the view model. A choice in the header goes to the model, whose nodesChanged signal
 * comes back to refreshNodes; that fills the table and then runs refreshState for the header and
 * errors block. A stateChanged signal runs refreshState alone. The two steps share
 * m_hasAnyActivity, which refreshNodes sets and refreshState passes on.
 */
#include "Lumora/UI/MainWindow/Activities/ActivitiesView.h"

#include "Lumora/UI/MainWindow/Activities/ActivitiesViewModel.h"
#include "Lumora/UI/MainWindow/Activities/ActivityHeaderView.h"
#include "Lumora/UI/MainWindow/Activities/Table/ActivitiesTable.h"
#include "Lumora/UI/MainWindow/Shared/Errors/SynchroErrorsInformationBlockView.h"
#include "LumoraCoreUI/Utils/NetworkObserver.h"
#include "LumoraCoreUI/Widgets/Content/ContentUnavailableView.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace Lumora {

ActivitiesView::ActivitiesView(QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : ActivitiesView(container, std::make_unique<NetworkObserver>(), parent)
{
}

// The initialisers lean on the members' declaration order: m_texts is built from m_lookup, and the
// header and empty state are built from m_texts. Moving m_texts below them in the class would hand
// them an object that is not yet constructed.
ActivitiesView::ActivitiesView(QuorvantixDI::SimpleResolvable &container,
                               std::unique_ptr<NetworkObserver> networkObserver, QWidget *parent)
    : QWidget(parent), m_container(container), m_lookup(container.resolve<LocalizedTextLookup>()), m_texts(*m_lookup),
      m_model(new ActivitiesViewModel(container, this)), m_layout(new QVBoxLayout(this)),
      m_header(new ActivityHeaderView(std::move(networkObserver), m_texts, this)),
      m_table(new ActivitiesTable(container, this)),
      m_empty(new ContentUnavailableView(LumoraResources::mountainsTreesSun().image(), kEmptyImageMaxWidth,
                                         m_texts.unavailableContentNoActivityTitle(),
                                         m_texts.unavailableContentNoActivityDescription(), std::nullopt, this))
{
    setObjectName(QStringLiteral("ActivitiesView"));
    m_empty->setObjectName(QStringLiteral("QXContentUnavailableView"));
    m_layout->setContentsMargins(kInset, kInset, kInset, kInset);
    m_layout->setSpacing(kSpacing);
    m_layout->addWidget(m_header);

    // The empty state lies over the table's place; the hidden table keeps that place.
    auto *content = new QGridLayout();
    content->setContentsMargins(0, 0, 0, 0);
    QSizePolicy kept = m_table->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    m_table->setSizePolicy(kept);
    content->addWidget(m_table, 0, 0);
    content->addWidget(m_empty, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
    m_layout->addLayout(content, 1);

    connect(m_header, &ActivityHeaderView::visibleActivitiesChosen, m_model,
            &ActivitiesViewModel::setVisibleActivities);
    connect(m_model, &ActivitiesViewModel::nodesChanged, this, &ActivitiesView::refreshNodes);
    connect(m_model, &ActivitiesViewModel::stateChanged, this, &ActivitiesView::refreshState);
    // Connecting replays no earlier signal, so the first fill is made by hand. Without it the
    // table and the empty state would lie over each other until the model next reported a change.
    refreshNodes();
}

ActivitiesView::~ActivitiesView() = default;

void ActivitiesView::refreshNodes()
{
    QList<UISynchroNodeContext> visible = m_model->visibleNodes();
    // Taken before the list is moved into the table, as its content cannot be relied on
    // afterwards.
    m_hasAnyActivity = !visible.isEmpty();
    m_table->setContexts(std::move(visible));
    m_table->setVisible(m_hasAnyActivity);
    m_empty->setVisible(!m_hasAnyActivity);
    // Must come after m_hasAnyActivity is set, because the header's title depends on it. When a
    // list goes from no rows to three, an earlier call would leave the no-activity title standing
    // until the next state change.
    refreshState();
}

void ActivitiesView::refreshState()
{
    const UISynchroState &state = m_model->synchroState();
    m_header->setState(m_model->visibleActivities(), state.status, m_hasAnyActivity);
    updateErrorsBlock(state.errorCount);
}

void ActivitiesView::updateErrorsBlock(qint64 errorCount)
{
    SynchroErrorsInformationBlockView::update(m_errorsBlock, errorCount, {m_layout, 1, false}, m_texts, m_container);
}

} // namespace Lumora
