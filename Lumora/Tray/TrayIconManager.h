#pragma once

#include "Lumora/Tray/MonochromeTrayIcon.h"
#include "Lumora/Tray/TrayIcon.h"
#include "Lumora/Tray/UISynchroStateContext.h"
#include "LumoraCoreUI/DisplayValues/Synchro/TrayIconState.h"
#include "LumoraResources/Assets/Appearance.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Reactive/Cancellable.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class QMenu;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class AppearanceProviding;
class CoherentCache;
class LocalizedTextLookup;
class UsersObservation;

// The application's panel icon: one icon summing up every synchronisation of every user (the
// overall status), a tooltip with each one's state, a left click that asks for the windows, and
// a context menu (open, settings, quit). It reads the mirrored engine state only, once at start
// and then on every change of the synchronisations' display state. Icon and tooltip reach the
// panel only when they change. Lives on the GUI thread for the life of the process.
class TrayIconManager final : public QObject {
    Q_OBJECT

public:
    // The object names of the menu and its items.
    static constexpr const char *menuName = "statusBarMenu";
    static constexpr const char *openAppActionName = "statusBarOpenApp";
    static constexpr const char *settingsActionName = "statusBarSettings";
    static constexpr const char *quitActionName = "statusBarQuitApp";

    // reports receives the reports of engine statuses that have no display form.
    TrayIconManager(std::shared_ptr<CoherentCache> cache, std::shared_ptr<UsersObservation> users,
                    std::shared_ptr<AppearanceProviding> appearanceProvider,
                    std::shared_ptr<const LocalizedTextLookup> textLookup, QuorvantixDI::SimpleResolvable &reports,
                    std::unique_ptr<TrayIcon> trayIcon, QObject *parent = nullptr);
    ~TrayIconManager() override;

    bool isSystemTrayAvailable() const;

    TrayIconState state() const { return m_state; }
    QString toolTip() const { return m_toolTip; }
    QMenu *menu() const { return m_menu.get(); }

Q_SIGNALS:
    // A left click on the icon: bring every window of the application to the front.
    void bringWindowsToFrontRequested();
    // The menu's three items: open the main window, the settings window, quit.
    void openAppRequested();
    void openSettingsRequested();
    void quitRequested();

private:
    void buildMenu();
    void observeSynchros();
    void setupInitialState();
    static QCoro::Task<> fetchInitialState(QPointer<TrayIconManager> self, std::shared_ptr<CoherentCache> cache);
    void updateStatusItem(const QList<UISynchroStateContext> &contexts);
    void setIconIfChanged(TrayIconState state, Appearance appearance);
    void handleActivation(QSystemTrayIcon::ActivationReason reason);

    std::shared_ptr<CoherentCache> m_cache;
    std::shared_ptr<UsersObservation> m_users;
    std::shared_ptr<AppearanceProviding> m_appearanceProvider;
    std::shared_ptr<const LocalizedTextLookup> m_textLookup;
    LumoraLocalizable m_texts;
    QuorvantixDI::SimpleResolvable &m_reports;
    std::unique_ptr<TrayIcon> m_trayIcon;
    std::unique_ptr<QMenu> m_menu;

    TrayIconState m_state = TrayIconState::neutral;
    // What the panel shows now; absent before the first icon is set.
    std::optional<std::pair<TrayIconState, Appearance>> m_shownIcon;
    MonochromeTrayIcon m_icons;
    QString m_toolTip;
    Platform::Cancellable m_cancellable;
};

} // namespace Lumora
