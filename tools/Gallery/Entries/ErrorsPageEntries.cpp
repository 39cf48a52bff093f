/*
 * Registers pictures of the errors page and of the sheets that explain single errors. A scene owns
 * fake services, a recording manager and, for the page, a view model; a setup function scripts the
 * engine, shows a page or a sheet and may tap a button, after which pending events are drained so
 * that the picture shows the settled state. Page pictures hand over the living scene, while plain
 * sheets go through a short-lived scene that yields a still. Requests have to be held or refused
 * before the tap that sends them, and held ones are answered when the scene is destroyed.
 */
#include "Lumora/UI/MainWindow/Errors/DataSyncDirChangedReasonsSheet.h"
#include "Lumora/UI/MainWindow/Errors/ErrorSheetServices.h"
#include "Lumora/UI/MainWindow/Errors/ErrorsHeaderView.h"
#include "Lumora/UI/MainWindow/Errors/ErrorsView.h"
#include "Lumora/UI/MainWindow/Errors/InvalidSyncDirAccessReasonsSheet.h"
#include "Lumora/UI/MainWindow/Errors/LocalAccessErrorSheet.h"
#include "Lumora/UI/MainWindow/Errors/SynchroErrorManager.h"
#include "Lumora/UI/MainWindow/Errors/SystemSyncDirAccessReasonsSheet.h"
#include "Lumora/UI/MainWindow/Errors/SystemSyncDirDiskMissingReasonsSheet.h"
#include "Lumora/UI/MainWindow/Errors/SystemUnableToStartVFSReasonSheet.h"
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "support/MainContentServices.h"
#include "support/RecordingErrorManager.h"
#include "support/TrackingConversionCache.h"
#include "support/UsersTreeValues.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"
#include "tools/Gallery/GalleryStill.h"

#include <QDialog>
#include <QMessageBox>
#include <QVBoxLayout>

#include <functional>

namespace Gallery {

namespace {

using ErrorsGalleryKind = Lumora::SynchroErrorKind;
using ErrorsGalleryCategory = Lumora::UISynchroErrorCategory;

// Synchronisation 5 of drive 40 in /home/me/Sync 5, its errors as the observer would group them,
// and an engine whose answers each picture scripts. Sheets and alerts are drawn inside the scene,
// as widgets, so that the picture holds them.
class ErrorsGalleryScene : public QWidget {
public:
    // Only synchronisation 5 of drive 40 is cached, so an error that names another one, such as 9,
    // has no match.
    explicit ErrorsGalleryScene(WidgetDemoServices &demo)
    {
        // The scene has services of its own, so the appearance in use has to be passed on from the
        // demo services.
        m_services.appearance->setOverride(demo.appearance.appearance());
        // The closure shares ownership of m_conversions, so each call of the factory gives out
        // that same cache.
        m_services.container().store(QuorvantixDI::Factory::of<Lumora::VFSConversionCaching>(
            [c = m_conversions](const auto &, auto &) { return c; }));
        m_services.cache->store(
            {{1, LumoraTest::withAccounts(
                     LumoraTest::makeUser(1),
                     {LumoraTest::withDrives(LumoraTest::makeAccount(2, 1),
                                             {LumoraTest::withSynchros(LumoraTest::makeDrive(40, 2, 1),
                                                                       {LumoraTest::makeSynchro(5, 40)})})})}});
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
    }
    ~ErrorsGalleryScene() override
    {
        // Every request still held is answered, so that nothing outlives the scene.
        for (auto &gate : m_gates)
            gate.resolve();
        // Lets the work released by the gates run on while the services and the model are still
        // there.
        Platform::VirtualClock::drainEvents();
        // The page refers to *m_model and the container. Left to the QWidget base, it would be
        // deleted only after those members were gone.
        delete m_content;
    }

    LumoraTest::MainContentServices &services() { return m_services; }
    Lumora::ErrorSheetServices &sheetServices() { return m_sheetServices; }
    LumoraTest::RecordingErrorManager &manager() { return m_manager; }
    // Holds the next request of this number, so it must be called before the action that sends it.
    // The gate is kept because dropping it would leave the destructor nothing to resolve.
    void hold(Lumora::RequestNum num) { m_gates.push_back(m_services.engine->holdNext(num)); }

    // The errors are in place before the model is built, and the drain lets the model catch up
    // before the page is created over it. Meant for one call per scene: a second would replace the
    // model that the first page still refers to, and would lay the new page over the old one.
    Lumora::ErrorsView *showPage(Lumora::SynchroErrorsByCategory errors)
    {
        m_services.observers.errors->errors = std::move(errors);
        m_model = std::make_unique<Lumora::MainViewModel>(m_services.container(), nullptr);
        Platform::VirtualClock::drainEvents();
        auto *page = new Lumora::ErrorsView(*m_model, m_services.container(), this);
        embed(page);
        return page;
    }

    // A sheet or an alert drawn as a part of the scene.
    void embed(QWidget *widget)
    {
        // A dialog or message box would open as a window of its own; as a plain widget it is drawn
        // inside the scene. Changing the flags hides the widget, hence the show() at the end.
        widget->setWindowFlags(Qt::Widget);
        widget->setWindowModality(Qt::NonModal);
        // The first widget fills the layout and becomes the content. Any later one is an overlay
        // outside the layout, so a page or sheet has to be embedded before its alert.
        if (!m_content) {
            m_content = widget;
            m_layout->addWidget(widget);
        } else {
            widget->setParent(this);
            // Without a filled background the page could show through the overlay.
            widget->setAutoFillBackground(true);
            widget->adjustSize();
            // Centred once, from the scene's width at the time of the call: with a scene 640 wide
            // and an overlay 400 wide, x is 120. A later resize does not move it.
            widget->move((width() - widget->width()) / 2, 60);
            widget->raise();
        }
        widget->show();
        Platform::VirtualClock::drainEvents();
    }

private:
    LumoraTest::MainContentServices m_services;
    std::shared_ptr<LumoraTest::TrackingConversionCache> m_conversions =
        std::make_shared<LumoraTest::TrackingConversionCache>();
    LumoraTest::RecordingErrorManager m_manager;
    // Needs the container of m_services when it is initialised, so it must stay declared below it.
    Lumora::ErrorSheetServices m_sheetServices{m_services.container()};
    std::unique_ptr<Lumora::MainViewModel> m_model;
    QVBoxLayout *m_layout;
    QWidget *m_content = nullptr;
    // Resolved together in the destructor; until then each keeps one request waiting.
    std::vector<Platform::OneShot<>> m_gates;
};

// The default synchronisation is the one the scene caches. The path is moved in, and an empty one
// stands for an error without a path.
Lumora::SynchroError errorsGalleryError(ErrorsGalleryKind kind, qint64 dbId, QString path,
                                        Lumora::NodeType nodeType = Lumora::NodeType::file, qint64 synchroDbId = 5)
{
    Lumora::SynchroErrorMetadata metadata;
    metadata.dbId = dbId;
    metadata.synchroDbId = synchroDbId;
    metadata.date = QDateTime(QDate(2026, 11, 2), QTime(9, 41), Qt::UTC);
    metadata.path = std::move(path);
    metadata.nodeType = nodeType;
    // Derived from the database id, so errors with different ids also have different node ids: 7
    // gives L-7 and R-7.
    metadata.nodeId = Lumora::ErrorNodeID(QStringLiteral("L-%1").arg(dbId), QStringLiteral("R-%1").arg(dbId));
    return Lumora::SynchroError(kind, metadata);
}

// Eight errors with ids 1 to 8 in five groups. Conflicts hold three, so that one group has several
// errors of the same kind.
Lumora::SynchroErrorsByCategory errorsGalleryEveryCategory()
{
    using K = ErrorsGalleryKind;
    return {
        {ErrorsGalleryCategory::systemAndPermissions,
         {errorsGalleryError(K::systemUnableToStartVFS, 1, QString()),
          errorsGalleryError(K::localAccess, 2, QStringLiteral("Projects/Plans"), Lumora::NodeType::directory)}},
        {ErrorsGalleryCategory::conflicts,
         {errorsGalleryError(K::conflict, 3, QStringLiteral("Notes/todo.md")),
          errorsGalleryError(K::conflict, 4, QStringLiteral("Notes/ideas.md")),
          errorsGalleryError(K::conflict, 5, QStringLiteral("Budget.xlsx"))}},
        {ErrorsGalleryCategory::filesToCheck, {errorsGalleryError(K::unknown, 6, QStringLiteral("Photos/raw.cr3"))}},
        {ErrorsGalleryCategory::synchronizationDirectories,
         {errorsGalleryError(K::systemSyncDirDiskMissing, 7, QString())}},
        {ErrorsGalleryCategory::storage, {errorsGalleryError(K::backErrorDriveAccess, 8, QString())}},
    };
}

Lumora::SynchroErrorsByCategory errorsGalleryManyRows()
{
    QList<Lumora::SynchroError> many;
    // Ids 100 to 123 go with report-0.pdf to report-23.pdf, so each row has its own id and its own
    // path.
    for (int index = 0; index < 24; ++index)
        many << errorsGalleryError(ErrorsGalleryKind::localAccess, 100 + index,
                                   QStringLiteral("Archive/2026/report-%1.pdf").arg(index));
    return {{ErrorsGalleryCategory::filesToCheck, many}};
}

using ErrorsGallerySetup = std::function<void(ErrorsGalleryScene &)>;

// The setup runs to its end inside the callback, so the scene is already in its final state when
// it is handed over. The caller takes ownership of it.
void addErrorsGalleryEntry(GalleryRegistry &registry, const char *screen, const char *state, QSize size,
                           ErrorsGallerySetup setup)
{
    registry.add({QString::fromLatin1(screen), QString::fromLatin1(state), size, [setup](WidgetDemoServices &demo) {
                      auto *scene = new ErrorsGalleryScene(demo);
                      setup(*scene);
                      return scene;
                  }});
}

// A sheet over the main window at its default size, as the sheet host opens it.
void addErrorsGallerySheet(GalleryRegistry &registry, const char *screen, const char *state,
                           std::function<QDialog *(ErrorsGalleryScene &)> make)
{
    registry.add({QString::fromLatin1(screen), QString::fromLatin1(state), QSize(), [make](WidgetDemoServices &demo) {
                      // The scene is on the stack and is the parent of the sheet, so neither
                      // outlives the callback. What sheetStill returns must therefore not depend
                      // on them.
                      ErrorsGalleryScene scene(demo);
                      scene.resize(900, 600);
                      return sheetStill(*make(scene));
                  }});
}

// When the request is refused, the tap leads to an error alert; when it is held, the refresh stays
// under way until the scene is destroyed. The engine is scripted first because the tap sends the
// request at once or during the drain.
void refreshPage(ErrorsGalleryScene &scene, bool refused)
{
    if (refused)
        scene.services().engine->refuse(Lumora::RequestNum::ERROR_SYNC_REFRESH, LMC::ExitCode::DataError);
    else
        scene.hold(Lumora::RequestNum::ERROR_SYNC_REFRESH);
    Lumora::ErrorsView *page = scene.showPage(errorsGalleryEveryCategory());
    page->header()->refreshButton()->tap();
    Platform::VirtualClock::drainEvents();
    // The alert is created by the header as its child and exists only after a refusal. In the held
    // case the search finds nothing and the page stays alone.
    if (QMessageBox *alert = page->header()->findChild<QMessageBox *>(QStringLiteral("genericErrorAlert")))
        scene.embed(alert);
}

// Follows the same steps as refreshPage, with a sheet in place of the page: script the engine,
// embed, tap, drain, then look for an alert.
void synchronizeOffline(ErrorsGalleryScene &scene, bool refused)
{
    if (refused)
        scene.services().engine->refuse(Lumora::RequestNum::SYNC_SETSUPPORTSVIRTUALFILES, LMC::ExitCode::DataError);
    else
        scene.hold(Lumora::RequestNum::SYNC_SETSUPPORTSVIRTUALFILES);
    // A real manager, so the request reaches the held or refusing engine.
    auto *manager = new Lumora::SynchroErrorManager(scene.services().container(), &scene);
    // Embedded before the tap, so the sheet takes the layout and an alert that comes later is laid
    // over it.
    auto *sheet = new Lumora::SystemUnableToStartVFSReasonSheet(
        *manager, errorsGalleryError(ErrorsGalleryKind::systemUnableToStartVFS, 1, QString()), scene.sheetServices(),
        &scene);
    scene.embed(sheet);
    sheet->synchronizeOfflineButton()->tap();
    Platform::VirtualClock::drainEvents();
    if (QMessageBox *alert = sheet->findChild<QMessageBox *>(QStringLiteral("genericErrorAlert")))
        scene.embed(alert);
}

} // namespace

void addErrorsPageEntries(GalleryRegistry &registry)
{
    using K = ErrorsGalleryKind;
    const QSize page(720, 640);
    // With no category at all, the page has no error to list.
    addErrorsGalleryEntry(registry, "errors", "empty", page, [](auto &scene) { scene.showPage({}); });
    addErrorsGalleryEntry(registry, "errors", "every-category", QSize(720, 1100),
                          [](auto &scene) { scene.showPage(errorsGalleryEveryCategory()); });
    addErrorsGalleryEntry(registry, "errors", "many-rows", page,
                          [](auto &scene) { scene.showPage(errorsGalleryManyRows()); });
    addErrorsGalleryEntry(registry, "errors", "refresh-running", page, [](auto &scene) { refreshPage(scene, false); });
    addErrorsGalleryEntry(registry, "errors", "refresh-failed", page, [](auto &scene) { refreshPage(scene, true); });

    // A sheet whose content depends on the synchronisation that its error names. The id is a
    // parameter so that one maker serves two pictures.
    struct LocatedSheet {
        const char *screen;
        std::function<QDialog *(ErrorsGalleryScene &, qint64 synchroDbId)> make;
    };
    const LocatedSheet located[] = {
        {"local-access-error-sheet",
         [](ErrorsGalleryScene &scene, qint64 synchroDbId) -> QDialog * {
             return new Lumora::LocalAccessErrorSheet(scene.manager(),
                                                      errorsGalleryError(K::localAccess, 2,
                                                                         QStringLiteral("Projects/Plans/site.pdf"),
                                                                         Lumora::NodeType::file, synchroDbId),
                                                      scene.sheetServices(), &scene);
         }},
        {"invalid-sync-dir-access-reasons-sheet",
         [](ErrorsGalleryScene &scene, qint64 synchroDbId) -> QDialog * {
             return new Lumora::InvalidSyncDirAccessReasonsSheet(
                 scene.manager(),
                 errorsGalleryError(K::invalidSyncDirAccess, 3, QStringLiteral("Projects"), Lumora::NodeType::directory,
                                    synchroDbId),
                 scene.sheetServices(), &scene);
         }},
        {"system-sync-dir-access-reasons-sheet",
         [](ErrorsGalleryScene &scene, qint64 synchroDbId) -> QDialog * {
             return new Lumora::SystemSyncDirAccessReasonsSheet(
                 scene.manager(),
                 errorsGalleryError(K::systemSyncDirAccess, 4, QString(), Lumora::NodeType::directory, synchroDbId),
                 scene.sheetServices(), &scene);
         }},
    };
    // Each sheet is drawn twice: with 5, which the cache knows, and with 9, which it does not, so
    // no location can be found. The maker is copied into the closure because the located array
    // ends with this function.
    for (const LocatedSheet &entry : located) {
        addErrorsGallerySheet(registry, entry.screen, "location",
                              [make = entry.make](auto &scene) { return make(scene, 5); });
        addErrorsGallerySheet(registry, entry.screen, "no-location",
                              [make = entry.make](auto &scene) { return make(scene, 9); });
    }
    addErrorsGallerySheet(registry, "system-sync-dir-disk-missing-reasons-sheet", "idle", [](auto &scene) {
        return new Lumora::SystemSyncDirDiskMissingReasonsSheet(
            scene.manager(), errorsGalleryError(K::systemSyncDirDiskMissing, 7, QString()), scene.sheetServices(),
            &scene);
    });
    // Takes no error, unlike the other sheets, so its picture depends only on the manager and the
    // services.
    addErrorsGallerySheet(registry, "data-sync-dir-changed-reasons-sheet", "idle", [](auto &scene) {
        return new Lumora::DataSyncDirChangedReasonsSheet(scene.manager(), scene.sheetServices(), &scene);
    });
    addErrorsGallerySheet(registry, "system-unable-to-start-vfs-reason-sheet", "idle", [](auto &scene) {
        return new Lumora::SystemUnableToStartVFSReasonSheet(
            scene.manager(), errorsGalleryError(K::systemUnableToStartVFS, 1, QString()), scene.sheetServices(),
            &scene);
    });
    // Registered as living scenes and not as stills: the held request has to stay pending for as
    // long as the loading sheet is on show.
    addErrorsGalleryEntry(registry, "system-unable-to-start-vfs-reason-sheet", "loading", QSize(520, 320),
                          [](auto &scene) { synchronizeOffline(scene, false); });
    addErrorsGalleryEntry(registry, "system-unable-to-start-vfs-reason-sheet", "failed", QSize(520, 320),
                          [](auto &scene) { synchronizeOffline(scene, true); });
}

} // namespace Gallery
