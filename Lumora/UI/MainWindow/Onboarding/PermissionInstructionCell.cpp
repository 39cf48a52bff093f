/*
 * Builds one instruction row and keeps its circle in step with the permission state. updateState()
 * alone colours the circles and chooses the visible one; it runs at construction, after setState()
 * and on a change of appearance. m_state keeps the last state, so a change of appearance repaints
 * the row without altering what it says.
 */
#include "Lumora/UI/MainWindow/Onboarding/PermissionInstructionCell.h"

#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Images/IconCircleView.h"
#include "LumoraCoreUI/Widgets/Images/StepCircleView.h"
#include "LumoraCoreUI/Widgets/Labels/StyledTextLabel.h"
#include "LumoraResources/Assets/AppearanceProviding.h"
#include "LumoraResources/Assets/LumoraResources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace Lumora {

PermissionInstructionCell::PermissionInstructionCell(int step, StyledText title,
                                                     const MainWindowScreenServices &services,
                                                     std::shared_ptr<const PlatformFeatures> features, QWidget *parent)
    : QWidget(parent), m_step(step), m_appearance(services.appearance),
      m_stepCircleView(new StepCircleView(step, features, this)),
      m_iconCircleView(new IconCircleView(LumoraResources::checkmark().image(), features, this)),
      m_titleLabel(new StyledTextLabel(std::move(title), services.opener, this)), m_hintLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("PermissionInstructionCell_%1").arg(step));
    // Both circles stand for the same step; one of them shows at a time.
    const QString stepName = QLocale().toString(step);
    m_stepCircleView->setObjectName(QStringLiteral("stepCircleView"));
    m_stepCircleView->setAccessibleName(stepName);
    m_iconCircleView->setObjectName(QStringLiteral("iconCircleView"));
    m_iconCircleView->setAccessibleName(stepName);
    m_iconCircleView->setFixedSize(IconCircleView::kSide, IconCircleView::kSide);

    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(Font::Tokens::body());
    services.follow(m_titleLabel, QPalette::WindowText, ColorToken::textSecondary);

    m_hintLabel->setObjectName(QStringLiteral("hintLabel"));
    // Plain text, so characters that look like markup in a hint are shown as they are.
    m_hintLabel->setTextFormat(Qt::PlainText);
    m_hintLabel->setWordWrap(true);
    m_hintLabel->setFont(Font::Tokens::subheadline());
    services.follow(m_hintLabel, QPalette::WindowText, ColorToken::textTertiary);
    // A hidden label takes no room in the layout, so the title stands alone, centred against the
    // circle.
    m_hintLabel->hide();

    auto *text = new QVBoxLayout;
    text->setContentsMargins(0, 0, 0, 0);
    text->setSpacing(kTextSpacing);
    text->addWidget(m_titleLabel);
    text->addWidget(m_hintLabel);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kSpacing);
    // Both circles sit side by side in the row, but the hidden one takes no space, so the check
    // mark appears where the number was.
    row->addWidget(m_stepCircleView, 0, Qt::AlignVCenter);
    row->addWidget(m_iconCircleView, 0, Qt::AlignVCenter);
    row->addLayout(text, 1);
    setMinimumHeight(kMinimumRowHeight);

    // The state is still neutral here, so a new row shows its number.
    updateState(m_state);
    // The circles hold a finished colour, not a token, and must be given a new one when the
    // appearance changes. With `this` as context the connection ends with the cell.
    if (m_appearance)
        connect(m_appearance, &AppearanceProviding::appearanceChanged, this, [this] { updateState(m_state); });
}

void PermissionInstructionCell::setState(MacOSPermissionState state)
{
    m_state = state;
    updateState(state);
}

void PermissionInstructionCell::setHint(std::optional<QString> hint)
{
    m_hint = std::move(hint);
    // Read from the member, since the parameter has been moved from. No hint becomes an empty
    // text; the label's visibility is not changed.
    m_hintLabel->setText(m_hint.value_or(QString()));
}

void PermissionInstructionCell::updateState(MacOSPermissionState state)
{
    // Without an appearance provider the token is resolved for the light appearance.
    const QColor color =
        asColor(colorToken(state)).resolved(m_appearance ? m_appearance->appearance() : Appearance::light);
    m_stepCircleView->setColor(color);
    m_iconCircleView->setColor(color);
    // Neutral and warning both keep the number; only a granted permission brings the check mark.
    const bool done = state == MacOSPermissionState::done;
    m_stepCircleView->setVisible(!done);
    m_iconCircleView->setVisible(done);
}

} // namespace Lumora
