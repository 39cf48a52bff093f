#include "Lumora/Routers/SynchroRulesItem.h"

namespace Lumora {

QString rawValue(SynchroRulesItem item)
{
    switch (item) {
    case SynchroRulesItem::files:
        return QStringLiteral("files");
    case SynchroRulesItem::apps:
        return QStringLiteral("apps");
    }
    Q_UNREACHABLE();
}

} // namespace Lumora
