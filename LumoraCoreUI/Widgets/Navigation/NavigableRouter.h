#pragma once

namespace Lumora {

// What a titled page needs of the router whose path it belongs to: whether a level can be
// removed with a page left, and removing levels.
class NavigableRouter {
public:
    virtual ~NavigableRouter() = default;

    // True while the current path holds more than one level.
    virtual bool hasDeepNavigated() const = 0;
    // Removes the last `count` levels when at least one level then remains; otherwise nothing.
    virtual void removeLast(int count) = 0;
};

} // namespace Lumora
