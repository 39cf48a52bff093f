#pragma once

#include "Lumora/UI/MainWindow/Errors/ErrorCellFactory.h"
#include "LumoraCoreUI/Widgets/Lists/KeyedRowWidgets.h"

#include <QList>

class QBoxLayout;

namespace Lumora {

class SynchroErrorRepairing;

// An error as a list shows it: the cell depends on the error's values and on whether the user
// administers its drive.
struct ErrorCellRow {
    SynchroError error;
    bool isAdmin = false;

    friend bool operator==(const ErrorCellRow &lhs, const ErrorCellRow &rhs);
};

// An error list's cells in a box layout, kept by error id: a publication leaves the cells of
// unchanged errors untouched (their focus, hover and running action survive), rebuilds only the
// cell of an error whose values changed, inside the same row, and adds and removes the others.
class ErrorCellRows {
public:
    ErrorCellRows(QBoxLayout *layout, ErrorCellFactory factory, SynchroErrorRepairing &manager);

    void setRows(QList<ErrorCellRow> rows);
    // The cell shown for an error id, or none.
    QWidget *cell(qint64 errorId) const;

private:
    ErrorCellFactory m_factory;
    SynchroErrorRepairing &m_manager;
    KeyedRowWidgets<ErrorCellRow, qint64> m_rows;
};

} // namespace Lumora
