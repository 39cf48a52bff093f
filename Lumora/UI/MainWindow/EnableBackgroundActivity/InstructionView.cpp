/*
 * Builds one step as a number on a coloured disc followed by a wrapping line of text. The disc's
 * size is measured once, from the number's font, while its colour is computed at construction and
 * again whenever the appearance provider reports a change.
 */
#include "Lumora/UI/MainWindow/EnableBackgroundActivity/InstructionView.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"

#include "Lumora/UI/MainWindow/EnableBackgroundActivity/CircleBackground.h"
#include "LumoraCoreUI/Tokens/ColorContrast.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Labels/StyledTextLabel.h"
#include "LumoraResources/Assets/AppearanceProviding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>

#include <algorithm>

namespace Lumora {

namespace {

constexpr int kNumberPadding = 6;
constexpr int kStepSpacing = AppPadding::padding8;
constexpr int kStepVerticalPadding = AppPadding::padding4;

} // namespace

// Members are initialised in declaration order: the circle must stay declared before the number,
// which is created as its child.
InstructionView::InstructionView(int index, StyledText label, const MainWindowScreenServices &services, QWidget *parent)
    : QWidget(parent), m_index(index), m_circle(new CircleBackground(QColor(), this)),
      m_number(new QLabel(QLocale().toString(index), m_circle)),
      m_label(new StyledTextLabel(std::move(label), services.opener, this))
{
    setObjectName(QStringLiteral("InstructionView_%1").arg(index));
    m_number->setObjectName(QStringLiteral("index"));
    m_number->setTextFormat(Qt::PlainText);
    // The font has to be set before the size hints are read below, since they determine the disc's
    // size.
    m_number->setFont(Font::Tokens::subheadline());
    m_number->setAlignment(Qt::AlignCenter);
    QPalette numberPalette = m_number->palette();
    numberPalette.setColor(QPalette::WindowText, Qt::white);
    m_number->setPalette(numberPalette);
    // The accent's mid tone is darkened until the white number reads on it.
    auto *circleLayout = new QHBoxLayout(m_circle);
    circleLayout->setContentsMargins(kNumberPadding, kNumberPadding, kNumberPadding, kNumberPadding);
    circleLayout->addWidget(m_number);
    // A disc, not an oval: as wide as it is high.
    const int side = m_number->sizeHint().height() + 2 * kNumberPadding;
    // A number 8 wide and 16 high gives a 28 by 28 widget. One 24 wide gives 36 by 28, so the
    // digits are not squeezed, and the disc is still painted round, 28 across.
    m_circle->setFixedSize(std::max(side, m_number->sizeHint().width() + 2 * kNumberPadding), side);

    // The guarded pointer becomes null if the provider is destroyed, and the colour then falls
    // back to the light appearance.
    QPointer<AppearanceProviding> appearance(services.appearance);
    auto paintCircle = [circle = m_circle, appearance] {
        circle->setColor(readableFill(
            asColor(ColorToken::accentSecondary).resolved(appearance ? appearance->appearance() : Appearance::light)));
    };
    // The circle starts with an invalid colour and the signal reports only later changes, so the
    // first colour is set by hand. This also covers a missing provider, where nothing is
    // connected.
    paintCircle();
    if (appearance)
        connect(appearance, &AppearanceProviding::appearanceChanged, m_circle, paintCircle);

    m_label->setObjectName(QStringLiteral("label"));
    m_label->setFont(Font::Tokens::body());
    m_label->setWordWrap(true);
    services.follow(m_label, QPalette::WindowText, ColorToken::textSecondary);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, kStepVerticalPadding, 0, kStepVerticalPadding);
    layout->setSpacing(kStepSpacing);
    layout->addWidget(m_circle, 0, Qt::AlignVCenter);
    layout->addWidget(m_label, 1, Qt::AlignVCenter);
}

} // namespace Lumora
