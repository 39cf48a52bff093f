#pragma once

#include <QObject>

namespace Lumora {

// The signal side of the widget-side holders of an observer's value (a template cannot be a
// QObject with signals of its own).
class ObservedValueNotifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // The holder took a new value from its observer (possibly an equal one).
    void changed();
};

} // namespace Lumora
