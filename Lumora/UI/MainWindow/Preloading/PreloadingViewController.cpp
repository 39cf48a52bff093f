#include "Lumora/UI/MainWindow/Preloading/PreloadingViewController.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Animation/ThemedAnimationView.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/Toolbar.h"
#include "LumoraCoreUI/Widgets/Progress/Spinner.h"
#include "LumoraResources/Assets/ThemedAnimation.h"
#include "Platform/Async/Spawn.h"

#include <QLabel>
#include <QMainWindow>

#include <algorithm>

namespace Lumora {

PreloadingViewController::PreloadingViewController(bool isShowingError, const MainWindowScreenServices &services,
                                                   QWidget *parent)
    : BaseViewController(parent),
      m_animationView(new ThemedAnimationView(services.clock, services.animationCache, services.appearance, this)),
      m_spinner(new Spinner(services.clock, Spinner::kSmall, this)),
      m_errorLabel(new QLabel(services.texts.errorConnectingToXPCServer(), this))
{
    setObjectName(QStringLiteral("PreloadingViewController"));
    m_animationView->setObjectName(QStringLiteral("animationView"));
    m_spinner->setObjectName(QStringLiteral("spinner"));
    m_errorLabel->setObjectName(QStringLiteral("errorLabel"));
    m_errorLabel->setTextFormat(Qt::PlainText);
    m_errorLabel->setFont(Font::Tokens::body());
    m_errorLabel->setAlignment(Qt::AlignCenter);
    m_errorLabel->setHidden(!isShowingError);
    // Secondary, not tertiary: the tertiary text stays under 4.5:1 on the light surface.
    services.follow(m_errorLabel, QPalette::WindowText, ColorToken::textSecondary);

    setAutoFillBackground(true);
    services.follow(this, QPalette::Window, ColorToken::surfaceSecondary);

    Platform::runDetached(playLoader(QPointer<ThemedAnimationView>(m_animationView)),
                          QStringLiteral("PreloadingViewController.playLoader"));
}

QSize PreloadingViewController::minimumSizeHint() const
{
    const int labelHeight = m_errorLabel->sizeHint().height();
    const int width = std::max(m_errorLabel->sizeHint().width(), m_spinner->sizeHint().width()) + 2 * kMargin;
    const int height = 2 * kMargin + kSpinnerGap + m_spinner->sizeHint().height() + kErrorLabelGap + labelHeight;
    return {width, height};
}

void PreloadingViewController::showEvent(QShowEvent *event)
{
    BaseViewController::showEvent(event);
    configureWindow();
    layOut();
}

void PreloadingViewController::resizeEvent(QResizeEvent *event)
{
    BaseViewController::resizeEvent(event);
    layOut();
}

// The loader stays centred in the view and shrinks below 150 only when fewer than 16 points
// would be left around it (or below it, for the spinner and the line); the line's place is
// counted whether it shows or not.
void PreloadingViewController::layOut()
{
    const QSize spinnerSize = m_spinner->sizeHint();
    const QSize labelSize = m_errorLabel->sizeHint();
    const int below = kSpinnerGap + spinnerSize.height() + kErrorLabelGap + labelSize.height() + kMargin;
    const int centreX = width() / 2;
    const int centreY = height() / 2;
    const int side = std::max(0, std::min({kAnimationSide, width() - 2 * kMargin, 2 * (centreY - kMargin),
                                           2 * (height() - centreY - below)}));
    const QRect animation(centreX - side / 2, centreY - side / 2, side, side);
    m_animationView->setGeometry(animation);
    const QRect spinner(QPoint(centreX - spinnerSize.width() / 2, animation.y() + side + kSpinnerGap), spinnerSize);
    m_spinner->setGeometry(spinner);
    const int labelWidth = std::min(labelSize.width(), std::max(0, width() - 2 * kMargin));
    m_errorLabel->setGeometry(centreX - labelWidth / 2, spinner.bottom() + 1 + kErrorLabelGap, labelWidth,
                              labelSize.height());
}

void PreloadingViewController::configureWindow()
{
    auto *window = qobject_cast<QMainWindow *>(this->window());
    if (!window)
        return;
    // An empty toolbar of its own, in place of whatever the screen before installed. An earlier
    // preloading toolbar is ours to drop; the others belong to their screens.
    Toolbar *previous = Toolbar::installedIn(window);
    auto *toolbar = new Toolbar(window);
    toolbar->setObjectName(QString::fromLatin1(kPreloadingToolbarIdentifier));
    toolbar->installIn(*window);
    if (previous && previous->identifier() == QLatin1String(kPreloadingToolbarIdentifier))
        previous->deleteLater();
}

QCoro::Task<> PreloadingViewController::playLoader(QPointer<ThemedAnimationView> view)
{
    if (!view)
        co_return;
    try {
        co_await view->loadAnimation(ThemedAnimation::LumoraLoader());
    } catch (...) {
        // A loader that cannot be shown leaves its place blank; the spinner still turns.
        co_return;
    }
    if (!view)
        co_return;
    view->setLoopMode(LottieLoopMode::loop);
    view->play();
}

} // namespace Lumora
