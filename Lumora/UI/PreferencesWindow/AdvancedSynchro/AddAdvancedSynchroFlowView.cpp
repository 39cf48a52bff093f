/*
 * Hosts one page at a time in a dialog and swaps it whenever the flow's view model reports a new
 * state. The drive, the services and the completion stay with the dialog, because each main page
 * is built from them again. Pages get the view model by reference, so a switch they ask for comes
 * back here through stateChanged and showState.
 */
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroFlowView.h"

#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroFlowViewModel.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/SelectRemoteFolderView.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetHost.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QVBoxLayout>

namespace Lumora {

namespace {
constexpr QSize kAddFlowSheetSize(520, 480);
} // namespace

AddAdvancedSynchroFlowView::AddAdvancedSynchroFlowView(UIDrive drive, std::function<void()> completion,
                                                       AdvancedSynchroServices services,
                                                       QuorvantixDI::SimpleResolvable &container, QWidget *window)
    : QDialog(nullptr), m_drive(std::move(drive)), m_completion(std::move(completion)), m_services(std::move(services)),
      m_container(container), m_viewModel(new AddAdvancedSynchroFlowViewModel(this)), m_column(new QVBoxLayout(this))
{
    const LumoraLocalizable texts(*container.resolve<LocalizedTextLookup>());
    setObjectName(QStringLiteral("AddAdvancedSynchroFlowView"));
    SheetHost::configure(this, window);
    setWindowTitle(texts.addAdvancedSyncDialogTitle());
    setAccessibleName(texts.addAdvancedSyncDialogTitle());
    resize(kAddFlowSheetSize);
    m_column->setContentsMargins(AppPadding::padding16, AppPadding::padding16, AppPadding::padding16,
                                 AppPadding::padding16);
    // Later switches arrive through the signal; the first page has no change to announce it, so
    // showState is called directly.
    connect(m_viewModel, &AddAdvancedSynchroFlowViewModel::stateChanged, this, &AddAdvancedSynchroFlowView::showState);
    showState();
}

AddAdvancedSynchroView *AddAdvancedSynchroFlowView::mainPage() const
{
    return m_mainPage;
}

SelectRemoteFolderView *AddAdvancedSynchroFlowView::remoteFolderPage() const
{
    return m_remoteFolderPage;
}

// Does not call QDialog::reject, so Escape alone does not close the sheet: the shown page's cancel
// decides what follows.
void AddAdvancedSynchroFlowView::reject()
{
    if (m_mainPage)
        m_mainPage->cancel();
    else if (m_remoteFolderPage)
        m_remoteFolderPage->cancel();
}

void AddAdvancedSynchroFlowView::showState()
{
    // The page that asked for the switch may still be in its own handler.
    for (QWidget *page : {static_cast<QWidget *>(m_mainPage), static_cast<QWidget *>(m_remoteFolderPage)}) {
        if (page) {
            // Out of the sheet at once, so nothing finds it while it waits to be deleted.
            page->hide();
            // Taking the page away from its parent also removes it from the column's layout, so
            // the new page does not share the space with it.
            page->setParent(nullptr);
            page->deleteLater();
        }
    }
    // The guarded pointers would clear themselves only when the deferred deletion runs. Until then
    // reject could still reach the old page, so they are cleared now.
    m_mainPage = nullptr;
    m_remoteFolderPage = nullptr;
    QWidget *shown = nullptr;
    if (m_viewModel->state() == AddAdvancedSynchroFlowViewModel::State::main) {
        // The dismiss action calls done directly, since reject here would only lead back to the
        // page's cancel. Its guarded pointer makes a late call harmless once the sheet is gone.
        // The completion is copied, not moved, because returning from the folder picker builds
        // another main page that needs it.
        AddAdvancedSynchroViewModel::Actions actions{.dismiss =
                                                         [self = QPointer(this)] {
                                                             if (self)
                                                                 self->done(QDialog::Accepted);
                                                         },
                                                     .completion = m_completion};
        m_mainPage =
            new AddAdvancedSynchroView(m_drive, *m_viewModel, m_services, std::move(actions), m_container, this);
        shown = m_mainPage;
    } else {
        m_remoteFolderPage = new SelectRemoteFolderView(m_drive, *m_viewModel, m_container, this);
        shown = m_remoteFolderPage;
    }
    m_column->addWidget(shown);
    // A page added while the sheet is already open is not visible at once, so it is shown
    // explicitly before it takes the focus.
    shown->show();
    shown->setFocus();
}

} // namespace Lumora
