#pragma once

#include <QString>

namespace Lumora {

// One node (file or folder) of a drive, as the folder trees and the remote-folder picker show it.
struct NodeInfo {
    double modtime = 0;
    QString name;
    QString nodeId;
    QString parentNodeId;
    QString path;
    qint64 size = 0;
    bool accessDenied = false;
};

} // namespace Lumora
