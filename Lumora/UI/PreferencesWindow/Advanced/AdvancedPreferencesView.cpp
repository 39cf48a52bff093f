/*
 * Builds the Advanced index once, in the constructor: a scrolling form with one section and a
 * navigation row per item, in the order of allCases(). Clicks leave through each row's callback to
 * AdvancedPreferencesNavigation.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/AdvancedPreferencesView.h"

#include "Lumora/UI/PreferencesWindow/Advanced/AdvancedPreferencesNavigation.h"
#include "LumoraCoreUI/Widgets/Forms/FormNavigationCell.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QVBoxLayout>

namespace Lumora {

AdvancedPreferencesView::AdvancedPreferencesView(QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AdvancedPreferencesView"));
    const LumoraLocalizable texts(*container.resolve<LocalizedTextLookup>());
    QVBoxLayout *form = addScrollingForm(this);
    auto *section = new FormSection(this);
    section->setObjectName(QStringLiteral("advancedItems"));
    for (const AdvancedPreferencesItem item : AdvancedPreferencesItem::allCases()) {
        // The item is captured by value because the loop variable ends with its iteration; the
        // container is captured by reference and must outlive the rows.
        auto *row = new FormNavigationCell(
            item.label(texts), [&container, item] { AdvancedPreferencesNavigation::navigate(container, item); },
            section);
        // Built from the id and not the label, so it is the same in every language, as in
        // "FormNavigationCell_network".
        row->setObjectName(QStringLiteral("FormNavigationCell_") + item.id());
        row->setAccessibleName(item.label(texts));
        section->addRow(row);
    }
    form->addWidget(section);
    form->addStretch(1);
}

} // namespace Lumora
