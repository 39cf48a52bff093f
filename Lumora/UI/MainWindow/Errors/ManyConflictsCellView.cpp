/*
 * Shows several version conflicts as a single cell whose button passes the whole group to the
 * manager in one call, so the user settles them together.
 */
#include "Lumora/UI/MainWindow/Errors/ManyConflictsCellView.h"

#include "Lumora/UI/MainWindow/Errors/ErrorCellFactory.h"
#include "Lumora/UI/MainWindow/Errors/ErrorCellServices.h"
#include "Lumora/UI/MainWindow/Errors/SynchroErrorRepairing.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QVBoxLayout>

namespace Lumora {

ManyConflictsCellView::ManyConflictsCellView(QList<SynchroError> errors, SynchroErrorRepairing &manager,
                                             const ErrorCellServices &services, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ManyConflictsCellView"));
    const LumoraLocalizable texts(*services.lookup);
    const auto count = errors.size();
    // The action captures its own copy of the list, so it does not depend on the constructor's
    // parameter after the constructor returns.
    m_cell =
        new ErrorCellView(texts.manyConflictErrorTitle(count), texts.manyConflictErrorDescription(), std::nullopt,
                          ErrorCellFactory::repairAction(texts.buttonManage(), "manageMultipleConflicts", manager,
                                                         [errors](SynchroErrorRepairing &repairing) -> QCoro::Task<> {
                                                             // The captured list lives in the lambda and not in
                                                             // the coroutine frame. It is read before any
                                                             // suspension, so it need not outlive one.
                                                             repairing.handleConflicts(errors);
                                                             co_return;
                                                         }),
                          services.clock, this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_cell);
}

} // namespace Lumora
