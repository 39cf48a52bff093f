#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QtGlobal>

namespace Lumora {

// Why the application ends. Only a quit the user (or the session) asked for waits for the
// engine to quit too; the others exit at once.
enum class TerminationCause : quint8 {
    userQuit,
    systemSignal,
    sessionEnd,
    engineCrash,
    startupFailure,
    handOff,
};

// What screens, menus and presenters may ask of the application: its windows, the About panel
// and the one quit path.
class AppDelegating {
public:
    virtual ~AppDelegating() = default;

    virtual void openMainWindow() = 0;
    virtual void openPreferencesWindow() = 0;
    virtual void openOnboardingWindow() = 0;
    virtual void bringAllWindowsToFront() = 0;
    virtual void showAboutPanel() = 0;
    // Every way out of the application goes through here; a second request while one runs
    // changes nothing.
    virtual void requestTerminate(TerminationCause cause) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::AppDelegating, "AppDelegating");
