/*
 * Serves typed settings out of a shared UserDefaults store. A read tries the tagged value first
 * and, unless the key is strictly typed, falls back to the raw text with its outer blanks trimmed;
 * a write picks the setter by the variant's type and then announces the key.
 */
#include "Platform/Settings/UserDefaultsSettings.h"

#include "Platform/Settings/UserDefaults.h"

namespace Platform {

UserDefaultsSettings::UserDefaultsSettings(std::shared_ptr<UserDefaults> defaults, QObject *parent)
    : Settings(parent), m_defaults(std::move(defaults))
{
}

QVariant UserDefaultsSettings::storedValue(const QString &name, SettingsStorage storage) const
{
    const QVariant typed = m_defaults->object(name);
    if (typed.isValid() || storage == SettingsStorage::Typed)
        return typed;
    if (const std::optional<QString> text = m_defaults->plainText(name))
        return text->trimmed();
    return {};
}

void UserDefaultsSettings::storeValue(const QString &name, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        m_defaults->setBool(name, value.toBool());
        break;
    case QMetaType::LongLong:
        m_defaults->setInteger(name, value.toLongLong());
        break;
    case QMetaType::QString:
        m_defaults->setString(name, value.toString());
        break;
    // An invalid variant clears the key, and so does any type not listed above, int and double
    // among them.
    default:
        m_defaults->removeObject(name);
        break;
    }
    Q_EMIT changed(name);
}

} // namespace Platform
