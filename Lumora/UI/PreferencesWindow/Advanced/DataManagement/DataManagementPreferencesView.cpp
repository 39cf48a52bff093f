/*
 * Lays out the data-sharing index: a header with the privacy text and the source link, then a
 * section of navigation rows. The page keeps no state beyond the link button. The link and the
 * rows hand their work to AdvancedPreferencesNavigation, which gets the container to act on, so
 * this widget does not know how a page or an address is opened.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/DataManagement/DataManagementPreferencesView.h"

#include "Lumora/UI/PreferencesWindow/Advanced/AdvancedPreferencesNavigation.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Forms/FormNavigationCell.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

// The container is used again on later clicks, not just during construction, so it must outlive
// this page.
DataManagementPreferencesView::DataManagementPreferencesView(QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DataManagementPreferencesView"));
    const LumoraLocalizable texts(*container.resolve<LocalizedTextLookup>());
    QVBoxLayout *form = addScrollingForm(this);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("DataManagementPreferencesHeaderView"));
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(8);
    auto *subtitle = plainLabel(texts.dataManagementSubtitle(), Font::Tokens::bodyEmphasized(), header);
    subtitle->setObjectName(QStringLiteral("dataManagementSubtitle"));
    auto *description = plainLabel(texts.dataManagementDescription(), Font::Tokens::callout(), header);
    description->setObjectName(QStringLiteral("dataManagementDescription"));
    description->setWordWrap(true);
    setForeground(description, ColorToken::textTertiary);
    m_sourceCodeLink = new QPushButton(texts.viewSourceCode(), header);
    m_sourceCodeLink->setObjectName(QStringLiteral("viewSourceCode"));
    m_sourceCodeLink->setAccessibleName(texts.viewSourceCode());
    m_sourceCodeLink->setToolTip(AdvancedPreferencesNavigation::sourceCodeURL(container).toString());
    // Maximum keeps the button no wider than its size hint, so the empty space beside the text is
    // not clickable.
    m_sourceCodeLink->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // A link: accent text on the page, not on a button face it does not read on.
    m_sourceCodeLink->setFlat(true);
    setForeground(m_sourceCodeLink, ColorToken::accentPrimary);
    // The lambda holds the container by reference. Passing this as the context ends the connection
    // with the page.
    connect(m_sourceCodeLink, &QPushButton::clicked, this,
            [&container] { AdvancedPreferencesNavigation::openSourceCode(container); });
    headerColumn->addWidget(subtitle);
    headerColumn->addWidget(description);
    headerColumn->addWidget(m_sourceCodeLink);
    form->addWidget(header);

    auto *section = new FormSection(this);
    section->setObjectName(QStringLiteral("DataManagementPreferencesButtonsView"));
    // The rows follow the order of allDataManagementItems(), and an item added there gets its row
    // here without further work.
    for (const DataManagementItem item : allDataManagementItems()) {
        // The item is captured by value because the loop variable is gone by the time the row is
        // activated.
        auto *row = new FormNavigationCell(
            title(item), [&container, item] { AdvancedPreferencesNavigation::navigate(container, item); }, section);
        // The raw value, unlike the title, goes into the object name, so each row can be looked up
        // by its item.
        row->setObjectName(QStringLiteral("FormNavigationCell_") + rawValue(item));
        row->setAccessibleName(title(item));
        section->addRow(row);
    }
    form->addWidget(section);
    form->addStretch(1);
}

} // namespace Lumora
