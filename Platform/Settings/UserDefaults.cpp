/*
 * Keeps typed values in a QSettings file as tagged text, so that a value's type survives a format
 * that stores plain text. The setters put a tag in front and write through store; the typed
 * readers go through object, which decodes the text, and then check the type they got. One mutex
 * is held around each read, write and removal of a key.
 */
#include "Platform/Settings/UserDefaults.h"

#include <cmath>

namespace Platform {

namespace {

// Stored text is "<tag>:<payload>"; the tag names the value's type.
constexpr QLatin1StringView kBoolTag("bool:");
constexpr QLatin1StringView kIntegerTag("int:");
constexpr QLatin1StringView kDoubleTag("double:");
constexpr QLatin1StringView kStringTag("string:");
constexpr QLatin1StringView kDataTag("data:");

// Turns tagged text back into a typed QVariant; an unknown tag or a malformed payload gives an
// invalid one, which the readers treat as nothing stored.
QVariant decode(const QString &stored)
{
    // Only the first tag is cut off, so a text that itself looks tagged survives: "string:int:5"
    // gives the text "int:5".
    if (stored.startsWith(kStringTag))
        return stored.mid(kStringTag.size());
    if (stored.startsWith(kBoolTag)) {
        const auto payload = QStringView(stored).mid(kBoolTag.size());
        if (payload == u"true")
            return true;
        if (payload == u"false")
            return false;
        // Just the two exact words count; "bool:1" reads as nothing.
        return {};
    }
    if (stored.startsWith(kIntegerTag)) {
        bool ok = false;
        const qint64 value = QStringView(stored).mid(kIntegerTag.size()).toLongLong(&ok);
        // Without the check, "int:12x" or a number too large for qint64 would read as a stored 0.
        return ok ? QVariant(value) : QVariant();
    }
    if (stored.startsWith(kDoubleTag)) {
        bool ok = false;
        const double value = QStringView(stored).mid(kDoubleTag.size()).toDouble(&ok);
        return ok ? QVariant(value) : QVariant();
    }
    if (stored.startsWith(kDataTag)) {
        // One invalid character rejects the whole payload instead of yielding partly decoded
        // bytes.
        auto decoded = QByteArray::fromBase64Encoding(QStringView(stored).mid(kDataTag.size()).toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
        return decoded ? QVariant(*decoded) : QVariant();
    }
    return {};
}

} // namespace

// The native format of a Unix user scope is the INI file ~/.config/Lumora/Lumora.conf, the file the
// hand-written configuration (hosts, error-reporting address) lives in too; IniFormat would name it
// Lumora.ini.
UserDefaults::UserDefaults()
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumora"),
                                             QStringLiteral("Lumora")))
{
}

UserDefaults::UserDefaults(const QString &filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

UserDefaults::~UserDefaults() = default;

QString UserDefaults::filePath() const
{
    return m_settings->fileName();
}

QVariant UserDefaults::object(const QString &key) const
{
    // Locked here and not in the typed readers, which all call this method and work on the
    // returned copy.
    std::lock_guard lock(m_mutex);
    const QVariant stored = m_settings->value(key);
    if (stored.typeId() != QMetaType::QString)
        return {};
    return decode(stored.toString());
}

std::optional<bool> UserDefaults::boolValue(const QString &key) const
{
    const QVariant value = object(key);
    if (value.typeId() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}

std::optional<qint64> UserDefaults::integerValue(const QString &key) const
{
    // Strict, unlike integer(): a stored "bool:true" gives nullopt here but 1 there.
    const QVariant value = object(key);
    if (value.typeId() != QMetaType::LongLong)
        return std::nullopt;
    return value.toLongLong();
}

std::optional<QString> UserDefaults::stringValue(const QString &key) const
{
    const QVariant value = object(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

qint64 UserDefaults::integer(const QString &key) const
{
    const QVariant value = object(key);
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::Double: {
        // Truncated toward zero; a value no qint64 holds (1e300, infinity, NaN) is as good as
        // none, as converting it would be undefined. 2^63 is exact as a double, 2^63 - 1 is not.
        const double number = std::trunc(value.toDouble());
        constexpr double kBound = 9223372036854775808.0;
        // Phrased as a negation so that NaN, which fails both comparisons, returns 0 as well. The
        // lower bound is included because -2^63 fits a qint64.
        if (!(number >= -kBound && number < kBound))
            return 0;
        return static_cast<qint64>(number);
    }
    default:
        return 0;
    }
}

// Skips decoding, so hand-written text needs no tag, while a value saved by setString comes back
// with its tag still on, as in "string:abc".
std::optional<QString> UserDefaults::plainText(const QString &key) const
{
    std::lock_guard lock(m_mutex);
    const QVariant stored = m_settings->value(key);
    // A missing key ends here, and so does an unquoted hand-written line with a comma, which
    // QSettings reads as a string list.
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    return stored.toString();
}

void UserDefaults::setBool(const QString &key, bool value)
{
    store(key, kBoolTag + (value ? QStringLiteral("true") : QStringLiteral("false")));
}

void UserDefaults::setInteger(const QString &key, qint64 value)
{
    store(key, kIntegerTag + QString::number(value));
}

void UserDefaults::setDouble(const QString &key, double value)
{
    // Seventeen significant digits are enough for any finite double to read back exactly; 0.1 is
    // stored as "double:0.10000000000000001".
    store(key, kDoubleTag + QString::number(value, 'g', 17));
}

void UserDefaults::setString(const QString &key, const QString &value)
{
    store(key, kStringTag + value);
}

void UserDefaults::setData(const QString &key, const QByteArray &value)
{
    // Base64 keeps arbitrary bytes, zeros included, intact within a text value.
    store(key, kDataTag + QString::fromLatin1(value.toBase64()));
}

void UserDefaults::removeObject(const QString &key)
{
    std::lock_guard lock(m_mutex);
    m_settings->remove(key);
    m_settings->sync();
}

void UserDefaults::store(const QString &key, const QString &encoded)
{
    std::lock_guard lock(m_mutex);
    m_settings->setValue(key, encoded);
    // Writes the change to the file at once instead of leaving it to QSettings' delayed write, and
    // also takes in changes other programs made to the file.
    m_settings->sync();
}

} // namespace Platform
