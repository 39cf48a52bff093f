/*
 * Lists the kinds of rule as navigation rows in one scrolling form section, in the order
 * allSynchroRulesItems gives them; activating a row hands its item to
 * AdvancedPreferencesNavigation.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesView.h"

#include "Lumora/UI/PreferencesWindow/Advanced/AdvancedPreferencesNavigation.h"
#include "LumoraCoreUI/Widgets/Forms/FormNavigationCell.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QVBoxLayout>

namespace Lumora {

SynchroRulesPreferencesView::SynchroRulesPreferencesView(QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SynchroRulesPreferencesView"));
    const LumoraLocalizable texts(*container.resolve<LocalizedTextLookup>());
    QVBoxLayout *form = addScrollingForm(this);
    auto *section = new FormSection(this);
    for (const SynchroRulesItem item : allSynchroRulesItems()) {
        // The action runs long after the loop, so it holds its own copy of the item. The container
        // is held by reference and must outlive the row.
        auto *row = new FormNavigationCell(
            title(item, texts), navigationDescription(item, texts),
            [&container, item] { AdvancedPreferencesNavigation::navigate(container, item); }, section);
        row->setObjectName(QStringLiteral("FormNavigationCell_") + rawValue(item));
        row->setAccessibleName(title(item, texts));
        section->addRow(row);
    }
    form->addWidget(section);
    // Takes up the spare height, so the section stays at the top of a tall page.
    form->addStretch(1);
}

} // namespace Lumora
