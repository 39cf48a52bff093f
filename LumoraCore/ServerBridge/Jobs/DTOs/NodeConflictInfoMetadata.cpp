/*
 * Codes one side's conflict details to and from JSON and converts them to the model type.
 */
#include "LumoraCore/ServerBridge/Jobs/DTOs/NodeConflictInfoMetadata.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

NodeConflictInfoMetadata NodeConflictInfoMetadata::decode(const JsonReader &json)
{
    // fileSize and lastModificationDate are both qint64, so only the order of these reads keeps
    // them apart.
    return {json.read<Base64CodedString>("authorName"), json.read<qint64>("fileSize"),
            json.read<qint64>("lastModificationDate")};
}

void NodeConflictInfoMetadata::encode(JsonWriter &json) const
{
    json.write<Base64CodedString>("authorName", authorName);
    json.write("fileSize", fileSize);
    json.write("lastModificationDate", lastModificationDate);
}

NodeConflictInfo makeNodeConflictInfo(const NodeConflictInfoMetadata &metadata)
{
    // Parentheses allow the implicit conversion of the integer date to double, which braces would
    // reject as narrowing.
    return NodeConflictInfo(metadata.authorName, metadata.fileSize, metadata.lastModificationDate);
}

} // namespace Lumora
