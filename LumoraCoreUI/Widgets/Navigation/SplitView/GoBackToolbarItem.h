#pragma once

#include <QAction>

#include <functional>

namespace Lumora {

// The toolbar's go-back button: a left chevron, disabled until a titled page wires it to itself
// and enables it.
class GoBackToolbarItem final : public QAction {
    Q_OBJECT

public:
    explicit GoBackToolbarItem(QObject *parent = nullptr);

    // Points the button at `receiver`, replacing the page it acted on before; the action stops
    // with the receiver.
    void setTarget(QObject *receiver, std::function<void()> action);
    QObject *target() const { return m_target; }

private:
    QObject *m_target = nullptr;
    QMetaObject::Connection m_connection;
};

} // namespace Lumora
