/*
 * Shows one onboarding step at a time beside the animation column. The constructor makes the flow
 * coordinator and subscribes to its current step; each delivery reaches show(), which retires the
 * old screen and puts the one from makeStepScreen() into the content view. The coordinator is
 * shared with the screens and the animation view, so a move begun in a screen comes back here as a
 * new step. Window title and toolbar are set on showing, and layOut() places the children by hand
 * on showing and on each resize.
 */
#include "Lumora/UI/MainWindow/Onboarding/OnboardingViewController.h"

#include "Lumora/UI/MainWindow/Onboarding/AppReadyViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/DriveSelectionViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/LoginViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingAnimationsView.h"
#include "Lumora/UI/MainWindow/Onboarding/PermissionsViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/SynchronizationViewController.h"
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/Toolbar.h"
#include "LumoraResources/Assets/LumoraResources.h"

#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QRadialGradient>
#include <QShowEvent>

#include <cmath>

namespace Lumora {

namespace {

// The artwork as a glow from the lower-left corner, fading out before it reaches the controls
// over it, so their text keeps its contrast.
QPixmap cornerGlow(const QPixmap &source, int side)
{
    // scaled() counts device pixels, so the result is side by side pixels whatever the source's
    // pixel ratio; the divisions below convert to painter units.
    const QPixmap artwork = source.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The copy shares size and pixel ratio with the artwork, and filling it detaches it, so the
    // artwork itself stays intact for drawing.
    QPixmap glow = artwork;
    glow.fill(Qt::transparent);
    QPainter painter(&glow);
    painter.drawPixmap(0, 0, artwork);
    // From here on painting only multiplies the alpha already there by the alpha of the brush; the
    // black of the gradient never shows.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    // The painter works in logical units: 200 pixels at a ratio of 2 put the corner at (0, 100)
    // and make the radius 100.
    const QPointF corner(0, glow.height() / glow.devicePixelRatio());
    QRadialGradient fade(corner, glow.width() / glow.devicePixelRatio());
    // Alpha 110 of 255 leaves about 43 % of the artwork at the corner, half of that midway, and
    // nothing from the radius outwards.
    fade.setColorAt(0, QColor(0, 0, 0, 110));
    fade.setColorAt(1, QColor(0, 0, 0, 0));
    // The fill has to cover the whole pixmap: a pixel it missed would keep the artwork at full
    // strength.
    painter.fillRect(glow.rect(), fade);
    return glow;
}

} // namespace

OnboardingViewController::OnboardingViewController(std::optional<UIUser> user,
                                                   std::optional<QList<OnboardingStep>> steps,
                                                   std::optional<OnboardingStep> initialStep,
                                                   OnboardingFlowCoordinator::Finish onFinish,
                                                   QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : BaseViewController(parent), m_flowCoordinator(std::make_shared<OnboardingFlowCoordinator>(
                                      std::move(user), std::move(steps), initialStep, std::move(onFinish), container)),
      m_container(container), m_features(std::make_shared<SystemPlatformFeatures>()),
      m_shouldGuessInitialStep(!initialStep.has_value()), m_gradientView(new QLabel(this)),
      m_contentView(new QWidget(this)),
      m_animationsView(new OnboardingAnimationsView(m_flowCoordinator, MainWindowScreenServices::from(container), this))
{
    setObjectName(QStringLiteral("OnboardingViewController"));
    const MainWindowScreenServices services = MainWindowScreenServices::from(container);
    // A child widget does not paint its Window colour by itself; without this the colour followed
    // below would not be seen.
    setAutoFillBackground(true);
    services.follow(this, QPalette::Window, ColorToken::surfacePrimary);

    // First, so the rest lies over it.
    m_gradientView->setObjectName(QStringLiteral("gradientView"));
    m_gradientView->setPixmap(cornerGlow(
        LumoraResources::onboardingGradient().image().pixmap(QSize(kGradientSide, kGradientSide)), kGradientSide));
    // The label stretches the pixmap to its own square, so the glow fills it on screens of any
    // pixel ratio.
    m_gradientView->setScaledContents(true);
    m_gradientView->lower();
    m_contentView->setObjectName(QStringLiteral("contentView"));
    m_animationsView->setObjectName(QStringLiteral("animationsView"));

    // Each delivered step, the current one first and a repeated one too, gets a fresh screen.
    m_bindStore.push_back(m_flowCoordinator->currentStepPublisher().receiveOnMain().sink(
        [this](const OnboardingStep &step) { show(step); }));
}

OnboardingViewController::~OnboardingViewController() = default;

// The screens are made without a parent, so the caller owns the result until it gives it one.
std::unique_ptr<OnboardingStepViewController> OnboardingViewController::makeStepScreen(
    const OnboardingStep &step, const std::shared_ptr<OnboardingFlowCoordinator> &flowCoordinator,
    std::shared_ptr<const PlatformFeatures> features, QuorvantixDI::SimpleResolvable &container)
{
    // No default case, so that a compiler can warn when a new kind has no screen here.
    switch (step.kind()) {
    case OnboardingStep::Kind::permissions:
        // It makes its own view model, which reads the permission from the coordinator.
        return std::make_unique<PermissionsViewController>(flowCoordinator, std::move(features), container, nullptr);
    case OnboardingStep::Kind::login:
        return std::make_unique<LoginViewController>(flowCoordinator, container, nullptr);
    case OnboardingStep::Kind::drivesSelection:
        return std::make_unique<DriveSelectionViewController>(flowCoordinator, std::move(features), container, nullptr);
    case OnboardingStep::Kind::synchronization:
        return std::make_unique<SynchronizationViewController>(flowCoordinator, container, nullptr);
    case OnboardingStep::Kind::appReady:
        return std::make_unique<AppReadyViewController>(flowCoordinator, container, nullptr);
    }
    // Reached only by a value outside the cases above; show() then leaves the content area empty.
    return nullptr;
}

void OnboardingViewController::show(const OnboardingStep &step)
{
    // A QPointer, so a screen deleted elsewhere reads as null here and is not touched again.
    if (m_currentContentViewController) {
        OnboardingStepViewController *previous = m_currentContentViewController;
        // Cleared before hiding, because hide() runs the screen's hideEvent() at once, and
        // whatever that calls should find no current screen.
        m_currentContentViewController = nullptr;
        previous->hide();
        // Later: the screen may be the one whose button press moved the onboarding on.
        previous->deleteLater();
    }
    std::unique_ptr<OnboardingStepViewController> screen =
        makeStepScreen(step, m_flowCoordinator, m_features, m_container);
    if (!screen)
        return;
    // Ownership passes to the content view with setParent() on the next line. That call also
    // leaves the widget hidden, which is why show() has to follow.
    m_currentContentViewController = screen.release();
    m_currentContentViewController->setParent(m_contentView);
    m_currentContentViewController->setGeometry(m_contentView->rect());
    m_currentContentViewController->show();
}

void OnboardingViewController::showEvent(QShowEvent *event)
{
    BaseViewController::showEvent(event);
    // A window restored from the dock or the task bar is no new appearance.
    if (event->spontaneous())
        return;
    if (m_shouldGuessInitialStep)
        m_flowCoordinator->guessAndNavigateToInitialStep();
    configureWindow();
    layOut();
}

void OnboardingViewController::resizeEvent(QResizeEvent *event)
{
    BaseViewController::resizeEvent(event);
    layOut();
}

void OnboardingViewController::layOut()
{
    // Rounded once and then subtracted, so both columns meet without a gap or an overlap: a width
    // of 1001 gives 330 for the animations and 671 for the content.
    const int animationsWidth = int(std::lround(width() * kAnimationsWidthRatio));
    m_animationsView->setGeometry(width() - animationsWidth, 0, animationsWidth, height());
    m_contentView->setGeometry(0, 0, width() - animationsWidth, height());
    // Tied to the lower edge: at a height of 600 the glow starts at 400; at 150 it starts at -50
    // and its top is cut off.
    m_gradientView->setGeometry(0, height() - kGradientSide, kGradientSide, kGradientSide);
    // The content view has no layout, so the screen in it does not follow a resize by itself.
    if (m_currentContentViewController)
        m_currentContentViewController->setGeometry(m_contentView->rect());
}

void OnboardingViewController::configureWindow()
{
    // A widget that is in no other window gets itself back from window(); there is then no title
    // or toolbar to set.
    QWidget *top = window();
    if (top == this)
        return;
    top->setWindowTitle(MainWindowScreenServices::from(m_container).texts.onboardingLoginTitle());
    auto *mainWindow = qobject_cast<QMainWindow *>(top);
    if (!mainWindow)
        return;
    // An empty toolbar of its own, in place of whatever the screen before installed; an earlier
    // onboarding toolbar is ours to drop, the others belong to their screens.
    Toolbar *previous = Toolbar::installedIn(mainWindow);
    // The earlier toolbar is looked up before this one goes in, so the test at the end is made on
    // the one that was there.
    auto *toolbar = new Toolbar(mainWindow);
    toolbar->setObjectName(QString::fromLatin1(kOnboardingToolbarIdentifier));
    toolbar->installIn(*mainWindow);
    // It holds nothing: shown, it would be an empty strip under the menu bar.
    toolbar->hide();
    // Each new appearance makes another toolbar owned by the main window; without this they would
    // pile up there for as long as the window lives.
    if (previous && previous->identifier() == QLatin1String(kOnboardingToolbarIdentifier))
        previous->deleteLater();
}

} // namespace Lumora
