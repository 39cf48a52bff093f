#pragma once

#include <optional>
#include <utility>

namespace Lumora {

// What an observer learns about one entity of the users tree: its current value, or that it
// is not (or no longer) in the tree.
template <class T>
class ObservationEvent {
public:
    static ObservationEvent update(T value) { return ObservationEvent(std::move(value)); }
    static ObservationEvent removed() { return ObservationEvent(std::nullopt); }
    static ObservationEvent of(std::optional<T> value) { return ObservationEvent(std::move(value)); }

    bool isUpdate() const { return m_value.has_value(); }
    bool isRemoved() const { return !m_value.has_value(); }
    // The entity of an update; none for removed.
    const std::optional<T> &value() const { return m_value; }

    bool operator==(const ObservationEvent &) const = default;

private:
    explicit ObservationEvent(std::optional<T> value) : m_value(std::move(value)) {}

    std::optional<T> m_value;
};

} // namespace Lumora
