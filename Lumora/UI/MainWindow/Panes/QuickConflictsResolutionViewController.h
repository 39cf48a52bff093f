/*
 * Titled host for resolving a given set of conflicts; the caller chooses them, as the constructor
 * takes a list and not the current selection.
 */
#pragma once

#include "LumoraCore/SynchroErrors/SynchroError.h"

#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"
#include <QList>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

struct MainPaneServices;

// Resolves the given version conflicts together.
class QuickConflictsResolutionViewController final : public TitledViewController {
    Q_OBJECT

public:
    QuickConflictsResolutionViewController(QuorvantixDI::SimpleResolvable &container, const QList<SynchroError> &errors,
                                           QWidget *parent = nullptr);

private:
    // Takes the finished view, so the error list is needed only by the public constructor.
    QuickConflictsResolutionViewController(const MainPaneServices &services, QWidget *contentView, QWidget *parent);
};

} // namespace Lumora
