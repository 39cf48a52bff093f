/*
 * Runs the main window's content: a split view with the sidebar on one side and a replaceable pane
 * on the other, plus the toolbar groups and the search sheet. The router's path decides which pane
 * is shown, and the sidebar's choice of synchronisation goes to the view model. The pause button
 * is refreshed from two sources, the published synchronisation state and the view model, because
 * its look depends on both. The search sheet and the monitor that watches for clicks elsewhere are
 * created and ended together.
 */
#include "Lumora/UI/MainWindow/MainView/MainViewController.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/Observers/UISynchroStateObserving.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"
#include "Lumora/UI/MainWindow/MainView/SearchSheetMonitor.h"
#include "Lumora/UI/MainWindow/Panes/MainPanes.h"
#include "Lumora/UI/MainWindow/Search/SearchBarView.h"
#include "Lumora/UI/MainWindow/Search/SearchSheetView.h"
#include "Lumora/UI/MainWindow/Search/SearchViewModel.h"
#include "Lumora/UI/MainWindow/Sidebar/MainSidebarViewController.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Constants/URLConstants.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/Toolbar.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarItemGroup.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarItemIdentifier.h"
#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"
#include "LumoraResources/Assets/AppearanceProviding.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Settings/Settings.h"
#include "Platform/Settings/SettingsKeys.h"
#include "Platform/Workspace/URLOpening.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

namespace Lumora {

namespace {

// The search sheet's window: a dialog transient for the main window and centred over it, without
// minimise or maximise. It is not modal: the host's monitor closes it on a click elsewhere, which
// a modal sheet would never hear. That is why it is the one sheet not opened through the sheet
// host, which makes every sheet modal. Closing it by any means ends its monitor too.
class SearchSheetWindow final : public QDialog {
public:
    SearchSheetWindow(QWidget *parent, std::function<void()> onClose)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
          m_onClose(std::move(onClose))
    {
        setObjectName(QStringLiteral("searchSheet"));
        setAttribute(Qt::WA_DeleteOnClose);
        setModal(false);
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        QDialog::closeEvent(event);
        // The callback is emptied as it is taken out, so a second close event does not run it
        // again.
        if (m_onClose)
            std::exchange(m_onClose, nullptr)();
    }

private:
    std::function<void()> m_onClose;
};

// Toolbar symbols are drawn in the text colour of the appearance.
QIcon toolbarSymbol(const QIcon &symbol)
{
    return tintedIcon(symbol, ColorToken::textPrimary);
}

// The action is created without a parent; the callers here hand it straight to a ToolbarItemGroup.
QAction *mainToolbarSubitem(const QString &identifier, const QIcon &icon, const QString &label)
{
    auto *item = new QAction(icon, label);
    item->setObjectName(identifier);
    // Without a tool tip of its own, a QAction answers with its text, so the label serves for
    // both.
    item->setToolTip(QString());
    return item;
}

} // namespace

// The view model has to exist before setupSplitView(), which passes it to the sidebar and to the
// first pane. Binding comes last, so that the first path delivered finds a content pane to
// replace.
MainViewController::MainViewController(QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : SplitViewController(parent), m_container(container), m_viewModel(new MainViewModel(container, this))
{
    setObjectName(QStringLiteral("MainViewController"));
    setupSplitView();
    bindViewModel();
}

MainViewController::~MainViewController()
{
    // The monitor goes first, so that no click can ask for a dismissal while the sheet is being
    // torn down. The sheet is a child window and would be deleted by the base class anyway, but by
    // then this class's members would be gone. Deleting null, when no sheet is open, does nothing.
    unregisterSheetClickMonitor();
    delete m_searchSheet.data();
}

void MainViewController::setupSplitView()
{
    splitView()->setOrientation(Qt::Horizontal);
    // The sidebar's callback holds the model through a QPointer, so a selection reported after the
    // model is gone is dropped.
    MainViewModel *model = m_viewModel;
    m_sidebar = new MainSidebarViewController({model->currentSynchroContextPublisher(),
                                               [model = QPointer<MainViewModel>(model)](const UISynchro &synchro) {
                                                   if (model)
                                                       model->setCurrentSynchro(synchro);
                                               }},
                                              m_container);
    m_sidebar->setMinimumWidth(sidebarMinimumWidth);
    m_sidebar->setMaximumWidth(sidebarMaximumWidth);
    splitView()->addWidget(m_sidebar);
    QWidget *home = makePane(MainViewDetail::home());
    splitView()->addWidget(home);
    setCurrentContentViewController(home);
    // These calls address the panes by index, 0 for the sidebar and 1 for the content, so they
    // must follow both addWidget() calls. Neither pane can be dragged shut, and with the stretch
    // on the content pane alone, extra window width goes there while the sidebar keeps its own.
    splitView()->setCollapsible(0, false);
    splitView()->setCollapsible(1, false);
    splitView()->setStretchFactor(1, 1);

    setAutosave(m_container.resolve<Platform::Settings>(), Platform::SettingsKeys::mainSplitViewAutoSave);
}

// Connects the router, the view model and the synchronisation state to the window. The model's
// signal is queued, so the button is refreshed after the code that changed the model has returned,
// and the state is read at that later moment.
void MainViewController::bindViewModel()
{
    // The sinks check this pointer before use, so a value delivered after the controller's
    // destruction is ignored.
    const QPointer<MainViewController> self(this);
    m_bindStore.push_back(m_container.resolve<ViewRouter<MainViewTab>>()->currentPathPublisher().receiveOnMain().sink(
        [self](const Path<MainViewTab> &path) {
            if (self)
                self->onPathChange(path);
        }));
    // The context and the converting ids both come with every change of the model.
    connect(
        m_viewModel, &MainViewModel::changed, this, [this] { refreshPauseResumeToolbarItem(currentSynchroState()); },
        Qt::QueuedConnection);
    // Here the published state itself is passed on, whereas the model's signal carries none and
    // has to ask for the current one.
    m_bindStore.push_back(m_container.resolve<UISynchroStateObserving>()->synchroStatePublisher().receiveOnMain().sink(
        [self](const UISynchroState &state) {
            if (self)
                self->refreshPauseResumeToolbarItem(state);
        }));
}

UISynchroState MainViewController::currentSynchroState() const
{
    return m_container.resolve<UISynchroStateObserving>()->synchroState();
}

void MainViewController::showEvent(QShowEvent *event)
{
    SplitViewController::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Leaving them alone keeps the divider where the user dragged it.
    if (event->spontaneous())
        return;
    // The sidebar's limits still apply.
    const int total = splitView()->width();
    // The content pane gets what the sidebar leaves, but not less than zero. If dividerPosition
    // were 200, a width of 1000 would give 200 and 800, and a width of 150 would give 200 and 0.
    splitView()->setSizes({dividerPosition, std::max(0, total - dividerPosition)});
    // Desktop notifications need no authorisation on this system: nothing to ask for.
}

void MainViewController::onPathChange(const Path<MainViewTab> &path)
{
    // Only the last detail of the path is shown: a path holding an item and then its subpage shows
    // the subpage. An empty path stands for the home pane.
    switchContentViewController(makePane(path.details.isEmpty() ? MainViewDetail::home() : path.details.last()));
}

// The view model serves as both the source of the current synchronisation and the holder of the
// welcome flag, so panes refer to it under two interfaces. The blocking error is looked up just
// for the pane that displays it; other kinds receive none.
QWidget *MainViewController::makePane(const MainViewDetail &detail)
{
    const MainPaneServices services(m_container);
    return makeMainPane({.container = m_container,
                         .services = services,
                         .currentSynchro = *m_viewModel,
                         .welcome = *m_viewModel,
                         .detail = detail,
                         .blockingError = detail.kind() == MainViewDetail::Kind::blockingError
                                              ? m_viewModel->currentBlockingError()
                                              : std::nullopt});
}

// An identifier added here also needs a branch in toolbarItem(), which returns null for names it
// does not know.
QStringList MainViewController::toolbarAllowedItemIdentifiers(const Toolbar &toolbar) const
{
    return SplitViewController::toolbarAllowedItemIdentifiers(toolbar)
           << supportGroup() << syncControlsGroup() << searchGroup();
}

QStringList MainViewController::toolbarDefaultItemIdentifiers(const Toolbar &toolbar) const
{
    return SplitViewController::toolbarDefaultItemIdentifiers(toolbar)
           << ToolbarItemIdentifier::flexibleSpace() << supportGroup() << ToolbarItemIdentifier::space()
           << syncControlsGroup() << ToolbarItemIdentifier::space() << searchGroup();
}

std::unique_ptr<QAction> MainViewController::toolbarItem(const Toolbar &toolbar, const QString &identifier,
                                                         bool willBeInserted)
{
    // The base class is asked first, so the identifiers it knows are served there and the branches
    // below handle this window's own groups.
    if (auto item = SplitViewController::toolbarItem(toolbar, identifier, willBeInserted))
        return item;
    const LumoraLocalizable texts(*m_container.resolve<LocalizedTextLookup>());
    if (identifier == supportGroup()) {
        // Fixed English, like the help pages it opens.
        QAction *help = mainToolbarSubitem(helpButton(), toolbarSymbol(LumoraResources::headphones().image()),
                                           QStringLiteral("Help"));
        connect(help, &QAction::triggered, this, &MainViewController::openHelpURL);
        return std::make_unique<ToolbarItemGroup>(identifier, QList<QAction *>{help});
    }
    if (identifier == syncControlsGroup()) {
        QAction *pauseResume = mainToolbarSubitem(pauseResumeButton(), QIcon(), QString());
        connect(pauseResume, &QAction::triggered, this, &MainViewController::togglePauseResume);
        // The action starts with no icon and no text and is filled in here. It cannot be left to
        // refreshPauseResumeToolbarItem(), which looks only through a toolbar that is already
        // installed.
        updatePauseResumeButton(*pauseResume, currentSynchroState());
        QAction *settings =
            mainToolbarSubitem(settingsButton(), toolbarSymbol(LumoraResources::cog().image()), texts.buttonSettings());
        connect(settings, &QAction::triggered, this, &MainViewController::openPreferencesWindow);
        return std::make_unique<ToolbarItemGroup>(identifier, QList<QAction *>{pauseResume, settings});
    }
    if (identifier == searchGroup()) {
        QAction *search = mainToolbarSubitem(searchButton(), toolbarSymbol(LumoraResources::magnifyingGlass().image()),
                                             texts.buttonSearch());
        connect(search, &QAction::triggered, this, &MainViewController::showSearchSheet);
        return std::make_unique<ToolbarItemGroup>(identifier, QList<QAction *>{search});
    }
    return nullptr;
}

void MainViewController::openHelpURL()
{
    m_container.resolve<Platform::URLOpening>()->open(URLConstants::help(*m_container.resolve<ServiceHosts>()));
}

// Finds the button anew in the window's toolbar instead of keeping a pointer to it, so a toolbar
// that has been rebuilt needs no extra care. With no toolbar installed nothing is lost:
// toolbarItem() reads the current state when it creates the button.
void MainViewController::refreshPauseResumeToolbarItem(const UISynchroState &state)
{
    Toolbar *installed = Toolbar::installedIn(window());
    if (!installed)
        return;
    for (QAction *item : installed->actions()) {
        // Entries that are not groups, such as separate actions, give null here and are skipped.
        auto *group = qobject_cast<ToolbarItemGroup *>(item);
        if (!group || group->objectName() != syncControlsGroup())
            continue;
        if (QAction *pauseResume = group->subitem(pauseResumeButton()))
            updatePauseResumeButton(*pauseResume, state);
    }
}

// Combines three inputs into one decision: the synchronisation's status, whether it is being
// converted and whether a blocking error stands.
void MainViewController::updatePauseResumeButton(QAction &item, const UISynchroState &state) const
{
    PauseResumeDecision decision = PauseResumeDecision::appearance(
        state.status, m_viewModel->isCurrentSynchroConverting(), m_viewModel->currentBlockingError().has_value());
    // Without a synchronisation there is nothing to pause or start.
    decision.enabled = decision.enabled && m_viewModel->currentSynchro().has_value();
    setPauseResumeAppearance(item, decision);
}

void MainViewController::setPauseResumeAppearance(QAction &item, const PauseResumeDecision &decision) const
{
    const LumoraLocalizable texts(*m_container.resolve<LocalizedTextLookup>());
    // The icon and the text hang on the same flag and must be changed together, so that the button
    // does not show one action and name the other.
    item.setIcon(
        toolbarSymbol(decision.showsPause ? LumoraResources::pause().image() : LumoraResources::play().image()));
    item.setText(decision.showsPause ? texts.buttonPause() : texts.buttonStart());
    item.setToolTip(QString());
    item.setEnabled(decision.enabled);
}

void MainViewController::togglePauseResume()
{
    m_viewModel->togglePauseResume();
}

// Opens a fresh sheet for the current synchronisation. Without one it returns before dismissing
// anything, so the call then has no effect at all.
void MainViewController::showSearchSheet()
{
    const std::optional<UISynchroContext> context = m_viewModel->currentSynchroContext();
    if (!context)
        return;
    // A sheet that is still open is closed first, along with its monitor, so two sheets are not
    // left competing for the two fields set below.
    dismissSearchSheet();
    const QPointer<MainViewController> self(this);
    auto *sheet = new SearchSheetWindow(this, [self] {
        if (self)
            self->unregisterSheetClickMonitor();
    });
    // The ids and the local path are taken from the context as it is now; choosing another
    // synchronisation later does not go through this code again, so it does not retarget the open
    // sheet.
    auto *model = new SearchViewModel(qint32(context->synchro.dbId), context->drive.driveId, context->synchro.localPath,
                                      m_container, sheet);
    const auto lookup = m_container.resolve<LocalizedTextLookup>();
    // The texts are not a QObject and cannot be owned by the sheet as a child, so its destroyed
    // signal frees them. The lambda also holds the lookup, which keeps it alive for as long as the
    // texts that were built from it.
    auto *texts = new LumoraLocalizable(*lookup);
    connect(sheet, &QObject::destroyed, [texts, lookup] { delete texts; });
    auto *view = new SearchSheetView(*model, *texts, m_container.resolve<Platform::Clock>(), sheet);
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    sheet->setWindowTitle(texts->accessibilitySearchSheetLabel());
    sheet->setMinimumSize(searchSheetMinimumSize);
    sheet->resize(searchSheetMinimumSize);
    m_searchSheet = sheet;
    unregisterSheetClickMonitor();
    m_sheetClickMonitor = new SearchSheetMonitor(
        sheet,
        [self] {
            if (self)
                self->dismissSearchSheet();
        },
        this);
    // The sheet is shown before the focus is moved, so the user can start typing in the search
    // field straight away.
    sheet->show();
    view->searchBar()->focusSearchField();
}

// Closing the sheet runs its close callback, which calls unregisterSheetClickMonitor() once more.
// By then the field is already null, so the second call does nothing.
void MainViewController::dismissSearchSheet()
{
    unregisterSheetClickMonitor();
    if (m_searchSheet)
        m_searchSheet->close();
}

void MainViewController::unregisterSheetClickMonitor()
{
    // Deleted later: the monitor may be the one handling the event that ends it.
    if (m_sheetClickMonitor) {
        // Removing the filter takes effect at once, so no further event reaches the monitor while
        // it waits to be deleted.
        QCoreApplication::instance()->removeEventFilter(m_sheetClickMonitor);
        m_sheetClickMonitor->deleteLater();
    }
    // Clearing the field is what makes repeated calls harmless, and they do happen: from the
    // destructor, from a dismissal and from the sheet's own closing.
    m_sheetClickMonitor = nullptr;
}

} // namespace Lumora
