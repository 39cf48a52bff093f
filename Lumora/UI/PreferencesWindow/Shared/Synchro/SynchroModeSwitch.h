#pragma once

#include "LumoraCoreUI/DisplayValues/UISynchroMode.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// A synchronisation's mode as its picker shows it and as the engine last accepted it. A chosen
// mode shows at once and, unless it is the mode last sent (or, with none under way, the
// committed one), is sent to the engine on its own; a choice made while a request runs is not
// held back, so the engine ends on the mode last shown. An accepted request commits its mode; a
// refused one puts the committed mode back on show. Nothing is touched once the switch is gone,
// so the owner's callbacks may use the owner it lives in. GUI thread only.
class SynchroModeSwitch final {
public:
    // `changed` runs after the shown or the committed mode changed; `failed` gets a refused
    // request's error once the committed mode is back on show, before `changed`.
    SynchroModeSwitch(QuorvantixDI::SimpleResolvable &container, QString taskName, UISynchroMode mode,
                      std::function<void()> changed, std::function<void(const std::exception_ptr &)> failed);
    SynchroModeSwitch(const SynchroModeSwitch &) = delete;
    SynchroModeSwitch &operator=(const SynchroModeSwitch &) = delete;

    // The mode of a synchronisation: online only when it uses the virtual file system.
    static UISynchroMode modeOf(bool usesVirtualFileSystem)
    {
        return usesVirtualFileSystem ? UISynchroMode::storeOnline : UISynchroMode::availableOffline;
    }

    UISynchroMode mode() const { return m_state->mode; }
    UISynchroMode committedMode() const { return m_state->committedMode; }
    // The synchronisation holds `mode` now: both modes take it, nothing is sent or signalled.
    void reset(UISynchroMode mode);
    // Shows `mode`; sends it for the synchronisation, when there is one, unless the engine holds
    // it or is about to.
    void setMode(UISynchroMode mode, std::optional<qint32> synchroDbId);
    // Records the user's answer to the picker's confirmation of a switch to `pending`, on the
    // owner's page `category`; a confirmed switch says whether it goes offline.
    void recordAnswer(const MatomoUtils::EventCategory &category, UISynchroMode pending, bool confirmed) const;

private:
    // Shared with the requests under way, which hold it weakly.
    struct State {
        QuorvantixDI::SimpleResolvable &container;
        QString taskName;
        UISynchroMode mode;
        UISynchroMode committedMode;
        // The mode the engine will hold once the requests under way are answered.
        UISynchroMode requestedMode;
        std::function<void()> changed;
        std::function<void(const std::exception_ptr &)> failed;
    };

    static QCoro::Task<> send(std::weak_ptr<State> state, qint32 synchroDbId, UISynchroMode mode);

    std::shared_ptr<State> m_state;
};

} // namespace Lumora
