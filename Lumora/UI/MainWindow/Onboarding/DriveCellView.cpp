/*
 * Shows one available drive as a fixed-width row of checkbox, icon and two labels, and reports
 * clicks and presses of Space on it. The cell does not change its own tick on a click: toggle
 * hands the drive and the present tick to m_toggleDrive, and the owner is to call setTicked. Being
 * enabled and looking disabled are separate flags that meet in updateEnabledState. The mouse
 * handlers share m_isActivated with paintEvent, which picks the background by it.
 */
#include "Lumora/UI/MainWindow/Onboarding/DriveCellView.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"

#include "Lumora/UI/MainWindow/Onboarding/NonInteractiveButton.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Images/DriveSquareView.h"
#include "LumoraResources/Assets/AppearanceProviding.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace Lumora {

namespace {

QLabel *makeDriveCellLabel(const QString &name, const QFont &font, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // Names are shown as they are, so markup inside one is not interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(false);
    return label;
}

} // namespace

// The drive is moved into m_drive and its colour is then read from there, so m_drive has to be
// declared before m_driveIcon in the class.
DriveCellView::DriveCellView(UIAvailableDrive drive, const MainWindowScreenServices &services,
                             std::shared_ptr<const PlatformFeatures> features, QWidget *parent)
    : QWidget(parent), m_drive(std::move(drive)), m_appearance(services.appearance),
      m_disabledTooltip(services.texts.onboardingAlreadySyncedDriveTooltip()),
      m_checkbox(new NonInteractiveButton(this)),
      m_driveIcon(new DriveSquareView(
          m_drive.nsColor().value_or(asCGColor(ColorToken::driveDefaultColor, *services.appearance)),
          std::move(features), this)),
      m_titleLabel(makeDriveCellLabel(QStringLiteral("titleLabel"), Font::Tokens::body(), this)),
      m_accountNameLabel(makeDriveCellLabel(QStringLiteral("accountNameLabel"), Font::Tokens::subheadline(), this)),
      m_labelsStack(new QWidget(this))
{
    setObjectName(QStringLiteral("DriveCellView_%1").arg(m_drive.id()));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // setDrive works out the room for the labels from this same width, so the two must agree.
    setFixedWidth(kWidth);
    m_checkbox->setObjectName(QStringLiteral("checkbox"));
    m_driveIcon->setObjectName(QStringLiteral("driveIcon"));
    m_driveIcon->setFixedSize(DriveSquareView::kSide, DriveSquareView::kSide);
    m_labelsStack->setObjectName(QStringLiteral("labelsStackView"));
    services.follow(m_titleLabel, QPalette::WindowText, ColorToken::textSecondary);
    services.follow(m_accountNameLabel, QPalette::WindowText, ColorToken::textTertiary);

    auto *labels = new QVBoxLayout(m_labelsStack);
    labels->setContentsMargins(0, 0, 0, 0);
    labels->setSpacing(0);
    labels->addWidget(m_titleLabel);
    labels->addWidget(m_accountNameLabel);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    row->setSpacing(kPadding);
    row->addWidget(m_checkbox, 0, Qt::AlignVCenter);
    row->addWidget(m_driveIcon, 0, Qt::AlignVCenter);
    row->addWidget(m_labelsStack, 1, Qt::AlignVCenter);

    // A graphics effect can serve only one widget, so each part gets its own. The cell itself has
    // none, which keeps its background and focus ring at full strength when the content is dimmed.
    for (QWidget *part : {static_cast<QWidget *>(m_checkbox), static_cast<QWidget *>(m_driveIcon), m_labelsStack}) {
        auto *effect = new QGraphicsOpacityEffect(part);
        effect->setOpacity(1.0);
        part->setGraphicsEffect(effect);
        m_opacityEffects.append(effect);
    }
    // paintEvent resolves its colours while painting, so a repaint is enough to follow a change of
    // appearance.
    if (m_appearance)
        connect(m_appearance, &AppearanceProviding::appearanceChanged, this, qOverload<>(&QWidget::update));
    setDrive(m_drive);
}

void DriveCellView::setDrive(UIAvailableDrive drive)
{
    m_drive = std::move(drive);
    // Elided to the room the cell leaves the labels.
    const int room = kWidth - 4 * kPadding - m_checkbox->sizeHint().width() - DriveSquareView::kSide;
    // The four paddings taken off are the row's two outer margins and the two gaps between its
    // three items.
    m_titleLabel->setText(m_titleLabel->fontMetrics().elidedText(m_drive.name, Qt::ElideRight, room));
    m_accountNameLabel->setText(
        m_accountNameLabel->fontMetrics().elidedText(m_drive.accountName, Qt::ElideRight, room));
    // The tooltip holds the full name, which the label may have cut short.
    m_titleLabel->setToolTip(plainToolTip(m_drive.name));
    setAccessibleName(m_drive.name);
    m_checkbox->setAccessibleName(m_drive.name);
}

void DriveCellView::setCellEnabled(bool enabled)
{
    m_isEnabled = enabled;
    updateEnabledState();
}

void DriveCellView::setShowsDisabledAppearance(bool shows)
{
    m_showsDisabledAppearance = shows;
    updateEnabledState();
}

bool DriveCellView::isTicked() const
{
    return m_checkbox->isChecked();
}

void DriveCellView::setTicked(bool ticked)
{
    m_checkbox->setChecked(ticked);
}

qreal DriveCellView::contentOpacity() const
{
    // The effects are changed together, so the first speaks for all three.
    return m_opacityEffects.constFirst()->opacity();
}

void DriveCellView::updateEnabledState()
{
    // Only the checkbox is disabled as a widget. The cell still receives events, and its handlers
    // test m_isEnabled themselves.
    m_checkbox->setEnabled(m_isEnabled);
    // A disabled cell without the disabled look keeps opacity 1.0 and has no tooltip, yet ignores
    // clicks.
    const bool dimmed = !m_isEnabled && m_showsDisabledAppearance;
    for (QGraphicsOpacityEffect *effect : std::as_const(m_opacityEffects))
        effect->setOpacity(dimmed ? kDisabledOpacity : 1.0);
    setToolTip(dimmed ? m_disabledTooltip : QString());
    setAccessibleDescription(dimmed ? m_disabledTooltip : QString());
}

void DriveCellView::paintEvent(QPaintEvent *)
{
    const Appearance appearance = m_appearance ? m_appearance->appearance() : Appearance::light;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    painter.fillPath(
        path, asColor(m_isActivated ? ColorToken::surfaceTertiary : ColorToken::surfaceSecondary).resolved(appearance));
    if (hasFocus()) {
        // The keyboard's place, in the accent the controls use.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // The pen is 2 wide and centred on its line, so an inset of 1 makes the stroke cover 0 to
        // 2 from the edge instead of being half clipped. The radius shrinks by the same 1 to
        // follow the cell's corner.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kCornerRadius - 1, kCornerRadius - 1);
    }
}

void DriveCellView::mousePressEvent(QMouseEvent *event)
{
    // Accepted even when the cell is disabled, so the press does not travel on to the parent.
    event->accept();
    if (!m_isEnabled || event->button() != Qt::LeftButton)
        return;
    m_isActivated = true;
    update();
}

void DriveCellView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Without a left press taken by this cell before, a release means nothing.
    if (!m_isEnabled || !m_isActivated)
        return;
    m_isActivated = false;
    update();
    // A press dragged off the cell is no click.
    if (rect().contains(event->position().toPoint()))
        toggle();
}

void DriveCellView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier) {
        // Other keys, and Space with a modifier, go to the base class so that a parent can still
        // handle them.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (m_isEnabled)
        toggle();
}

void DriveCellView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The focus ring is drawn in paintEvent, so gaining focus needs a repaint, and losing it does
    // too.
    update();
}

void DriveCellView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void DriveCellView::toggle()
{
    // The tick before the click says what the click asks; the owner changes it.
    if (m_toggleDrive)
        m_toggleDrive(m_drive, isTicked());
}

} // namespace Lumora
