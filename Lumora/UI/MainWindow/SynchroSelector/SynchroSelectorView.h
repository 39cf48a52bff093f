#pragma once

#include <QComboBox>

namespace Lumora {

class SynchroSelectorViewModel;

// Picks the synchronisation the main window shows: one entry per synchronisation, named by
// its drive, the current one selected.
class SynchroSelectorView final : public QComboBox {
    Q_OBJECT

public:
    explicit SynchroSelectorView(SynchroSelectorViewModel &model, QWidget *parent = nullptr);

private:
    void reload();
    void showSelection();

    SynchroSelectorViewModel &m_model;
};

} // namespace Lumora
