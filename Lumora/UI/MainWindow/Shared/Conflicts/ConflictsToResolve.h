#pragma once

#include "LumoraCore/SynchroErrors/SynchroError.h"

#include <QList>
#include <QString>

namespace Lumora {

// The conflicts the version selector walks through, in the order it shows them. A sheet item:
// two sets with the same paths in the same order are the same item.
struct ConflictsToResolve {
    QList<SynchroError> errors;

    // The errors' paths joined by a single comma, unescaped; empty for no errors.
    QString id() const;
};

} // namespace Lumora
