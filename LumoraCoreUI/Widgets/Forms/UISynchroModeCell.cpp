/*
 * Lays out a mode's badge beside a column holding its title and description. Everything is set
 * once in the constructor, so another mode or language needs a new cell. The static title function
 * lets the picker name its radio button with the same words the cell shows.
 */
#include "LumoraCoreUI/Widgets/Forms/UISynchroModeCell.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Labels/BadgeView.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

UISynchroModeCell::UISynchroModeCell(UISynchroMode mode, const LumoraLocalizable &texts,
                                     std::shared_ptr<const PlatformFeatures> features, QWidget *parent)
    : QWidget(parent), m_mode(mode)
{
    // The suffix keeps this name apart from the picker's radio button, which carries the bare id.
    setObjectName(mode.id() + QStringLiteral("Cell"));
    auto *badge = new BadgeView(mode.icon().swiftUIImage(), asColor(ColorToken::actionPrimary),
                                BadgeView::Style{12, 20, 4}, false, std::move(features), this);

    auto *title = new QLabel(this);
    title->setObjectName(QStringLiteral("title"));
    // Without this, QLabel would guess the format and could render markup found in the text.
    title->setTextFormat(Qt::PlainText);
    title->setText(UISynchroModeCell::title(mode, texts));
    auto *description = new QLabel(this);
    description->setObjectName(QStringLiteral("description"));
    description->setTextFormat(Qt::PlainText);
    description->setText(mode.description(texts));
    description->setWordWrap(true);
    description->setForegroundRole(QPalette::PlaceholderText);

    auto *textColumn = new QVBoxLayout;
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->addWidget(title);
    textColumn->addWidget(description);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(badge, 0, Qt::AlignTop);
    row->addLayout(textColumn, 1);
}

QString UISynchroModeCell::title(UISynchroMode mode, const LumoraLocalizable &texts)
{
    // Every mode other than availableOffline gets the online title, so an added case would too.
    return mode == UISynchroMode::availableOffline ? texts.availableOffline() : texts.storedOnline();
}

} // namespace Lumora
