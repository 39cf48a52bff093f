#pragma once

#include "Lumora/UI/MainWindow/Conflicts/ConflictCellView.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictVersionSelectorView.h"
#include "LumoraCore/SynchroErrors/SynchroError.h"
#include "LumoraCoreUI/Widgets/Lists/KeyedRowWidgets.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class ConflictsListViewModel;
class SheetSlot;

// The conflicts of the shown synchronisation, one row each, narrowed by a search text; it opens
// the version selector for one conflict or for all of them.
class ConflictsListView final : public QWidget {
    Q_OBJECT

public:
    ConflictsListView(QuorvantixDI::SimpleResolvable &container, QWidget *parent);

    ConflictsListViewModel *viewModel() const { return m_viewModel; }
    QLineEdit *searchField() const { return m_search; }
    QPushButton *startButton() const { return m_start; }
    QLabel *countLabel() const { return m_count; }
    // The row of an error shown now, or none.
    ConflictCellView *cell(qint64 errorId) const { return m_rows->widget(errorId); }
    int shownCount() const { return m_rows->count(); }
    // The selector shown now, or none.
    ConflictVersionSelectorView *versionSelector() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showRows();
    void showVersionSelector();

    QuorvantixDI::SimpleResolvable &m_container;
    LumoraLocalizable m_texts;
    ConflictsListViewModel *m_viewModel;
    QLabel *m_count;
    QLineEdit *m_search;
    QPushButton *m_start;
    std::unique_ptr<KeyedRowWidgets<SynchroError, qint64, ConflictCellView>> m_rows;
    SheetSlot *m_selector;
};

} // namespace Lumora
