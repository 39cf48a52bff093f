#include "LumoraCore/ServerBridge/Jobs/DTOs/VersionInfoResponse.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

VersionInfo VersionInfoResponse::asVersionInfo() const
{
    return {channel, tag, buildVersion, downloadUrl, checksum, minOsVersion, minAppVersion};
}

VersionInfoResponse VersionInfoResponse::decode(const JsonReader &json)
{
    return {json.read<LMC::DistributionChannel>("channel"),
            json.read<Base64CodedString>("tag"),
            json.read<quint64>("buildVersion"),
            json.read<Base64CodedString>("downloadUrl"),
            json.read<Base64CodedString>("checksum"),
            json.read<Base64CodedString>("minOsVersion"),
            json.read<Base64CodedString>("minAppVersion")};
}

void VersionInfoResponse::encode(JsonWriter &json) const
{
    json.write("channel", channel);
    json.write<Base64CodedString>("tag", tag);
    json.write("buildVersion", buildVersion);
    json.write<Base64CodedString>("downloadUrl", downloadUrl);
    json.write<Base64CodedString>("checksum", checksum);
    json.write<Base64CodedString>("minOsVersion", minOsVersion);
    json.write<Base64CodedString>("minAppVersion", minAppVersion);
}

} // namespace Lumora
