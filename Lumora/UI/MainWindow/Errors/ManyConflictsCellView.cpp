#include "Lumora/UI/MainWindow/Errors/ManyConflictsCellView.h"

#include "Lumora/UI/MainWindow/Errors/ErrorCellServices.h"
#include "Lumora/UI/MainWindow/Errors/SynchroErrorRepairing.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QVBoxLayout>

namespace Lumora {

namespace {
ErrorCellView::Action manyConflictsAction(QList<SynchroError> errors, SynchroErrorRepairing &manager,
                                          std::shared_ptr<MatomoUtils> matomo, const QString &title)
{
    return {title, [errors = std::move(errors), manager = &manager, matomo = std::move(matomo)]() -> QCoro::Task<> {
                matomo->track(MatomoUtils::EventCategory::errors(), MatomoUtils::UserAction::click,
                              QStringLiteral("manageMultipleConflicts"));
                manager->handleConflicts(errors);
                return []() -> QCoro::Task<> { co_return; }();
            }};
}
} // namespace

ManyConflictsCellView::ManyConflictsCellView(QList<SynchroError> errors, SynchroErrorRepairing &manager,
                                             const ErrorCellServices &services, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ManyConflictsCellView"));
    const LumoraLocalizable texts(*services.lookup);
    const auto count = errors.size();
    m_cell = new ErrorCellView(texts.manyConflictErrorTitle(count), texts.manyConflictErrorDescription(), std::nullopt,
                               manyConflictsAction(std::move(errors), manager, services.matomo, texts.buttonManage()),
                               services.clock, this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_cell);
}

} // namespace Lumora
