#pragma once

#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class ActivitiesTable;
class ActivitiesViewModel;
class ActivityHeaderView;
class ContentUnavailableView;
class LocalizedTextLookup;
class NetworkObserver;
class SynchroErrorsInformationBlockView;

// The activity tab: the header, the errors block while the synchronisation has errors, and the
// table of the chosen activity, or the empty state over it (the table stays laid out) when
// there is none. Everything comes from the observers; the pane sends no engine request.
class ActivitiesView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSpacing = AppPadding::padding32;
    static constexpr int kInset = AppPadding::padding24;
    static constexpr qreal kEmptyImageMaxWidth = 200;

    // Reachability from the system's network information.
    ActivitiesView(QuorvantixDI::SimpleResolvable &container, QWidget *parent);
    ActivitiesView(QuorvantixDI::SimpleResolvable &container, std::unique_ptr<NetworkObserver> networkObserver,
                   QWidget *parent);
    ~ActivitiesView() override;

    ActivitiesViewModel *viewModel() const { return m_model; }
    ActivityHeaderView *header() const { return m_header; }
    ActivitiesTable *table() const { return m_table; }
    ContentUnavailableView *emptyState() const { return m_empty; }
    SynchroErrorsInformationBlockView *errorsBlock() const { return m_errorsBlock; }

private:
    void refreshNodes();
    void refreshState();
    void updateErrorsBlock(qint64 errorCount);

    QuorvantixDI::SimpleResolvable &m_container;
    std::shared_ptr<const LocalizedTextLookup> m_lookup;
    LumoraLocalizable m_texts;
    ActivitiesViewModel *m_model;
    QVBoxLayout *m_layout;
    ActivityHeaderView *m_header;
    ActivitiesTable *m_table;
    ContentUnavailableView *m_empty;
    SynchroErrorsInformationBlockView *m_errorsBlock = nullptr;
    bool m_hasAnyActivity = false;
};

} // namespace Lumora
