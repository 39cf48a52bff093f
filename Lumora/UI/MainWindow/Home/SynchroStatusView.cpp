/*
 * Draws the status card and keeps it in step with its view model. Callers push values in through
 * update(); the model answers with signals, and the card either rebuilds its whole content for a
 * new state or adjusts the button alone. Clicks travel the other way, from the button to the
 * model, whose failures come back as the generic error alert. The background is painted separately
 * from the content and cached as a pixmap, because the animation above it causes frequent
 * repaints.
 */
#include "Lumora/UI/MainWindow/Home/SynchroStatusView.h"
#include "LumoraCoreUI/Painting/CardPainting.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"

#include "Lumora/UI/MainWindow/Home/SynchroStatusViewModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Utils/Animation/LottieAnimationCache.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Animation/ThemedLottieView.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderlessButton.h"
#include "LumoraCoreUI/Widgets/Labels/RedactedPlaceholder.h"
#include "LumoraResources/Assets/AppearanceProviding.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QVBoxLayout>

namespace Lumora {

namespace {

constexpr int kStatusCardPadding = AppPadding::padding8;
constexpr int kStatusCardSpacing = AppPadding::padding32;
constexpr int kStatusTextSpacing = AppPadding::padding8;
constexpr int kStatusAnimationSide = 120;
constexpr qreal kStatusGlowOpacity = 0.4;

// The check mark drawn as a placeholder where the animation would be.
class StatusPlaceholderImage : public QWidget {
public:
    explicit StatusPlaceholderImage(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("redactedPlaceholder"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The appearance is read from the palette at each paint, so a change between light and
        // dark shows at the next repaint.
        QPainter painter(this);
        RedactedPlaceholder::paintImage(painter, rect(), LumoraResources::checkmark().image(),
                                        PaletteAppearanceProvider::appearanceOf(palette()));
    }
};

} // namespace

// The model comes into being in the initialiser list, as a child of the card, because the alert's
// binding and the connections below all need it. The first rebuildContent() comes last: it reads
// the model and creates the button that later buttonChanged signals adjust.
SynchroStatusView::SynchroStatusView(HomeState state, std::optional<qint64> synchroDbId, bool isConverting,
                                     const LumoraLocalizable &texts, QuorvantixDI::SimpleResolvable &container,
                                     QWidget *parent)
    : QWidget(parent), m_texts(texts), m_appearance(container.resolve<AppearanceProviding>()),
      m_clock(container.resolve<Platform::Clock>()), m_animationCache(container.resolve<LottieAnimationCache>()),
      m_model(new SynchroStatusViewModel(state, synchroDbId, isConverting, container, this))
{
    setObjectName(QStringLiteral("SynchroStatusView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kStatusCardPadding, kStatusCardPadding, kStatusCardPadding, kStatusCardPadding);
    // The value lives in the view model: once it is gone, the alert reads false and writes nothing.
    m_alert =
        std::make_unique<GenericErrorAlert>(Binding<bool>(
                                                m_model, [this] { return m_model->isShowingGenericError(); },
                                                [this](const bool &value) { m_model->setShowingGenericError(value); }),
                                            texts, this);
    // Two signals for two costs: a new state throws the content away and restarts the animation,
    // while a change of synchronisation or conversion alone touches just the button and lets the
    // animation run on.
    connect(m_model, &SynchroStatusViewModel::stateChanged, this, &SynchroStatusView::rebuildContent);
    connect(m_model, &SynchroStatusViewModel::buttonChanged, this, &SynchroStatusView::updateButton);
    connect(m_model, &SynchroStatusViewModel::genericErrorChanged, this, [this] { m_alert->refresh(); });
    rebuildContent();
}

// Defined here because the header only forward-declares GenericErrorAlert, and destroying the
// unique_ptr to it needs the complete type.
SynchroStatusView::~SynchroStatusView() = default;

void SynchroStatusView::update(HomeState state, std::optional<qint64> synchroDbId, bool isConverting)
{
    m_model->update(state, synchroDbId, isConverting);
}

HomeState SynchroStatusView::state() const
{
    return m_model->state();
}

bool SynchroStatusView::isShowingGenericError() const
{
    return m_model->isShowingGenericError();
}

// Builds the column of animation, title, description and button afresh from the model's state. The
// animation, placeholder, title, description and button pointers are all reassigned here, so a
// pointer taken earlier from animation() or stateButton() must not be kept across a state change.
void SynchroStatusView::rebuildContent()
{
    // Later: the content may hold the button whose click is being handled.
    if (m_content) {
        // Deletion waits for the event loop, so the old content is hidden and taken out of the
        // layout at once; otherwise it would still be visible and take up room beside its
        // replacement.
        m_content->hide();
        layout()->removeWidget(m_content);
        m_content->deleteLater();
    }
    const HomeStatePresentation presentation = presentationOf(m_model->state(), m_texts);
    const bool redacted = isRedacted(m_model->state());

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("statusContent"));
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kStatusCardSpacing);
    column->addStretch(1);

    auto *animationHolder = new QWidget(m_content);
    // The holder has the same fixed size for the animation and for its placeholder, so the text
    // below does not shift when loading ends.
    animationHolder->setFixedSize(kStatusAnimationSide, kStatusAnimationSide);
    m_animation = new ThemedLottieView(presentation.animation, presentation.animationLoopMode, m_appearance.get(),
                                       m_clock, m_animationCache, animationHolder);
    m_animation->setObjectName(QStringLiteral("animation"));
    m_animation->setGeometry(animationHolder->rect());
    m_animation->setAccessibleName(QString());
    // Decorative: nothing to read out.
    m_animation->setAccessibleDescription(QString());
    // The animation is created even when redacted and merely hidden, so m_animation is set in both
    // cases, while m_placeholder is null unless the state is redacted.
    m_animation->setVisible(!redacted);
    m_placeholder = nullptr;
    if (redacted) {
        m_placeholder = new StatusPlaceholderImage(animationHolder);
        m_placeholder->setGeometry(animationHolder->rect());
    }
    column->addWidget(animationHolder, 0, Qt::AlignHCenter);

    auto *textColumn = new QVBoxLayout();
    textColumn->setSpacing(kStatusTextSpacing);
    const auto makeText = [this, redacted](const QString &name, const QString &text, const QFont &font) {
        auto *label = new RedactableLabel(m_content);
        label->setObjectName(name);
        // Plain text, so that characters looking like markup in a translated text are shown as
        // they are.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setFont(font);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QPalette textPalette = label->palette();
        textPalette.setColor(
            QPalette::WindowText,
            asColor(ColorToken::textPrimary).resolved(PaletteAppearanceProvider::appearanceOf(palette())));
        label->setPalette(textPalette);
        label->setRedacted(redacted);
        return label;
    };
    m_title = makeText(QStringLiteral("title"), presentation.title, Font::Tokens::title3Emphasized());
    m_description = makeText(QStringLiteral("description"), presentation.description, Font::Tokens::body());
    textColumn->addWidget(m_title);
    textColumn->addWidget(m_description);

    // In the tint colour, and dimmed while disabled.
    m_button = new BorderlessButton(presentation.buttonTitle.value_or(QString()), m_content);
    m_button->setObjectName(QStringLiteral("stateButton"));
    QSizePolicy keepPlace = m_button->sizePolicy();
    // A hidden widget normally gives up its space in a layout. Keeping it lets states with and
    // without a button share the same height, so the centred column does not jump when the button
    // comes or goes.
    keepPlace.setRetainSizeWhenHidden(true);
    m_button->setSizePolicy(keepPlace);
    connect(m_button, &QPushButton::clicked, this, &SynchroStatusView::didTapStateButton);
    textColumn->addWidget(m_button, 0, Qt::AlignHCenter);
    column->addLayout(textColumn);
    column->addStretch(1);

    layout()->addWidget(m_content);
    updateButton();
}

// Visibility and enabling are decided apart: the state's presentation says whether there is a
// button, the model whether it may be pressed. A paused synchronisation that is being converted
// therefore shows its button, but disabled.
void SynchroStatusView::updateButton()
{
    const bool hasTitle = presentationOf(m_model->state(), m_texts).buttonTitle.has_value();
    // Without a title the button keeps its place but is not there for clicks or assistive tools.
    m_button->setVisible(hasTitle);
    m_button->setEnabled(m_model->isButtonEnabled());
}

void SynchroStatusView::didTapStateButton()
{
    m_model->didTapStateButton();
}

void SynchroStatusView::paintEvent(QPaintEvent *event)
{
    // The key holds all that the cached background is redrawn for: a resize, a switch of
    // appearance or a move to a screen with another pixel ratio makes it differ. Before the first
    // paint the stored key is empty, which compares unequal to any key, so the pixmap gets drawn
    // then too.
    const BackgroundKey key{size(), PaletteAppearanceProvider::appearanceOf(palette()), devicePixelRatioF()};
    if (m_backgroundKey != key) {
        // The pixmap is allocated in device pixels: a card of 400 by 200 at ratio 1.5 gets 600 by
        // 300. With the ratio set on it, the painter still works in the card's own coordinates,
        // which is why rect() can be passed on unscaled.
        m_background = QPixmap(key.size * key.devicePixelRatio);
        m_background.setDevicePixelRatio(key.devicePixelRatio);
        m_background.fill(Qt::transparent);
        QPainter backgroundPainter(&m_background);
        drawBackground(backgroundPainter, QRectF(rect()), key.appearance);
        m_backgroundKey = key;
    }
    QPainter painter(this);
    const QRect exposed = event->rect();
    // Only the exposed part is copied. The target is in widget coordinates but the source is in
    // the pixmap's pixels, so it is scaled: at ratio 1.5, an exposed square of 120 at (140, 8) is
    // read from (210, 12) with a side of 180.
    const QRectF source(QPointF(exposed.topLeft()) * key.devicePixelRatio,
                        QSizeF(exposed.size()) * key.devicePixelRatio);
    painter.drawPixmap(QRectF(exposed), m_background, source);
}

// For a card of 400 by 200 at the origin the gradient is centred at (200, -100) with radius 400.
// The middle of the top edge is 100 away, a quarter of the radius, so the opacity there is 0.3;
// the middle of the bottom edge is 300 away and gets 0.1.
void SynchroStatusView::drawBackground(QPainter &painter, const QRectF &card, Appearance appearance)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QColor glow = asColor(ColorToken::actionPrimary).resolved(appearance);
    glow.setAlphaF(kStatusGlowOpacity);
    // Centred half the card's height above its top edge, reaching as far as the card's longer side.
    QRadialGradient gradient(QPointF(card.center().x(), card.top() - card.height() / 2),
                             std::max(card.width(), card.height()));
    // The outer stop is the same colour at zero alpha, so along the radius the opacity changes and
    // the hue does not.
    QColor fadedGlow = glow;
    fadedGlow.setAlphaF(0);
    gradient.setColorAt(0, glow);
    gradient.setColorAt(1, fadedGlow);
    // The glow fades into the surface it is drawn on.
    paintCard(painter, *this, card, kCornerRadius, appearance, gradient);
}

} // namespace Lumora
