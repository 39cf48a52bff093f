#pragma once

#include <string>

namespace QuorvantixDI {

// The unqualified name a service is registered and resolved under. Every service type
// declares its own with QX_DI_TYPE_NAME, so identifiers never depend on compiler mangling.
template <class T>
struct TypeName;

template <class T>
concept Named = requires
{
    {
        TypeName<T>::name()
        } -> std::convertible_to<std::string>;
};

template <Named T>
std::string typeNameOf()
{
    return TypeName<T>::name();
}

} // namespace QuorvantixDI

// Declares the unqualified service name of a (non-template) type. Use at global scope.
#define QX_DI_TYPE_NAME(Type, Name)                                                                                    \
    template <>                                                                                                        \
    struct QuorvantixDI::TypeName<Type> {                                                                              \
        static std::string name() { return Name; }                                                                     \
    }

// Declares the name of a class template with one type argument: "Name<Argument>".
#define QX_DI_TEMPLATE_TYPE_NAME(Template, Name)                                                                       \
    template <class A>                                                                                                 \
    struct QuorvantixDI::TypeName<Template<A>> {                                                                       \
        static std::string name() { return std::string(Name) + "<" + TypeName<A>::name() + ">"; }                      \
    }
