/*
 * Keeps the panel icon, its tooltip and its menu in step with the synchronisations and the
 * desktop's appearance. State comes in by two paths, a subscription to the published contexts and
 * a single read of the cache, and both end in updateStatusItem, which derives the icon and the
 * tooltip from the list. A theme change takes a shorter way and redraws the last known state.
 * Clicks travel outwards as signals, so this class opens no window itself.
 */
#include "Lumora/Tray/TrayIconManager.h"

#include "Lumora/Tray/MonochromeTrayIcon.h"
#include "Lumora/Tray/TrayIconTooltip.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCoreUI/DisplayValues/Synchro/OverallSynchroStatus.h"
#include "LumoraResources/Assets/AppearanceProviding.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "Platform/Async/Spawn.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace Lumora {

TrayIconManager::TrayIconManager(std::shared_ptr<CoherentCache> cache, std::shared_ptr<UsersObservation> users,
                                 std::shared_ptr<AppearanceProviding> appearanceProvider,
                                 std::shared_ptr<const LocalizedTextLookup> textLookup,
                                 QuorvantixDI::SimpleResolvable &reports, std::unique_ptr<TrayIcon> trayIcon,
                                 QObject *parent)
    : QObject(parent), m_cache(std::move(cache)), m_users(std::move(users)),
      m_appearanceProvider(std::move(appearanceProvider)), m_textLookup(std::move(textLookup)), m_texts(*m_textLookup),
      m_reports(reports), m_trayIcon(std::move(trayIcon))
{
    // Nothing has been shown yet, so this call does reach the tray, and the item has a picture
    // before show().
    setIconIfChanged(TrayIconState::neutral, m_appearanceProvider->appearance());
    connect(m_trayIcon.get(), &TrayIcon::activated, this, &TrayIconManager::handleActivation);
    // The panel's colours follow the theme; the picture is drawn again only for a new appearance.
    connect(m_appearanceProvider.get(), &AppearanceProviding::appearanceChanged, this,
            [this](Appearance appearance) { setIconIfChanged(m_state, appearance); });
    buildMenu();
    m_trayIcon->show();
    observeSynchros();
    setupInitialState();
}

TrayIconManager::~TrayIconManager()
{
    // The tray must let go of the menu before the menu goes.
    m_cancellable.cancel();
    // m_menu is declared after m_trayIcon and so is destroyed first; without this call the tray
    // would still refer to a deleted menu.
    m_trayIcon->setContextMenu(nullptr);
}

bool TrayIconManager::isSystemTrayAvailable() const
{
    return m_trayIcon->isSystemTrayAvailable();
}

void TrayIconManager::buildMenu()
{
    m_menu = std::make_unique<QMenu>();
    m_menu->setObjectName(QLatin1String(menuName));
    // Connects the action's trigger straight to one of this object's signals, and returns the
    // action so that the caller can add a shortcut. The menu owns the action.
    const auto addItem = [this](const QString &text, const char *name, auto signal) {
        QAction *action = m_menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, signal);
        return action;
    };
    addItem(m_texts.statusBarOpenApp(), openAppActionName, &TrayIconManager::openAppRequested);
    addItem(m_texts.statusBarSettings(), settingsActionName, &TrayIconManager::openSettingsRequested);
    addItem(m_texts.statusBarQuitApp(), quitActionName, &TrayIconManager::quitRequested)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // A right click opens it; a left click only reaches handleActivation.
    m_trayIcon->setContextMenu(m_menu.get());
}

void TrayIconManager::observeSynchros()
{
    // The map step comes before receiveOnMain, so it captures only this pointer and leaves the
    // manager itself to the sink. Mapping also comes before removeDuplicates: a change that leaves
    // the display values equal is dropped there.
    QuorvantixDI::SimpleResolvable *reports = &m_reports;
    m_cancellable = m_users->allSynchrosPublisher()
                        .map([reports](const SynchroContexts &contexts) {
                            return UISynchroStateContext::fromContexts(contexts, *reports);
                        })
                        .removeDuplicates()
                        .receiveOnMain()
                        .sink([this](const QList<UISynchroStateContext> &contexts) { updateStatusItem(contexts); });
}

void TrayIconManager::setupInitialState()
{
    // Not ordered against the pipeline: whichever delivers last sets the item.
    Platform::spawnNextTurn(
        [self = QPointer<TrayIconManager>(this), cache = m_cache] { return fetchInitialState(self, cache); },
        QStringLiteral("TrayIconManager initial state"));
}

// Takes its arguments by value so they live in the coroutine's frame, not in a caller's lambda.
QCoro::Task<> TrayIconManager::fetchInitialState(QPointer<TrayIconManager> self, std::shared_ptr<CoherentCache> cache)
{
    const QList<SynchroContext> contexts = co_await cache->getSynchroContexts();
    // The manager may be destroyed during the wait, which clears the QPointer. The cache stays
    // alive through the coroutine's own shared pointer.
    if (!self)
        co_return;
    self->updateStatusItem(UISynchroStateContext::fromContexts(contexts, self->m_reports));
}

void TrayIconManager::updateStatusItem(const QList<UISynchroStateContext> &contexts)
{
    QList<UISynchroState> states;
    states.reserve(contexts.size());
    for (const UISynchroStateContext &context : contexts)
        states.append(context.state);
    setIconIfChanged(OverallSynchroStatus::of(states), m_appearanceProvider->appearance());

    const QString toolTip = TrayIconTooltip::generate(contexts, m_texts);
    // m_toolTip starts empty, so a first update without synchronisations leaves the tray's tooltip
    // alone.
    if (toolTip != m_toolTip) {
        m_toolTip = toolTip;
        m_trayIcon->setToolTip(toolTip);
    }
}

void TrayIconManager::setIconIfChanged(TrayIconState state, Appearance appearance)
{
    // Kept for the appearance handler, which knows only the new appearance. For example, neutral
    // on a light panel followed by a switch to dark asks for (neutral, dark): the second half
    // differs, so a new icon is set, and a repeated dark signal then returns early.
    m_state = state;
    const std::pair<TrayIconState, Appearance> wanted(state, appearance);
    if (m_shownIcon && m_shownIcon->first == wanted.first && m_shownIcon->second == wanted.second)
        return;
    m_shownIcon = wanted;
    m_trayIcon->setIcon(m_icons.icon(state.icon(), appearance));
}

void TrayIconManager::handleActivation(QSystemTrayIcon::ActivationReason reason)
{
    // Trigger is the plain click. Other reasons, such as a double click, a middle click or the
    // context menu, raise no window.
    if (reason == QSystemTrayIcon::Trigger)
        Q_EMIT bringWindowsToFrontRequested();
}

} // namespace Lumora
