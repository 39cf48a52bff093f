#pragma once

#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroSelectorItem.h"
#include "LumoraCoreUI/Widgets/Lists/KeyedRowWidgets.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace Lumora {

class LumoraLocalizable;
class SynchroSelectorViewModel;

// The selector's list of every synchronisation, the current one filled in the accent colour and
// those with errors marked. A pick goes to the model's owner, then `dismiss` closes the list;
// the highlight moves only once the owner sets the new current id. Rows are kept by id: a
// publication updates them in place, so the focused row keeps its focus.
class SynchroPickerListView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 260;

    SynchroPickerListView(SynchroSelectorViewModel &model, const LumoraLocalizable &texts,
                          std::function<void()> dismiss, QWidget *parent);

    // Gives the keyboard to the current row, else the first.
    void focusCurrentRow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One row of the list: an item and whether it is the current one.
    struct Row {
        SynchroSelectorItem item;
        bool isCurrent = false;
        friend bool operator==(const Row &, const Row &) = default;
    };

    void reload();
    QWidget *makeRow(const Row &row);

    SynchroSelectorViewModel &m_model;
    const LumoraLocalizable &m_texts;
    std::function<void()> m_dismiss;
    std::unique_ptr<KeyedRowWidgets<Row, qint64>> m_rows;
};

} // namespace Lumora
