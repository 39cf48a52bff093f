#pragma once

#include <QWidget>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class ContentUnavailableView;
class ErrorsHeaderView;
class ErrorsListView;
class ErrorsViewModel;
class CurrentSynchroProviding;
class ScrollingForm;

// The errors of the synchronisation the main window shows: a header with their number and
// Refresh over the list grouped by category; without errors, an empty state whose "View
// activities" goes back to the activities. Header and list are made anew each time errors come
// back after the empty state.
class ErrorsView final : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kEmptyImageMaxWidth = 200;

    ErrorsView(CurrentSynchroProviding &currentSynchro, QuorvantixDI::SimpleResolvable &container, QWidget *parent);
    ~ErrorsView() override;

    ErrorsViewModel *viewModel() const { return m_model; }
    ErrorsHeaderView *header() const { return m_header; }
    ErrorsListView *list() const { return m_list; }
    ContentUnavailableView *emptyState() const { return m_empty; }

private:
    void refresh();

    QuorvantixDI::SimpleResolvable &m_container;
    ErrorsViewModel *m_model;
    ScrollingForm *m_form;
    ContentUnavailableView *m_empty;
    ErrorsHeaderView *m_header = nullptr;
    ErrorsListView *m_list = nullptr;
};

} // namespace Lumora
