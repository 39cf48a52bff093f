#pragma once

#include <QObject>

namespace Lumora {

// Whether the application presents itself as a windowed application or as a tray-only one.
// Linux has no per-application dock policy: the choice is recorded so the menu bar and the tray
// can follow it, and tests can see every transition.
class ActivationPolicy final : public QObject {
    Q_OBJECT

public:
    enum class Kind : quint8 { accessory, regular };

    explicit ActivationPolicy(QObject *parent = nullptr) : QObject(parent) {}

    Kind current() const { return m_current; }
    void set(Kind kind)
    {
        if (kind == m_current)
            return;
        m_current = kind;
        Q_EMIT changed(kind);
    }

Q_SIGNALS:
    void changed(Lumora::ActivationPolicy::Kind kind);

private:
    // The application starts as a tray-only application.
    Kind m_current = Kind::accessory;
};

} // namespace Lumora
