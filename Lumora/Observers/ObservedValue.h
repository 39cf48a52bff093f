#pragma once

#include "Lumora/Observers/ObservedValueNotifier.h"
#include "Platform/Reactive/Publisher.h"

namespace Lumora {

// What a screen binds to: the observer's current value when the holder is made, then every value
// the observer publishes, taken on the next turn of the GUI thread. Owned by the GUI thread.
template <class T>
class ObservedValue : public ObservedValueNotifier {
public:
    const T &value() const { return m_value; }

protected:
    ObservedValue(T current, const Platform::Publisher<T> &changes, QObject *parent)
        : ObservedValueNotifier(parent), m_value(std::move(current))
    {
        // Cancelled with the holder, so a value still queued never reaches a destroyed one.
        m_subscription = changes.receiveOnMain().sink([this](const T &value) {
            m_value = value;
            Q_EMIT changed();
        });
    }

private:
    T m_value;
    Platform::Cancellable m_subscription;
};

} // namespace Lumora
