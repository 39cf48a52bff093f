#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace Lumora {

// The application's Info values: a compiled-in resource, with the agent's service name open to
// an environment override so tests and the demo can point the front end at their own agent.
class BundleInfo {
public:
    static constexpr const char *kBundleIdentifierKey = "BundleIdentifier";
    static constexpr const char *kBundleNameKey = "BundleName";
    static constexpr const char *kLoginItemAgentMachNameKey = "LoginItemAgentMachName";
    static constexpr const char *kShortVersionStringKey = "ShortVersionString";
    static constexpr const char *kBundleVersionKey = "BundleVersion";
    static constexpr const char *kLoginItemAgentMachNameEnvironment = "LUMORA_LOGIN_ITEM_AGENT_NAME";

    explicit BundleInfo(QVariantMap values = {});

    // The application's own values: the compiled-in resource, then the environment overrides.
    static BundleInfo main();

    // The value of key when it is present and text.
    std::optional<QString> string(const QString &key) const;

private:
    QVariantMap m_values;
};

} // namespace Lumora
