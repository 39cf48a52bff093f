#pragma once

#include "Lumora/UI/MainWindow/Errors/ErrorCellServices.h"
#include "Lumora/UI/MainWindow/Shared/Errors/ErrorCellView.h"
#include "LumoraCore/SynchroErrors/SynchroError.h"

#include <functional>

namespace Lumora {

class LumoraLocalizable;
class SynchroErrorRepairing;

// Builds the cell of an error by its kind's presentation: the shape, the texts with the node
// label, and the button, which records its usage event first and then runs its repair on the
// manager. Errors no kind presents get the cell of technical details. Every cell's inner
// generic cell is named after the error ("ErrorCellView_<id>").
class ErrorCellFactory {
public:
    explicit ErrorCellFactory(ErrorCellServices services) : m_services(std::move(services)) {}

    QWidget *make(const SynchroError &error, bool isAdmin, SynchroErrorRepairing &manager, QWidget *parent) const;

    const ErrorCellServices &services() const { return m_services; }

    // "folder" for a directory, "file" for a file, empty without a node type.
    static QString nodeLabel(const SynchroError &error, const LumoraLocalizable &texts);

    // What a button asks of the list's manager.
    using Repair = std::function<QCoro::Task<>(SynchroErrorRepairing &)>;
    // Every error cell's button: it has the manager record its usage event first (none for null),
    // even when the repair then fails, then runs its repair on the manager. A click after the
    // manager has gone does nothing.
    static ErrorCellView::Action repairAction(const QString &title, const char *event, SynchroErrorRepairing &manager,
                                              Repair repair);

private:
    ErrorCellServices m_services;
};

} // namespace Lumora
