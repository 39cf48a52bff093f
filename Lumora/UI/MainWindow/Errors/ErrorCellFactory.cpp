#include "Lumora/UI/MainWindow/Errors/ErrorCellFactory.h"

#include "Lumora/UI/MainWindow/Errors/CopyablePathErrorCellView.h"
#include "Lumora/UI/MainWindow/Errors/ErrorKindPresentation.h"
#include "Lumora/UI/MainWindow/Errors/SynchroRootErrorCellView.h"
#include "Lumora/UI/MainWindow/Errors/UnknownErrorCellView.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

namespace {
ErrorCellView::Action errorCellAction(const ErrorCellButton &button, const QString &title, const SynchroError &error,
                                      SynchroErrorRepairing &manager, std::shared_ptr<MatomoUtils> matomo)
{
    const QString event = button.event ? QString::fromLatin1(button.event) : QString();
    return {title, [event, repair = button.repair, error, manager = &manager, matomo = std::move(matomo)] {
                // Recorded even when the repair then fails.
                if (!event.isEmpty())
                    matomo->track(MatomoUtils::EventCategory::errors(), MatomoUtils::UserAction::click, event);
                return perform(repair, error, *manager);
            }};
}
} // namespace

QString ErrorCellFactory::nodeLabel(const SynchroError &error, const LumoraLocalizable &texts)
{
    if (!error.metadata.nodeType)
        return {};
    return *error.metadata.nodeType == NodeType::directory ? texts.labelFolderLowerCase() : texts.labelFileLowerCase();
}

QWidget *ErrorCellFactory::make(const SynchroError &error, bool isAdmin, SynchroErrorRepairing &manager,
                                QWidget *parent) const
{
    const QString cellName = QStringLiteral("ErrorCellView_%1").arg(error.id());
    const std::optional<ErrorKindPresentation> presentation = ErrorKindPresentation::of(error.kind, isAdmin);
    if (!presentation) {
        auto *cell = new UnknownErrorCellView(error, manager, m_services, parent);
        cell->setObjectName(QStringLiteral("UnknownErrorCellView_%1").arg(error.id()));
        cell->cell()->setObjectName(cellName);
        return cell;
    }
    const LocalizedTextLookup &lookup = *m_services.lookup;
    const QString label = nodeLabel(error, LumoraLocalizable(lookup));
    const QString title = presentation->title.text(label, lookup);
    const QString description = presentation->description.text(label, lookup);
    std::optional<ErrorCellView::Action> action;
    if (presentation->button)
        action = errorCellAction(*presentation->button, presentation->button->title.text(label, lookup), error, manager,
                                 m_services.matomo);
    const auto pathInfo = ErrorCellView::PathInfo::fromMetadata(error.metadata);

    switch (presentation->shape) {
    case ErrorKindPresentation::Shape::copyablePath: {
        auto *cell = new CopyablePathErrorCellView(title, description, pathInfo, error.metadata.destinationPath,
                                                   std::move(action), m_services, parent);
        cell->setObjectName(QStringLiteral("CopyablePathErrorCellView_%1").arg(error.id()));
        cell->cell()->setObjectName(cellName);
        return cell;
    }
    case ErrorKindPresentation::Shape::synchroRoot: {
        auto *cell = new SynchroRootErrorCellView(error, title, description, std::move(action), m_services, parent);
        cell->setObjectName(QStringLiteral("SynchroRootErrorCellView_%1").arg(error.id()));
        cell->cell()->setObjectName(cellName);
        return cell;
    }
    case ErrorKindPresentation::Shape::plain:
        break;
    }
    auto *cell = new ErrorCellView(title, description, pathInfo, std::move(action), m_services.clock, parent);
    cell->setObjectName(cellName);
    return cell;
}

} // namespace Lumora
