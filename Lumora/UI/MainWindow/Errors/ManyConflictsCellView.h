#pragma once

#include "Lumora/UI/MainWindow/Shared/Errors/ErrorCellView.h"
#include "LumoraCore/SynchroErrors/SynchroError.h"

#include <QList>

namespace Lumora {

class SynchroErrorRepairing;
struct ErrorCellServices;

// One cell for a group of version conflicts: their number, and a button that records its event
// and hands every conflict, in order, to the manager.
class ManyConflictsCellView : public QWidget {
    Q_OBJECT

public:
    ManyConflictsCellView(QList<SynchroError> errors, SynchroErrorRepairing &manager, const ErrorCellServices &services,
                          QWidget *parent);

    ErrorCellView *cell() const { return m_cell; }

private:
    ErrorCellView *m_cell;
};

} // namespace Lumora
