/*
 * Shows the storage page and passes its events to the view model. The constructor creates the
 * model first, builds the form and the missing-volume message from its texts and state, then
 * connects the model's change signal to refresh, which copies the state into the widgets. Showing
 * and hiding the page tell the model when to follow the current synchronisation, and the two
 * buttons call it directly.
 */
#include "Lumora/UI/MainWindow/Storage/StorageView.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/UI/MainWindow/Storage/StorageSectionView.h"
#include "Lumora/UI/MainWindow/Storage/StorageViewModel.h"
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Content/ContentUnavailableView.h"
#include "LumoraCoreUI/Widgets/Content/InformationBlockView.h"
#include "LumoraResources/Assets/LumoraResources.h"

#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Lumora {

StorageView::StorageView(CurrentSynchroProviding &currentSynchro, QuorvantixDI::SimpleResolvable &container,
                         QWidget *parent)
    : QWidget(parent), m_model(new StorageViewModel(currentSynchro, container, this)), m_form(new QWidget(this))
{
    setObjectName(QStringLiteral("StorageView"));
    const LumoraLocalizable &texts = m_model->texts();
    const StoragePageState &state = m_model->state();

    m_form->setObjectName(QStringLiteral("storageForm"));
    auto *formRows = new QVBoxLayout(m_form);
    formRows->setSpacing(kSectionSpacing);
    m_section = new StorageSectionView(state.volumeName, state.volumeStorageData(), state.items(), texts,
                                       container.resolve<Platform::Clock>(), m_form);
    formRows->addWidget(m_section);

    m_syncBlock = new FormSection(m_form);
    m_syncBlock->setObjectName(QStringLiteral("storageSyncBlock"));
    // The button's lambda captures the model pointer itself; the model is a child of this view, so
    // it stays as long as the view does.
    auto *block = new InformationBlockContentView(
        std::nullopt, texts.storageSyncBlockTitle(), texts.storageSyncBlockMacDescription(),
        InformationBlockButton{texts.buttonManage(), [model = m_model] { model->didTapFreeUpSpace(); }}, {}, texts,
        m_syncBlock);
    block->actionButton()->setObjectName(QStringLiteral("buttonManage"));
    block->actionButton()->setAccessibleName(texts.buttonManage());
    m_syncBlock->rows()->addWidget(block);
    formRows->addWidget(m_syncBlock);
    // Takes the spare height, so the sections stay at the top.
    formRows->addStretch(1);
    groupedFormatStyle(m_form, SystemPlatformFeatures());

    m_missingVolume = new ContentUnavailableView(
        tintedIcon(LumoraResources::volumeStrokeDots().image(), ColorToken::textSecondary), kMissingVolumeImageMaxWidth,
        texts.storageMissingDiskMacOSTitle(), texts.storageMissingDiskMacOSDescription(),
        ContentUnavailableView::Action{texts.buttonRetry(), [model = m_model] { model->fetchStorageData(); }}, this);
    m_missingVolume->setObjectName(QStringLiteral("QXContentUnavailableView"));
    m_missingVolume->actionButton()->setObjectName(QStringLiteral("buttonRetry"));
    m_missingVolume->actionButton()->setAccessibleName(texts.buttonRetry());

    // Both widgets share this layout; the hidden one takes no space, so the visible one gets the
    // page.
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_form);
    page->addWidget(m_missingVolume);

    connect(m_model, &StorageViewModel::changed, this, &StorageView::refresh);
    // The section already has its figures; this call settles whether the form or the message is
    // visible at first.
    refresh();
}

StorageView::~StorageView() = default;

void StorageView::refresh()
{
    const StoragePageState &state = m_model->state();
    // Done even while the form is hidden, so its figures are current when it comes back.
    m_section->configure(state.volumeName, state.volumeStorageData(), state.items());
    m_form->setVisible(!state.isShowingVolumeNotFound);
    m_missingVolume->setVisible(state.isShowingVolumeNotFound);
}

void StorageView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored;
    // the page was not opened anew, so nothing is fetched.
    if (!event->spontaneous())
        m_model->appear();
}

void StorageView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Minimising the window does not count as leaving the page, so the model keeps following the
    // current synchronisation.
    if (!event->spontaneous())
        m_model->disappear();
}

} // namespace Lumora
