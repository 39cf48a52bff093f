#pragma once

#include <QWidgetAction>

namespace Lumora {

// The blank items every toolbar makes itself: a fixed space, or a flexible one that takes the
// width the other items leave.
class ToolbarSpaceItem final : public QWidgetAction {
    Q_OBJECT

public:
    enum class Kind { fixed, flexible };

    static constexpr int fixedWidth = 8;

    explicit ToolbarSpaceItem(Kind kind, QObject *parent = nullptr);

    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

} // namespace Lumora
