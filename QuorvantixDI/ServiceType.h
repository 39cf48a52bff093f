#pragma once

#include "QuorvantixDI/TypeName.h"

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace QuorvantixDI {

using FactoryParameters = std::optional<std::map<std::string, std::any>>;

// A service type as the container sees it: its unqualified name and the handle type
// (std::shared_ptr<T>) an instance of it is held as.
struct ServiceType {
    std::string name;
    std::type_index handle;

    template <Named T>
    static ServiceType of()
    {
        return {typeNameOf<T>(), std::type_index(typeid(std::shared_ptr<T>))};
    }
};

// A built instance, type-erased, with a text for diagnostics.
struct BuiltInstance {
    std::any value;
    std::string description;

    template <Named T>
    static BuiltInstance of(std::shared_ptr<T> instance)
    {
        auto description = "<" + typeNameOf<T>() + ": " + addressText(instance.get()) + ">";
        return {std::any(std::move(instance)), std::move(description)};
    }

    static std::string addressText(const void *address);
};

std::string describe(const std::optional<std::string> &text);
std::string describe(const FactoryParameters &parameters);

} // namespace QuorvantixDI
