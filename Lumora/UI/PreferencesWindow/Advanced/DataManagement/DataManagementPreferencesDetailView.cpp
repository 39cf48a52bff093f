/*
 * Builds the page for one data-sharing service and keeps its switch in step with the view model. A
 * click travels from the check box to setAllowTracking, and the answer comes back through the
 * changed signal, which runs refresh(). The layout is made once in the constructor from the item
 * and the localized texts, so only the check box is updated later.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/DataManagement/DataManagementPreferencesDetailView.h"

#include "Lumora/UI/PreferencesWindow/Advanced/DataManagement/DataManagementPreferencesDetailViewModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraResources/Assets/ImageAsset.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

// The item is fixed for the life of the page, so another service needs another page. The logo and
// the check box start as children of the page and move under the section when the layouts below
// take them in.
DataManagementPreferencesDetailView::DataManagementPreferencesDetailView(QuorvantixDI::SimpleResolvable &container,
                                                                         DataManagementItem item,
                                                                         PreferencesRepository &repository,
                                                                         QWidget *parent)
    : QWidget(parent), m_viewModel(new DataManagementPreferencesDetailViewModel(container, item, repository, this)),
      m_logo(new QLabel(this)), m_allowTracking(new QCheckBox(this))
{
    setObjectName(QStringLiteral("DataManagementPreferencesDetailView"));
    const LumoraLocalizable texts(*container.resolve<LocalizedTextLookup>());
    QVBoxLayout *form = addScrollingForm(this);
    auto *section = new FormSection(this);
    section->setObjectName(QStringLiteral("dataManagementDetail_") + rawValue(item));

    auto *about = new QWidget(section);
    about->setObjectName(QStringLiteral("about"));
    auto *aboutColumn = new QVBoxLayout(about);
    aboutColumn->setContentsMargins(0, 0, 0, 0);
    aboutColumn->setSpacing(8);
    // The service's own artwork, in its own colours.
    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setAccessibleName(title(item));
    // Passing the device pixel ratio keeps the artwork sharp on dense screens: at ratio 2 the 24
    // by 24 logical size asks for 48 by 48 device pixels.
    m_logo->setPixmap(Lumora::logo(item).image().pixmap(QSize(kLogoHeight, kLogoHeight), devicePixelRatioF()));
    m_logo->setFixedHeight(kLogoHeight);
    m_logo->setContentsMargins(0, 0, 0, 0);
    aboutColumn->addSpacing(4);
    aboutColumn->addWidget(m_logo, 0, Qt::AlignLeft);
    aboutColumn->addSpacing(4);
    auto *description = plainLabel(Lumora::description(item, texts), Font::Tokens::callout(), about);
    description->setObjectName(QStringLiteral("description"));
    description->setWordWrap(true);
    setForeground(description, ColorToken::textTertiary);
    aboutColumn->addWidget(description);
    section->addRow(about);

    auto *switchRow = new QWidget(section);
    auto *switchLayout = new QHBoxLayout(switchRow);
    switchLayout->setContentsMargins(0, 0, 0, 0);
    auto *switchTitle = new QLabel(texts.labelAllowTracking(), switchRow);
    switchTitle->setTextFormat(Qt::PlainText);
    switchLayout->addWidget(switchTitle, 1);
    m_allowTracking->setObjectName(QStringLiteral("labelAllowTracking"));
    // The visible title is a separate label, so the check box has no text of its own and needs
    // this name for screen readers.
    m_allowTracking->setAccessibleName(texts.labelAllowTracking());
    switchTitle->setBuddy(m_allowTracking);
    switchLayout->addWidget(m_allowTracking, 0, Qt::AlignVCenter);
    connect(m_allowTracking, &QCheckBox::toggled, m_viewModel,
            &DataManagementPreferencesDetailViewModel::setAllowTracking);
    section->addRow(switchRow);

    form->addWidget(section);
    form->addStretch(1);
    connect(m_viewModel, &DataManagementPreferencesDetailViewModel::changed, this,
            &DataManagementPreferencesDetailView::refresh);
    // The view model settled its first value in its own constructor, before the connection above
    // existed, so that value has to be fetched here.
    refresh();
}

void DataManagementPreferencesDetailView::refresh()
{
    // Without the blocker, setChecked would emit toggled and send the view model's own value back
    // into setAllowTracking.
    const QSignalBlocker quiet(m_allowTracking);
    m_allowTracking->setChecked(m_viewModel->allowTracking());
}

} // namespace Lumora
