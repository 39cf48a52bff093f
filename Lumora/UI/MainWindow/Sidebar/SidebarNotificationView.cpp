#include "Lumora/UI/MainWindow/Sidebar/SidebarNotificationView.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Progress/Spinner.h"
#include "LumoraResources/Assets/AppearanceProviding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace Lumora {

namespace {

constexpr int sidebarNotificationIconSize = 16;

} // namespace

SidebarNotificationView::SidebarNotificationView(const AppearanceProviding &appearance,
                                                 std::shared_ptr<Platform::Clock> clock, QWidget *parent)
    : QWidget(parent), m_appearance(appearance), m_icon(new QLabel(this)), m_text(new QLabel(this)),
      m_loader(new Spinner(std::move(clock), sidebarNotificationIconSize, this))
{
    setObjectName(QStringLiteral("SidebarNotificationView"));
    m_icon->setObjectName(QStringLiteral("icon"));
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_loader->setObjectName(QStringLiteral("loader"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_icon);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_loader);
    configure(std::nullopt);
}

void SidebarNotificationView::configure(const std::optional<SidebarNotificationState> &state)
{
    const QColor tertiary = asCGColor(ColorToken::textTertiary, m_appearance);
    const auto resolve = [this, &tertiary](const std::optional<DynamicColor> &color) {
        return color ? color->resolved(m_appearance.appearance()) : tertiary;
    };
    m_icon->setVisible(state && state->icon);
    if (state && state->icon)
        m_icon->setPixmap(tintedPixmap(state->icon->icon.swiftUIImage(),
                                       QSize(sidebarNotificationIconSize, sidebarNotificationIconSize),
                                       resolve(state->icon->tint)));
    m_text->setVisible(state && state->text);
    if (state && state->text) {
        m_text->setText(state->text->text);
        QPalette textPalette = m_text->palette();
        textPalette.setColor(QPalette::WindowText, resolve(state->text->color));
        m_text->setPalette(textPalette);
    }
    m_loader->setVisible(state && state->showLoader);
}

} // namespace Lumora
