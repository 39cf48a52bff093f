/*
 * Shows a notification state as a centred icon and text above a progress bar, each part only if
 * the state has it. The constructor builds the widgets once and ends with an empty state, which
 * hides them. After that configure() decides what is visible and in which colour.
 */
#include "Lumora/UI/MainWindow/Sidebar/SidebarNotificationView.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraResources/Assets/AppearanceProviding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace Lumora {

namespace {

// A wrapping label that asks for its text on one line and wraps only when the row is narrower.
class NotificationTextField final : public QLabel {
public:
    // A wrapping QLabel would otherwise suggest a narrower shape of several lines. For text 150
    // wide and no margin this gives 151, and the height the label needs at that width.
    QSize sizeHint() const override
    {
        const int oneLine = fontMetrics().horizontalAdvance(text()) + 2 * margin() + 1;
        return {oneLine, heightForWidth(oneLine)};
    }
};

} // namespace

SidebarNotificationView::SidebarNotificationView(const AppearanceProviding &appearance, QWidget *parent)
    : QWidget(parent), m_appearance(appearance), m_imageView(new QLabel), m_textField(new NotificationTextField),
      m_labelRow(new QWidget), m_progressIndicator(new QProgressBar)
{
    setObjectName(QStringLiteral("SidebarNotificationView"));
    m_imageView->setObjectName(QStringLiteral("imageView"));
    m_imageView->setFixedSize(imageSide, imageSide);
    m_textField->setObjectName(QStringLiteral("textField"));
    // Markup in a notice is shown as written, not interpreted.
    m_textField->setTextFormat(Qt::PlainText);
    m_textField->setFont(Font::Tokens::body());
    m_textField->setAlignment(Qt::AlignCenter);
    // Long notices wrap within the sidebar rather than widen it.
    m_textField->setWordWrap(true);
    setForeground(m_textField, ColorToken::textTertiary);
    m_labelRow->setObjectName(QStringLiteral("labelRow"));
    auto *row = new QHBoxLayout(m_labelRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // Centred: the stretches give way as a longer text needs the room.
    row->addStretch(1);
    row->addWidget(m_imageView, 0, Qt::AlignVCenter);
    row->addWidget(m_textField, 0, Qt::AlignVCenter);
    row->addStretch(1);
    m_progressIndicator->setObjectName(QStringLiteral("progressIndicator"));
    // A range from 0 to 0 turns the bar into a busy indicator without a percentage.
    m_progressIndicator->setRange(0, 0);
    m_progressIndicator->setTextVisible(false);
    m_progressIndicator->setFixedHeight(6);

    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    stack->addWidget(m_labelRow);
    stack->addWidget(m_progressIndicator);
    configure(std::nullopt);
}

void SidebarNotificationView::configure(const std::optional<SidebarNotificationState> &state)
{
    // A part without a colour of its own takes the tertiary text colour; either is resolved for
    // the appearance at the time of the call.
    const auto resolve = [this](const std::optional<DynamicColor> &color) {
        return color ? color->resolved(m_appearance.appearance()) : asCGColor(ColorToken::textTertiary, m_appearance);
    };
    const bool showsIcon = state && state->icon;
    const bool showsText = state && state->text;
    // Hidden as a whole when both parts are absent, so that a lone progress bar has no empty row
    // or spacing above it.
    m_labelRow->setVisible(showsIcon || showsText);
    m_imageView->setVisible(showsIcon);
    // The icon is read only when present, and is drawn at the widget's pixel ratio to stay sharp
    // on dense screens.
    if (showsIcon)
        m_imageView->setPixmap(tintedPixmap(state->icon->icon.swiftUIImage(), QSize(imageSide, imageSide),
                                            resolve(state->icon->tint), devicePixelRatioF()));
    m_textField->setVisible(showsText);
    if (showsText) {
        m_textField->setText(state->text->text);
        QPalette palette = m_textField->palette();
        setRoleColor(palette, QPalette::WindowText, resolve(state->text->color));
        m_textField->setPalette(palette);
    }
    m_progressIndicator->setVisible(state && state->showLoader);
}

} // namespace Lumora
