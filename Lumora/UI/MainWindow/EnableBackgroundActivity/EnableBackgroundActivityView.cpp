/*
 * Lays out a two-pane screen: a scrollable column with the heading, the numbered steps and a
 * button, and beside it a tinted pane with an animation. The constructor builds everything once
 * and ties the button to the caller's callback. After that only the resize handler changes the
 * geometry: it fixes the column's width, and the outer layout gives the remainder to the animation
 * pane.
 */
#include "Lumora/UI/MainWindow/EnableBackgroundActivity/EnableBackgroundActivityView.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"

#include "Lumora/UI/MainWindow/EnableBackgroundActivity/InstructionView.h"
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Animation/LottieLoopMode.h"
#include "LumoraCoreUI/Widgets/Animation/ThemedLottieView.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraResources/Assets/ThemedAnimation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Lumora {

namespace {

constexpr int kColumnPadding = AppPadding::padding48;
constexpr int kColumnSpacing = AppPadding::padding24;
constexpr int kHeaderSpacing = AppPadding::padding8;

// Plain text format is forced because a label otherwise guesses: a text that looks like markup
// would be rendered as such instead of shown literally. The parent owns the returned label.
QLabel *backgroundActivityLine(const QString &text, const QString &name, const QFont &font, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

} // namespace

EnableBackgroundActivityView::EnableBackgroundActivityView(const MainWindowScreenServices &services,
                                                           std::function<void()> onActivated, QWidget *parent)
    : QWidget(parent), m_leftColumn(new QScrollArea(this)), m_animationSide(new QWidget(this)),
      m_activatedButton(new BorderedProminentButton(services.texts.buttonLumoraIsActivated(), nullptr))
{
    setObjectName(QStringLiteral("EnableBackgroundActivityView"));
    setMinimumSize(kMinimumSize);
    m_leftColumn->setObjectName(QStringLiteral("leftColumn"));
    // Centred when there is room; scrolled, never clipped, when the window is smaller than the steps.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("leftColumnContent"));
    m_leftColumn->setFrameShape(QFrame::NoFrame);
    // The content is resized to the viewport's width, so long lines wrap and only vertical
    // scrolling is needed.
    m_leftColumn->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_leftColumn->setWidgetResizable(true);
    m_leftColumn->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    // The button is created in the initialiser list, before the content widget exists, so it
    // starts without a parent and gets its owner here.
    m_activatedButton->setParent(content);
    m_animationSide->setObjectName(QStringLiteral("animationSide"));

    auto *title = backgroundActivityLine(services.texts.enableBackgroundActivityTitle(),
                                         QStringLiteral("enableBackgroundActivityTitle"),
                                         Font::Tokens::largeTitleEmphasized(), content);
    auto *description =
        backgroundActivityLine(services.texts.enableBackgroundActivityDescription(),
                               QStringLiteral("enableBackgroundActivityDescription"), Font::Tokens::body(), content);
    services.follow(title, QPalette::WindowText, ColorToken::textPrimary);
    services.follow(description, QPalette::WindowText, ColorToken::textSecondary);

    auto *header = new QVBoxLayout;
    header->setSpacing(kHeaderSpacing);
    header->addWidget(title);
    header->addWidget(description);

    auto *steps = new QVBoxLayout;
    // Each step brings its own vertical margins, so any spacing here would be added on top of
    // them.
    steps->setSpacing(0);
    // None of these lines changes with the system's version.
    const SystemPlatformFeatures features;
    // Positions count from 0 and the displayed numbers from 1, so the three instructions appear as
    // 1, 2 and 3 in array order.
    for (std::size_t position = 0; position < instructions.size(); ++position)
        steps->addWidget(new InstructionView(
            int(position) + 1, attributedString(instructions[position], services.texts, features), services, content));

    m_activatedButton->setObjectName(QStringLiteral("buttonLumoraIsActivated"));
    m_activatedButton->setDefault(true);
    // The lambda owns the callback, and the connection ends with the view. The check lets a caller
    // pass an empty function, which would throw if called.
    connect(m_activatedButton, &QPushButton::clicked, this, [onActivated = std::move(onActivated)] {
        if (onActivated)
            onActivated();
    });

    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(kColumnPadding, kColumnPadding, kColumnPadding, kColumnPadding);
    column->setSpacing(kColumnSpacing);
    // This stretch and its twin at the end share the spare height equally, which centres the
    // column; both shrink to nothing when no height is left.
    column->addStretch(1);
    column->addLayout(header);
    column->addLayout(steps);
    column->addWidget(m_activatedButton, 0, Qt::AlignLeft);
    column->addStretch(1);
    // The scroll area takes ownership of the content here, once its layout is filled, so the first
    // size it works with already accounts for the children.
    m_leftColumn->setWidget(content);

    // A plain widget does not paint its palette's window colour by itself; without this flag the
    // tint set on the next line would not show.
    m_animationSide->setAutoFillBackground(true);
    services.follow(m_animationSide, QPalette::Window, ColorToken::surfaceSecondary);
    auto *animation =
        new ThemedLottieView(ThemedAnimation::backgroundActivity(), LottieLoopMode::autoReverse, services.appearance,
                             services.clock, services.animationCache, m_animationSide);
    animation->setObjectName(QStringLiteral("animationView"));
    auto *side = new QVBoxLayout(m_animationSide);
    side->addWidget(animation);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_leftColumn);
    // Only this pane has a stretch factor, so it absorbs the width that the fixed-width column
    // leaves.
    layout->addWidget(m_animationSide, 1);
}

// The product is truncated to whole pixels: a width of 601 gives 396.66, so the column gets 396
// and the animation pane 205. Fixing the width invalidates the outer layout, which then places
// both panes again.
void EnableBackgroundActivityView::resizeEvent(QResizeEvent *event)
{
    // Two thirds (66 %) of whatever width the view gets, the animation the rest.
    m_leftColumn->setFixedWidth(int(width() * kLeftColumnShare));
    QWidget::resizeEvent(event);
}

} // namespace Lumora
