#pragma once

#include "Lumora/UI/MainWindow/Home/HomeState.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"
#include "LumoraResources/Assets/Appearance.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace Platform {
class Clock;
}

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class AppearanceProviding;
class GenericErrorAlert;
class LottieAnimationCache;
class RedactableLabel;
class SynchroStatusViewModel;
class ThemedLottieView;

// The home page's status card, bound to its view model: the state's animation, title,
// description and, while paused or running, a button that resumes the synchronisation or opens
// the activities. A new state replaces the content, so its animation starts from the beginning.
class SynchroStatusView : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kCornerRadius = AppRadius::radius16;

    // The animation services come from the container; the view model resolves its own.
    SynchroStatusView(HomeState state, std::optional<qint64> synchroDbId, bool isConverting,
                      const LumoraLocalizable &texts, QuorvantixDI::SimpleResolvable &container, QWidget *parent);
    ~SynchroStatusView() override;

    void update(HomeState state, std::optional<qint64> synchroDbId, bool isConverting);

    SynchroStatusViewModel &viewModel() const { return *m_model; }
    HomeState state() const;
    bool isShowingGenericError() const;
    ThemedLottieView *animation() const { return m_animation; }
    QWidget *redactedPlaceholder() const { return m_placeholder; }
    QPushButton *stateButton() const { return m_button; }
    GenericErrorAlert *genericErrorAlert() const { return m_alert.get(); }

    // What the button does in the current state.
    void didTapStateButton();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuildContent();
    void updateButton();
    void drawBackground(QPainter &painter, const QRectF &card, Appearance appearance);

    // The card's glow, drawn once for its size, appearance and pixel ratio: the animation on it
    // repaints the part beneath it at every frame.
    struct BackgroundKey {
        QSize size;
        Appearance appearance;
        qreal devicePixelRatio;
        friend bool operator==(const BackgroundKey &, const BackgroundKey &) = default;
    };
    QPixmap m_background;
    std::optional<BackgroundKey> m_backgroundKey;

    // A copy: it stays valid whatever becomes of the caller's.
    LumoraLocalizable m_texts;
    std::shared_ptr<AppearanceProviding> m_appearance;
    std::shared_ptr<Platform::Clock> m_clock;
    std::shared_ptr<LottieAnimationCache> m_animationCache;
    SynchroStatusViewModel *m_model;
    std::unique_ptr<GenericErrorAlert> m_alert;

    QWidget *m_content = nullptr;
    ThemedLottieView *m_animation = nullptr;
    QWidget *m_placeholder = nullptr;
    RedactableLabel *m_title = nullptr;
    RedactableLabel *m_description = nullptr;
    QPushButton *m_button = nullptr;
};

} // namespace Lumora
