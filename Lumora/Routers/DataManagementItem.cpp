#include "Lumora/Routers/DataManagementItem.h"

namespace Lumora {

QString rawValue(DataManagementItem item)
{
    switch (item) {
    case DataManagementItem::matomo:
        return QStringLiteral("matomo");
    case DataManagementItem::sentry:
        return QStringLiteral("sentry");
    }
    Q_UNREACHABLE();
}

} // namespace Lumora
