/*
 * Parses the Info JSON into a variant map, which string() then searches; main() reads the resource
 * and the environment again at each call.
 */
#include "LumoraCore/Constants/BundleInfo.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace Lumora {

namespace {
constexpr const char *kInfoResource = ":/LumoraCore/Info.json";
}

BundleInfo::BundleInfo(QVariantMap values) : m_values(std::move(values))
{
}

BundleInfo BundleInfo::main()
{
    QVariantMap values;
    QFile resource(QString::fromLatin1(kInfoResource));
    // A resource that cannot be opened or parsed leaves the map empty, so look-ups find nothing
    // rather than fail.
    if (resource.open(QIODevice::ReadOnly))
        values = QJsonDocument::fromJson(resource.readAll()).object().toVariantMap();
    const QString agentName = qEnvironmentVariable(kLoginItemAgentMachNameEnvironment);
    // Has to come after the resource, whose assignment replaces the whole map. An empty variable
    // counts as unset.
    if (!agentName.isEmpty())
        values.insert(QString::fromLatin1(kLoginItemAgentMachNameKey), agentName);
    return BundleInfo(std::move(values));
}

std::optional<QString> BundleInfo::string(const QString &key) const
{
    const auto found = m_values.constFind(key);
    // No conversion is tried: a JSON number 3 gives nothing, not "3".
    if (found == m_values.constEnd() || found->typeId() != QMetaType::QString)
        return std::nullopt;
    return found->toString();
}

} // namespace Lumora
