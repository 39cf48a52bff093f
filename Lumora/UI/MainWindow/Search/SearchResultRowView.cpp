#include "Lumora/UI/MainWindow/Search/SearchResultRowView.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Images/FileTypeView.h"
#include "LumoraCoreUI/Widgets/Images/SymbolView.h"
#include "LumoraResources/Assets/SystemSymbols.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace Lumora {

namespace {

constexpr int searchRowPadding = 8;
constexpr qreal searchRowCornerRadius = 8;

QLabel *searchRowTextLabel(const QString &name, const QString &text, const QFont &font, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setWordWrap(false);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

SearchResultRowView::SearchResultRowView(const UISearchResponse &file, bool opensLocally,
                                         std::optional<bool> isSynchroPaused, const LumoraLocalizable &texts,
                                         const AppearanceProviding &appearance, QWidget *parent)
    : QWidget(parent), m_appearance(appearance),
      m_content(SearchResultRowContent::make(file, opensLocally, isSynchroPaused, texts, QLocale(), [](qint64 size) {
          return SearchResultRowContent::fileSizeText(size, QLocale());
      }))
{
    setObjectName(QStringLiteral("SearchResultRowView_") + file.id);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(file.name);
    setAccessibleDescription(m_content.accessibilityHint);
    setToolTip(m_content.tooltip);

    auto *icon = new FileTypeView(file.fileTypeRepresentation(), this);
    icon->setObjectName(QStringLiteral("fileTypeIcon"));
    icon->setFixedSize(iconSize, iconSize);

    auto *textColumn = new QVBoxLayout;
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(0);
    QLabel *name = searchRowTextLabel(QStringLiteral("name"), file.name, Font::Tokens::title3(), this);
    QLabel *subtitle =
        searchRowTextLabel(QStringLiteral("subtitle"), m_content.subtitle, Font::Tokens::subheadline(), this);
    QPalette subtitlePalette = subtitle->palette();
    subtitlePalette.setColor(QPalette::WindowText, subtitlePalette.color(QPalette::PlaceholderText));
    subtitle->setPalette(subtitlePalette);
    textColumn->addWidget(name);
    textColumn->addWidget(subtitle);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(searchRowPadding, searchRowPadding, searchRowPadding, searchRowPadding);
    layout->addWidget(icon);
    layout->addLayout(textColumn, 1);
    if (m_content.showsBrowserArrow) {
        auto *arrow = new SymbolView(SystemSymbols::image(SystemSymbols::arrowUpForwardSquare),
                                     ColorToken::textSecondary, iconSize, this);
        arrow->setObjectName(QStringLiteral("browserArrow"));
        layout->addWidget(arrow);
    }
}

void SearchResultRowView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void SearchResultRowView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void SearchResultRowView::setHovered(bool hovered)
{
    if (m_isHovered == hovered)
        return;
    m_isHovered = hovered;
    update();
}

void SearchResultRowView::paintEvent(QPaintEvent *)
{
    if (!m_isHovered)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(rect()), searchRowCornerRadius, searchRowCornerRadius);
    painter.fillPath(plate, asCGColor(ColorToken::surfaceSecondary, m_appearance));
}

} // namespace Lumora
