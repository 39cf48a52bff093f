#pragma once

#include <QMetaType>
#include <QString>

#include <type_traits>

namespace Platform {

// How a key is kept in the settings file.
enum class SettingsStorage {
    // Written by this program, with the type tag UserDefaults adds.
    Typed,
    // Put into the file by hand (hosts, addresses): plain text, read as it stands. A value written
    // through the settings service carries a tag and reads back as well.
    Configuration,
};

// One entry of the settings table: the key's name in the file, its type and the value read when
// nothing (of that type) is stored.
template <typename T>
struct SettingsKey {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, qint64> || std::is_same_v<T, QString>,
                  "settings hold Booleans, integers or texts");

    const char *name;
    T defaultValue;
    SettingsStorage storage = SettingsStorage::Typed;

    QString key() const { return QString::fromLatin1(name); }
    static QMetaType type() { return QMetaType::fromType<T>(); }
};

} // namespace Platform
