#pragma once

#include "Platform/Settings/SettingsKey.h"
#include "QuorvantixDI/TypeName.h"

#include <QObject>
#include <QVariant>

namespace Platform {

// The program's settings, read and written by their typed keys (SettingsKeys). A value of another
// type than the key's, or none, reads as the key's default. Every write through this object
// emits changed with the key's name; readers that hold derived values listen to it.
class Settings : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    template <typename T>
    T value(const SettingsKey<T> &key) const
    {
        const QVariant stored = storedValue(key.key(), key.storage);
        return stored.metaType() == SettingsKey<T>::type() ? stored.value<T>() : key.defaultValue;
    }

    template <typename T>
    void setValue(const SettingsKey<T> &key, const std::type_identity_t<T> &value)
    {
        storeValue(key.key(), QVariant::fromValue(value));
    }

    // Forgets the stored value, so the key reads as its default again.
    template <typename T>
    void reset(const SettingsKey<T> &key)
    {
        storeValue(key.key(), QVariant());
    }

    // A host-name key: the configured text when it is a plain host name, else the key's default.
    QString hostName(const SettingsKey<QString> &key) const;

Q_SIGNALS:
    void changed(const QString &key);

protected:
    // What is stored under name, with its own type; invalid when nothing is.
    virtual QVariant storedValue(const QString &name, SettingsStorage storage) const = 0;
    // Stores value (Boolean, integer or text; invalid removes it), then emits changed.
    virtual void storeValue(const QString &name, const QVariant &value) = 0;
};

} // namespace Platform

QX_DI_TYPE_NAME(Platform::Settings, "Settings");
