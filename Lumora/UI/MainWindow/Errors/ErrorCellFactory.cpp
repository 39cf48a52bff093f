/*
 * Turns an error into the widget that shows it. make() asks ErrorKindPresentation for the kind's
 * shape, texts and button, fills the texts with the node label and builds the cell that the shape
 * calls for. The button's repair is wrapped by repairAction(), so a later click records its event
 * and then reaches perform() with the manager. An error without a presentation becomes an
 * UnknownErrorCellView.
 */
#include "Lumora/UI/MainWindow/Errors/ErrorCellFactory.h"

#include "Lumora/UI/MainWindow/Errors/CopyablePathErrorCellView.h"
#include "Lumora/UI/MainWindow/Errors/ErrorKindPresentation.h"
#include "Lumora/UI/MainWindow/Errors/SynchroRootErrorCellView.h"
#include "Lumora/UI/MainWindow/Errors/UnknownErrorCellView.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QPointer>

namespace Lumora {

ErrorCellView::Action ErrorCellFactory::repairAction(const QString &title, const char *event,
                                                     SynchroErrorRepairing &manager, Repair repair)
{
    // The event is copied into a QString, where null becomes the empty string that means "record
    // nothing". The QPointer lets a click that comes after the manager's destruction end at once.
    return {title,
            [event = event ? QString::fromLatin1(event) : QString(), manager = QPointer(&manager),
             repair = std::move(repair)]() -> QCoro::Task<> {
                if (!manager)
                    co_return;
                if (!event.isEmpty())
                    manager->recordClick(event);
                // The captures are read before the first suspension only: the button, and this
                // function with it, may go while the repair runs.
                co_await repair(*manager);
            }};
}

QString ErrorCellFactory::nodeLabel(const SynchroError &error, const LumoraLocalizable &texts)
{
    if (!error.metadata.nodeType)
        return {};
    // A node type other than directory gets the file label.
    return *error.metadata.nodeType == NodeType::directory ? texts.labelFolderLowerCase() : texts.labelFileLowerCase();
}

QWidget *ErrorCellFactory::make(const SynchroError &error, bool isAdmin, SynchroErrorRepairing &manager,
                                QWidget *parent) const
{
    const QString cellName = QStringLiteral("ErrorCellView_%1").arg(error.id());
    const std::optional<ErrorKindPresentation> presentation = ErrorKindPresentation::of(error.kind, isAdmin);
    if (!presentation) {
        auto *cell = new UnknownErrorCellView(error, manager, m_services, parent);
        // For error id 7 the outer widget is UnknownErrorCellView_7 and the inner one
        // ErrorCellView_7, so the generic cell is found by the same name whatever the shape.
        cell->setObjectName(QStringLiteral("UnknownErrorCellView_%1").arg(error.id()));
        cell->cell()->setObjectName(cellName);
        return cell;
    }
    const LocalizedTextLookup &lookup = *m_services.lookup;
    const QString label = nodeLabel(error, LumoraLocalizable(lookup));
    const QString title = presentation->title.text(label, lookup);
    const QString description = presentation->description.text(label, lookup);
    std::optional<ErrorCellView::Action> action;
    if (const std::optional<ErrorCellButton> &button = presentation->button)
        action = repairAction(button->title.text(label, lookup), button->event, manager,
                              [repair = button->repair, error](SynchroErrorRepairing &repairing) {
                                  // perform() takes the error by value, so its coroutine holds a
                                  // copy of its own and does not depend on this lambda once it has
                                  // suspended.
                                  return perform(repair, error, repairing);
                              });
    const auto pathInfo = ErrorCellView::PathInfo::fromMetadata(error.metadata);

    // Each shape that takes the action returns right after, so action is moved from once at most.
    switch (presentation->shape) {
    case ErrorKindPresentation::Shape::copyablePath: {
        auto *cell = new CopyablePathErrorCellView(title, description, pathInfo, error.metadata.destinationPath,
                                                   std::move(action), m_services, parent);
        cell->setObjectName(QStringLiteral("CopyablePathErrorCellView_%1").arg(error.id()));
        cell->cell()->setObjectName(cellName);
        return cell;
    }
    case ErrorKindPresentation::Shape::synchroRoot: {
        // This shape receives the whole error in place of pathInfo.
        auto *cell = new SynchroRootErrorCellView(error, title, description, std::move(action), m_services, parent);
        cell->setObjectName(QStringLiteral("SynchroRootErrorCellView_%1").arg(error.id()));
        cell->cell()->setObjectName(cellName);
        return cell;
    }
    case ErrorKindPresentation::Shape::plain:
        break;
    }
    // There is no wrapper here: the plain cell is itself the generic cell and takes that name
    // directly.
    auto *cell = new ErrorCellView(title, description, pathInfo, std::move(action), m_services.clock, parent);
    cell->setObjectName(cellName);
    return cell;
}

} // namespace Lumora
