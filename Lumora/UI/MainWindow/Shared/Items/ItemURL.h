#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace Lumora {

class NodeURLGenerator;

// An item's local URL: its relative path joined to its synchronisation's folder; none when the
// path would leave that folder. The one rule for every location the errors and conflicts pages
// show or open.
std::optional<QUrl> itemURL(const QString &path, const QString &synchroPath, const NodeURLGenerator &urls);

} // namespace Lumora
