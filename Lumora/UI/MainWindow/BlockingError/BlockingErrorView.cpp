/*
 * Builds the pane once from the error held by the view model, as a centred column of drive label,
 * texts, spinner and button. Subtitle, spinner and button exist only when the error asks for them.
 * After that just two things change: the model's signals make the view enable or disable the
 * button and refresh the alert. A click goes straight to the model, which carries out the action.
 */
#include "Lumora/UI/MainWindow/BlockingError/BlockingErrorView.h"
#include "LumoraCoreUI/Painting/CardPainting.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"

#include "Lumora/UI/MainWindow/BlockingError/BlockingErrorViewModel.h"
#include "Lumora/UI/MainWindow/BlockingError/DriveLabel.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Progress/Spinner.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Async/Clock.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

namespace {
// Used both for the column's margins and for the card's edge in paintEvent, so the contents keep
// their distance from the card when it changes.
constexpr int kPaneOuterPadding = AppPadding::padding24;
constexpr int kPaneInnerPadding = AppPadding::padding32;
constexpr int kPaneDriveLabelBottom = 64;
constexpr int kPaneTextSpacing = AppPadding::padding16;
constexpr int kPaneBlockBottom = 24;
constexpr int kPaneSpinnerDiameter = 16;
} // namespace

// The texts are built on the lookup and the alert is given the texts. Members are destroyed in
// reverse order of declaration, so the alert goes first, then the texts, then the lookup. The
// model is a child of the widget and outlives all three.
BlockingErrorView::BlockingErrorView(UIBlockingError blockingError, QuorvantixDI::SimpleResolvable &container,
                                     QWidget *parent)
    : QWidget(parent), m_model(new BlockingErrorViewModel(std::move(blockingError), container, this)),
      m_lookup(container.resolve<LocalizedTextLookup>()), m_texts(std::make_unique<LumoraLocalizable>(*m_lookup))
{
    setObjectName(QStringLiteral("BlockingErrorView"));
    // The argument has been moved into the model, so the error must be read from there from now
    // on.
    const UIBlockingError &shown = m_model->blockingError();
    // The value lives in the view model: once it is gone, the alert reads false and writes nothing.
    m_alert =
        std::make_unique<GenericErrorAlert>(Binding<bool>(
                                                m_model, [this] { return m_model->isShowingGenericError(); },
                                                [this](const bool &value) { m_model->setShowingGenericError(value); }),
                                            *m_texts, this);

    constexpr int margin = kPaneOuterPadding + kPaneInnerPadding;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    // The gaps are added by hand, so a part that is left out takes its gap with it.
    column->setSpacing(0);
    // This stretch and the equal one at the end keep the column in the middle of the pane's
    // height.
    column->addStretch(1);

    m_driveLabel = new DriveLabel(shown.drive, shown.badgeIcon.image(), asColor(shown.badgeBackgroundColor),
                                  asColor(shown.badgeColor), this);
    column->addWidget(m_driveLabel, 0, Qt::AlignHCenter);
    column->addSpacing(kPaneDriveLabelBottom);

    const auto addText = [this, column](const QString &name, const QString &text, const QFont &font) {
        auto *label = new QLabel(this);
        label->setObjectName(name);
        // By default QLabel guesses whether a text is rich; this shows any markup characters as
        // they are.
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
    addText(QStringLiteral("title"), shown.title, Font::Tokens::titleEmphasized());
    // The spacing belongs to the subtitle, so without one the title is followed directly by the
    // block's bottom gap.
    if (shown.subtitle) {
        column->addSpacing(kPaneTextSpacing);
        addText(QStringLiteral("subtitle"), *shown.subtitle, Font::Tokens::body());
    }
    column->addSpacing(kPaneBlockBottom);

    // Otherwise m_progress stays null, and progressIndicator() returns that.
    if (shown.isLoading) {
        m_progress = new Spinner(container.resolve<Platform::Clock>(), kPaneSpinnerDiameter, this);
        m_progress->setObjectName(QStringLiteral("progressIndicator"));
        column->addWidget(m_progress, 0, Qt::AlignHCenter);
        column->addSpacing(kPaneBlockBottom);
    }
    // An error without an action title gets no button, and m_actionButton stays null.
    if (shown.actionTitle) {
        m_actionButton = new BorderedProminentButton(*shown.actionTitle, this);
        m_actionButton->setObjectName(QStringLiteral("actionButton"));
        m_actionButton->setDefault(true);
        connect(m_actionButton, &QPushButton::clicked, this, &BlockingErrorView::handleAction);
        column->addWidget(m_actionButton, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);

    // The first state is read directly, because a change signalled before the connection below
    // would not be heard.
    refreshButton();
    connect(m_model, &BlockingErrorViewModel::buttonChanged, this, &BlockingErrorView::refreshButton);
    connect(m_model, &BlockingErrorViewModel::genericErrorChanged, this, [this] { m_alert->refresh(); });
}

// Defined here because the unique_ptr members need the full types to delete them, and the header
// only declares those.
BlockingErrorView::~BlockingErrorView() = default;

const UIBlockingError &BlockingErrorView::blockingError() const
{
    return m_model->blockingError();
}

bool BlockingErrorView::isConverting() const
{
    return m_model->isConverting();
}

bool BlockingErrorView::isShowingGenericError() const
{
    return m_model->isShowingGenericError();
}

bool BlockingErrorView::buttonIsEnabled() const
{
    return m_model->buttonIsEnabled();
}

// A disabled button sends no click, which holds back a restart during a conversion; the call
// itself does not check buttonIsEnabled().
void BlockingErrorView::handleAction()
{
    m_model->handleAction();
}

void BlockingErrorView::refreshButton()
{
    // buttonChanged also arrives when the error has no action, hence the null test.
    if (m_actionButton)
        m_actionButton->setEnabled(m_model->buttonIsEnabled());
}

// Draws just the card behind the child widgets, leaving the outer padding free around it. The
// appearance is read from the palette at each paint.
void BlockingErrorView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintCard(painter, *this,
              QRectF(rect().adjusted(kPaneOuterPadding, kPaneOuterPadding, -kPaneOuterPadding, -kPaneOuterPadding)),
              kCornerRadius, PaletteAppearanceProvider::appearanceOf(palette()));
}

} // namespace Lumora
