/*
 * Mirrors the selector model in a combo box: new items rebuild the entries, while a new selection
 * moves just the current index. A pick by the user goes to the model, and the model's signals
 * bring any resulting change back here.
 */
#include "Lumora/UI/MainWindow/SynchroSelector/SynchroSelectorView.h"

#include "Lumora/UI/MainWindow/SynchroSelector/SynchroSelectorViewModel.h"

#include <QSignalBlocker>

namespace Lumora {

SynchroSelectorView::SynchroSelectorView(SynchroSelectorViewModel &model, QWidget *parent)
    : QComboBox(parent), m_model(model)
{
    setObjectName(QStringLiteral("SynchroSelectorView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&m_model, &SynchroSelectorViewModel::itemsChanged, this, &SynchroSelectorView::reload);
    connect(&m_model, &SynchroSelectorViewModel::selectedSynchroIdChanged, this, &SynchroSelectorView::showSelection);
    // activated is emitted for a pick by the user, not for setCurrentIndex, so following the model
    // is never mistaken for a pick.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < m_model.items().size())
            m_model.select(m_model.items().at(index).synchro);
    });
    reload();
}

void SynchroSelectorView::reload()
{
    const QSignalBlocker blocker(this);
    clear();
    for (const SynchroSelectorItem &item : m_model.items())
        addItem(item.driveName, item.synchro.dbId);
    // Nothing to pick: no empty box.
    setVisible(!m_model.items().isEmpty());
    showSelection();
}

void SynchroSelectorView::showSelection()
{
    const QSignalBlocker blocker(this);
    const std::optional<qint64> selected = m_model.selectedSynchroId();
    // An id that no entry carries gives -1 from findData, which leaves the box without a current
    // entry.
    setCurrentIndex(selected ? findData(*selected) : -1);
}

} // namespace Lumora
