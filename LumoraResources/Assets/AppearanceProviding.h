#pragma once

#include "LumoraResources/Assets/Appearance.h"
#include "QuorvantixDI/TypeName.h"

#include <QObject>

namespace Lumora {

// Tells which appearance the user interface is drawn in and when that changes. Lives on the
// GUI thread; colours, tokens and animation views ask it instead of the platform.
class AppearanceProviding : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual Appearance appearance() const = 0;

Q_SIGNALS:
    void appearanceChanged(Lumora::Appearance appearance);
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::AppearanceProviding, "AppearanceProviding");
