#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>
#include <mutex>
#include <optional>

namespace Platform {

// The user-defaults store: a QSettings file that keeps the type each value was stored with.
// QSettings' INI format turns every value into text, so a stored string "2" would read back
// as a number; here each value is written with a type tag and read back as what it was.
// Safe to use from several threads.
class UserDefaults {
public:
    // The process's standard store, ~/.config/Lumora/Lumora.conf (XDG_CONFIG_HOME honoured).
    UserDefaults();
    // A store kept in the given file; tests use a temporary one.
    explicit UserDefaults(const QString &filePath);
    ~UserDefaults();

    UserDefaults(const UserDefaults &) = delete;
    UserDefaults &operator=(const UserDefaults &) = delete;

    QString filePath() const;

    // The stored value with its own type (bool, qint64, double, QString or QByteArray);
    // an invalid QVariant when nothing (readable) is stored under the key.
    QVariant object(const QString &key) const;

    std::optional<bool> boolValue(const QString &key) const;
    std::optional<qint64> integerValue(const QString &key) const;
    std::optional<QString> stringValue(const QString &key) const;
    // The stored integer; a Boolean counts as 0 or 1 and a double is truncated; 0 otherwise,
    // also for a double out of qint64's range or not finite.
    qint64 integer(const QString &key) const;
    // The text stored under the key as it stands, without a type tag read into it: what was put
    // into the file by hand. Nothing when the key holds no single text.
    std::optional<QString> plainText(const QString &key) const;

    // Each write reaches the file at once.
    void setBool(const QString &key, bool value);
    void setInteger(const QString &key, qint64 value);
    void setDouble(const QString &key, double value);
    void setString(const QString &key, const QString &value);
    void setData(const QString &key, const QByteArray &value);
    void removeObject(const QString &key);

private:
    void store(const QString &key, const QString &encoded);

    // Kept: the log service reads its switch and level here when it is built, on whichever thread logs first.
    mutable std::mutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace Platform

QX_DI_TYPE_NAME(Platform::UserDefaults, "UserDefaults");
