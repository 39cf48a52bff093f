#include "Lumora/UI/MainWindow/BlockingError/BlockingErrorView.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"

#include "Lumora/Routers/MainWindowRouter.h"
#include "Lumora/Routers/OnboardingStep.h"
#include "Lumora/UI/MainWindow/BlockingError/BlockingErrorAction.h"
#include "Lumora/UI/MainWindow/DriveLabel/DriveLabel.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Constants/URLConstants.h"
#include "LumoraCore/ServerBridge/Cache/VFSConversionCacheObservable.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "LumoraCore/Services/NodeURLs/NodeURLGenerator.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Progress/Spinner.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Workspace/URLOpening.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

namespace {
constexpr int kPaneOuterPadding = AppPadding::padding24;
constexpr int kPaneInnerPadding = AppPadding::padding32;
constexpr int kPaneDriveLabelBottom = 64;
constexpr int kPaneTextSpacing = AppPadding::padding16;
constexpr int kPaneBlockBottom = 24;
constexpr int kPaneSpinnerDiameter = 16;
} // namespace

BlockingErrorView::BlockingErrorView(UIBlockingError blockingError, QuorvantixDI::SimpleResolvable &container,
                                     QWidget *parent)
    : QWidget(parent), m_blockingError(std::move(blockingError)), m_container(container),
      m_lookup(container.resolve<LocalizedTextLookup>()), m_texts(std::make_unique<LumoraLocalizable>(*m_lookup)),
      m_matomo(container.resolve<MatomoUtils>())
{
    setObjectName(QStringLiteral("BlockingErrorView"));
    m_alert = std::make_unique<GenericErrorAlert>(Binding<bool>(
                                                      this, [this] { return m_isShowingGenericError; },
                                                      [this](const bool &value) { m_isShowingGenericError = value; }),
                                                  *m_texts, this);

    constexpr int margin = kPaneOuterPadding + kPaneInnerPadding;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(0);
    column->addStretch(1);

    m_driveLabel =
        new DriveLabel(m_blockingError.drive, m_blockingError.badgeIcon.image(),
                       asColor(m_blockingError.badgeBackgroundColor), asColor(m_blockingError.badgeColor), this);
    column->addWidget(m_driveLabel, 0, Qt::AlignHCenter);
    column->addSpacing(kPaneDriveLabelBottom);

    const auto addText = [this, column](const QString &name, const QString &text, const QFont &font) {
        auto *label = new QLabel(this);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setFont(font);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter);
        QPalette textPalette = label->palette();
        textPalette.setColor(
            QPalette::WindowText,
            asColor(ColorToken::textPrimary).resolved(PaletteAppearanceProvider::appearanceOf(palette())));
        label->setPalette(textPalette);
        column->addWidget(label);
    };
    addText(QStringLiteral("title"), m_blockingError.title, Font::Tokens::titleEmphasized());
    if (m_blockingError.subtitle) {
        column->addSpacing(kPaneTextSpacing);
        addText(QStringLiteral("subtitle"), *m_blockingError.subtitle, Font::Tokens::body());
    }
    column->addSpacing(kPaneBlockBottom);

    if (m_blockingError.isLoading) {
        m_progress = new Spinner(container.resolve<Platform::Clock>(), kPaneSpinnerDiameter, this);
        m_progress->setObjectName(QStringLiteral("progressIndicator"));
        column->addWidget(m_progress, 0, Qt::AlignHCenter);
        column->addSpacing(kPaneBlockBottom);
    }
    if (m_blockingError.actionTitle) {
        m_actionButton = new BorderedProminentButton(*m_blockingError.actionTitle, this);
        m_actionButton->setObjectName(QStringLiteral("actionButton"));
        m_actionButton->setDefault(true);
        connect(m_actionButton, &QPushButton::clicked, this, &BlockingErrorView::handleAction);
        column->addWidget(m_actionButton, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);

    const auto refreshButton = [this] {
        if (m_actionButton)
            m_actionButton->setEnabled(buttonIsEnabled());
    };
    refreshButton();
    m_convertingSubscription = container.resolve<VFSConversionCacheObservable>()
                                   ->isConvertingPublisher(static_cast<qint32>(m_blockingError.synchro.dbId))
                                   .receiveOnMain()
                                   .sink([this, refreshButton](const bool &converting) {
                                       m_isConverting = converting;
                                       refreshButton();
                                   });
}

BlockingErrorView::~BlockingErrorView() = default;

bool BlockingErrorView::buttonIsEnabled() const
{
    return BlockingErrorAction::isButtonEnabled(m_blockingError.error, m_blockingError.drive.isAdmin, m_isConverting);
}

void BlockingErrorView::handleAction()
{
    const BlockingErrorAction action = BlockingErrorAction::of(m_blockingError.error, m_blockingError.drive.isAdmin);
    m_matomo->track(*action.category, MatomoUtils::UserAction::click, action.eventName);
    const qint64 driveId = m_blockingError.drive.driveId;
    switch (action.effect) {
    case BlockingErrorAction::Effect::openDriveWebPage:
        m_container.resolve<Platform::URLOpening>()->open(
            URLConstants::lumora(*m_container.resolve<ServiceHosts>(), driveId));
        return;
    case BlockingErrorAction::Effect::openShop:
        m_container.resolve<Platform::URLOpening>()->open(m_container.resolve<NodeURLGenerator>()->shopURL(driveId));
        return;
    case BlockingErrorAction::Effect::restartSynchro:
        restartSynchro();
        return;
    case BlockingErrorAction::Effect::signIn:
        m_container.resolve<MainWindowRouter>()->setCurrentRoute(
            WindowRoute::onboarding(std::nullopt, std::nullopt, OnboardingStep::login()));
        return;
    }
}

void BlockingErrorView::restartSynchro()
{
    // Not cancelled with the pane; only the alert needs it.
    auto restart = [](QPointer<BlockingErrorView> self, SyncJobs jobs, qint32 id) -> QCoro::Task<> {
        bool failed = false;
        try {
            co_await jobs.startSync(id);
        } catch (...) {
            failed = true;
        }
        if (failed && self)
            self->showGenericError();
    };
    Platform::runDetached(
        restart(QPointer(this), SyncJobs(&m_container), static_cast<qint32>(m_blockingError.synchro.dbId)),
        QStringLiteral("restart blocked synchronisation"));
}

void BlockingErrorView::showGenericError()
{
    m_isShowingGenericError = true;
    m_alert->refresh();
}

void BlockingErrorView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(
        QRectF(rect().adjusted(kPaneOuterPadding, kPaneOuterPadding, -kPaneOuterPadding, -kPaneOuterPadding)),
        kCornerRadius, kCornerRadius);
    painter.fillPath(shape,
                     asColor(ColorToken::surfacePrimary).resolved(PaletteAppearanceProvider::appearanceOf(palette())));
}

} // namespace Lumora
