/*
 * Maps a release to and from JSON under the same seven keys, so a key changed on one side must
 * change on the other.
 */
#include "LumoraCore/Models/DTOs/VersionInfo.h"

namespace Lumora {

VersionInfo VersionInfo::decode(const JsonReader &json)
{
    // Filled by position: the last four values are all strings, so a swapped pair would compile
    // unnoticed.
    return {json.read<LMC::DistributionChannel>("channel"),
            json.read<QString>("tag"),
            json.read<quint64>("buildVersion"),
            json.read<QString>("downloadUrl"),
            json.read<QString>("checksum"),
            json.read<QString>("minOsVersion"),
            json.read<QString>("minAppVersion")};
}

void VersionInfo::encode(JsonWriter &json) const
{
    json.write("channel", channel);
    json.write("tag", tag);
    json.write("buildVersion", buildVersion);
    json.write("downloadUrl", downloadUrl);
    json.write("checksum", checksum);
    json.write("minOsVersion", minOsVersion);
    json.write("minAppVersion", minAppVersion);
}

} // namespace Lumora
