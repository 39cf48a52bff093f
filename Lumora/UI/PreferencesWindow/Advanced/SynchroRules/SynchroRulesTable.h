#pragma once

#include <QTableView>

namespace Lumora {

// A rules table as the pages show it: the rows in the model's order, no sorting and no row
// selection (user tables select through their boxes), as tall as its rows so that the page
// scrolls rather than the table. A box or switch toggles with a click or the space bar.
class SynchroRulesTable final : public QTableView {
    Q_OBJECT

public:
    static constexpr int kSelectionColumnWidth = 24;

    SynchroRulesTable(QAbstractItemModel *model, QWidget *parent);

    // The selection column is 24 wide; `stretched` fills what is left; the others fit their
    // contents.
    void setColumnRoles(int selectionColumn, int stretchedColumn);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void fitToRows();
};

} // namespace Lumora
