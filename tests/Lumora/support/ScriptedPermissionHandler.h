#pragma once

#include "LumoraCore/Services/Permissions/MacOSPermissionHandling.h"
#include "Platform/Async/OneShot.h"

#include <QSet>
#include <QStringList>

#include <vector>

namespace LumoraTest {

// Grants what the test says. Records each question in order; with holdAnswers set, each answer
// waits until the test releases it by its index, so a test can let the engine or the route
// change while the question is open.
class ScriptedPermissionHandler final : public Lumora::MacOSPermissionHandling {
public:
    QSet<Lumora::MacOSPermission> missing;
    bool holdAnswers = false;
    mutable QStringList asked;

    void release(std::size_t index) { m_held.at(index).resolve(); }
    // Answers every question still held, so none is left waiting when the test ends.
    void releaseAll()
    {
        for (const auto &turn : m_held)
            turn.resolve();
    }
    std::size_t heldCount() const { return m_held.size(); }

    QCoro::Task<bool> isAuthorized(Lumora::MacOSPermission permission) const override;
    std::optional<QUrl> systemPreferencesURL(Lumora::MacOSPermission) const override { return QUrl(); }

private:
    mutable std::vector<Platform::OneShot<>> m_held;
};

} // namespace LumoraTest
