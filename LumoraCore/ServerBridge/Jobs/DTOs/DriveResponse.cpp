/*
 * Translates a drive description between JSON, its struct and the domain drive. One key table
 * serves decoding, encoding and lookup by text, so a key is spelled in a single place. The owner
 * ids that the JSON does not carry enter when the domain drive is built.
 */
#include "LumoraCore/ServerBridge/Jobs/DTOs/DriveResponse.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

#include <array>
#include <utility>

namespace Lumora {

namespace {

using Key = DriveResponse::CodingKey;

// Rows must stand in the order of the CodingKey enumerators, because keyText uses the enumerator's
// value as the index. A new field needs its row at the same position and a larger array size.
constexpr std::array<std::pair<Key, const char *>, 10> kKeys{{
    {Key::driveDbId, "dbId"},
    {Key::driveId, "id"},
    {Key::accountDbId, "accountDbId"},
    {Key::color, "color"},
    {Key::name, "name"},
    {Key::accessDenied, "accessDenied"},
    {Key::admin, "admin"},
    {Key::locked, "locked"},
    {Key::maintenance, "maintenance"},
    {Key::notifications, "notifications"},
}};

} // namespace

const char *DriveResponse::keyText(CodingKey key)
{
    // For example, driveId is the second enumerator, value 1, so row 1 gives "id". There is no
    // bounds check beyond the enumeration itself.
    return kKeys[static_cast<std::size_t>(key)].second;
}

std::optional<DriveResponse::CodingKey> DriveResponse::codingKey(QStringView text)
{
    // A linear, case-sensitive scan of the table's second column: "id" gives driveId, while
    // "driveId" matches no row and gives nothing.
    for (const auto &[key, keyText] : kKeys) {
        if (text == QLatin1String(keyText))
            return key;
    }
    return std::nullopt;
}

Drive DriveResponse::asDrive(qint32 accountId, qint32 userDbId,
                             const Platform::OrderedDictionary<qint32, Synchro> &synchros) const
{
    // Assigned by name rather than by position, so the domain type's field order does not matter
    // here; a field added to it keeps its default until it is set below.
    Drive drive;
    drive.driveDbId = driveDbId;
    drive.driveId = driveId;
    drive.accountDbId = accountDbId;
    drive.accountId = accountId;
    drive.userDbId = userDbId;
    drive.name = name;
    drive.color = color;
    drive.accessDenied = accessDenied;
    drive.admin = admin;
    drive.locked = locked;
    drive.maintenance = maintenance;
    drive.notifications = notifications;
    drive.synchros = synchros;
    return drive;
}

DriveResponse DriveResponse::decode(const JsonReader &json)
{
    // Positional again: five flags of the same type end the list, so their order must follow the
    // struct's declaration.
    return {json.read<qint32>(keyText(Key::driveDbId)),
            json.read<qint32>(keyText(Key::driveId)),
            json.read<qint32>(keyText(Key::accountDbId)),
            json.read<Base64CodedColor>(keyText(Key::color)),
            json.read<Base64CodedString>(keyText(Key::name)),
            json.read<bool>(keyText(Key::accessDenied)),
            json.read<bool>(keyText(Key::admin)),
            json.read<bool>(keyText(Key::locked)),
            json.read<bool>(keyText(Key::maintenance)),
            json.read<bool>(keyText(Key::notifications))};
}

void DriveResponse::encode(JsonWriter &json) const
{
    json.write(keyText(Key::driveDbId), driveDbId);
    json.write(keyText(Key::driveId), driveId);
    json.write(keyText(Key::accountDbId), accountDbId);
    json.write<Base64CodedColor>(keyText(Key::color), color);
    json.write<Base64CodedString>(keyText(Key::name), name);
    json.write(keyText(Key::accessDenied), accessDenied);
    json.write(keyText(Key::admin), admin);
    json.write(keyText(Key::locked), locked);
    json.write(keyText(Key::maintenance), maintenance);
    json.write(keyText(Key::notifications), notifications);
}

} // namespace Lumora
