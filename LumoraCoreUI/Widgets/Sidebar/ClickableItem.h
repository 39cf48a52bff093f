#pragma once

namespace Lumora {

// A sidebar row that runs an action when pressed instead of being selected.
class ClickableItem {
public:
    virtual ~ClickableItem() = default;
    virtual bool isClickable() const = 0;
};

} // namespace Lumora
