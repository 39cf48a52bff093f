#pragma once

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// Payload of UTILITY_SHOW_NOTIFICATION: a text the engine wants shown as a user notification.
struct NotificationSignal {
    QString title;
    QString message;

    static NotificationSignal decode(const JsonReader &json)
    {
        return {json.read<Base64CodedString>("title"), json.read<Base64CodedString>("message")};
    }
    void encode(JsonWriter &json) const
    {
        json.write<Base64CodedString>("title", title);
        json.write<Base64CodedString>("message", message);
    }
};

} // namespace Lumora
