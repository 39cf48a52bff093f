/*
 * Reads and writes an exclusion rule as JSON under three keys, which both directions must share.
 */
#include "LumoraCore/Models/DTOs/ExclusionTemplateInfo.h"

namespace Lumora {

ExclusionTemplateInfo ExclusionTemplateInfo::decode(const JsonReader &json)
{
    // Filled by position: swapping the two booleans would still compile.
    return {json.read<QString>("template"), json.read<bool>("warning"), json.read<bool>("default")};
}

void ExclusionTemplateInfo::encode(JsonWriter &json) const
{
    json.write("template", template_);
    json.write("warning", warning);
    json.write("default", default_);
}

} // namespace Lumora
