#pragma once

#include "Lumora/UI/MainWindow/Home/HomeState.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Reactive/Cancellable.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

class QVBoxLayout;
class QHBoxLayout;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class DriveWebShortcutsView;
class GreetingStatusView;
class CurrentSynchroProviding;
class InformationBlockView;
class LocalizedTextLookup;
class NetworkObserver;
class ObservedUISynchroState;
class SynchroErrorsInformationBlockView;
class SynchroStatusView;
class WelcomeFlagProviding;

// The main window's home tab: greets the user, reports the selected synchronisation in the
// status card, counts its errors, offers the welcome block until it is dismissed, and links to
// the drive's web pages. Every time it comes on screen it asks the engine to load its
// information and reads the welcome flag again.
class HomeView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSpacing = AppPadding::padding24;
    // Between the two cards, as the width rule counts it.
    static constexpr int kCardsGap = AppPadding::padding12;

    // Reachability from the system's network information.
    HomeView(CurrentSynchroProviding &currentSynchro, WelcomeFlagProviding &welcome,
             QuorvantixDI::SimpleResolvable &container, QWidget *parent);
    HomeView(CurrentSynchroProviding &currentSynchro, WelcomeFlagProviding &welcome,
             std::unique_ptr<NetworkObserver> networkObserver, QuorvantixDI::SimpleResolvable &container,
             QWidget *parent);
    ~HomeView() override;

    HomeState state() const;
    const std::optional<QImage> &avatar() const { return m_avatar; }

    GreetingStatusView *greeting() const { return m_greeting; }
    SynchroStatusView *statusCard() const { return m_statusCard; }
    DriveWebShortcutsView *shortcuts() const { return m_shortcuts; }
    SynchroErrorsInformationBlockView *errorsBlock() const { return m_errorsBlock; }
    InformationBlockView *welcomeBlock() const { return m_welcomeBlock; }

    // The cards' widest widths for a row of this width.
    static int statusCardMaximumWidth(int rowWidth);
    static int shortcutsMaximumWidth(int rowWidth);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString userName() const;
    void refresh();
    void refreshAvatar();
    void updateErrorsBlock(qint64 errorCount);
    void updateWelcomeBlock(bool shown);
    void updateCardWidths();
    void discard(QWidget *block);

    CurrentSynchroProviding &m_currentSynchro;
    WelcomeFlagProviding &m_welcome;
    QuorvantixDI::SimpleResolvable &m_container;
    std::shared_ptr<const LocalizedTextLookup> m_lookup;
    LumoraLocalizable m_texts;
    std::unique_ptr<NetworkObserver> m_networkObserver;
    ObservedUISynchroState *m_synchroState;
    std::optional<QImage> m_avatar;
    std::optional<QByteArray> m_avatarData;
    Platform::Cancellable m_networkSubscription;

    QVBoxLayout *m_layout = nullptr;
    QHBoxLayout *m_cards = nullptr;
    GreetingStatusView *m_greeting = nullptr;
    SynchroErrorsInformationBlockView *m_errorsBlock = nullptr;
    InformationBlockView *m_welcomeBlock = nullptr;
    SynchroStatusView *m_statusCard = nullptr;
    DriveWebShortcutsView *m_shortcuts = nullptr;
};

} // namespace Lumora
