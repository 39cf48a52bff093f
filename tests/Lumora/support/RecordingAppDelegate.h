/*
 * Stands in for the application: each request only appends a line to one shared list, and no
 * window opens and nothing quits.
 */
#pragma once

#include "Lumora/AppDelegating.h"

#include <QString>
#include <QStringList>

namespace LumoraTest {

// Records what screens and menus asked of the application, in order.
class RecordingAppDelegate final : public Lumora::AppDelegating {
public:
    // Keeps repeats as well as order, so two requests for the main window leave two entries.
    QStringList calls;

    void openMainWindow() override { calls << QStringLiteral("openMainWindow"); }
    void openPreferencesWindow() override { calls << QStringLiteral("openPreferencesWindow"); }
    void openOnboardingWindow() override { calls << QStringLiteral("openOnboardingWindow"); }
    void bringAllWindowsToFront() override { calls << QStringLiteral("bringAllWindowsToFront"); }
    void showAboutPanel() override { calls << QStringLiteral("showAboutPanel"); }
    void requestTerminate(Lumora::TerminationCause cause) override;
};

} // namespace LumoraTest
