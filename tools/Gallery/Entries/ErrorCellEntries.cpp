/*
 * Registers pictures of error cells, path chips and the grouped conflicts cell, each set shown in
 * one scrolling column. An entry stores a fill function; when the entry is opened, a scene is
 * built that caches one synchronisation, prepares its column and then lets the fill function add
 * cells through the scene's add methods. Samples are turned into full errors with a fixed date, so
 * pictures stay the same from run to run, and the ids come from a counter in the scene. The cells
 * lean on services that the scene owns, which is why the scene deletes them before its members go.
 */
#include "Lumora/UI/MainWindow/Errors/ErrorCellFactory.h"
#include "Lumora/UI/MainWindow/Errors/ManyConflictsCellView.h"
#include "Lumora/UI/MainWindow/Shared/Errors/ErrorCellView.h"
#include "Lumora/UI/MainWindow/Shared/Errors/PathInfoChipView.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "Platform/Async/OneShot.h"
#include "support/MainContentServices.h"
#include "support/RecordingErrorManager.h"
#include "support/UsersTreeValues.h"
#include "tools/Gallery/GalleryRegistry.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>

namespace Gallery {

namespace {

using Kind = Lumora::SynchroErrorKind;

// Samples are written as positional lists, such as {Kind::conflict} or {kind, std::nullopt,
// QString(), QString(), false, 9}. The order of the fields is therefore part of their use: a new
// field belongs at the end, with a default.
struct ErrorSample {
    Kind kind;
    std::optional<Lumora::NodeType> nodeType = Lumora::NodeType::file;
    QString path = QStringLiteral("Documents/Reports/Quarterly report.docx");
    QString destinationPath = QStringLiteral("Documents/Archive/Quarterly report.docx");
    // Without node ids, and with the engine's unknown level, code and cause.
    bool bare = false;
    // Matches the synchronisation that the scene puts in its cache; another number, such as the 9
    // used below, finds none there.
    qint64 synchroDbId = 5;
};

// Kind, paths, node type and synchronisation come straight from the sample, while the date is
// constant and the database id is the caller's, so that errors alike in all else can still be told
// apart.
Lumora::SynchroError galleryError(const ErrorSample &sample, qint64 dbId)
{
    Lumora::SynchroErrorMetadata metadata;
    metadata.dbId = dbId;
    metadata.synchroDbId = sample.synchroDbId;
    metadata.date = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53), Qt::UTC);
    metadata.path = sample.path;
    metadata.destinationPath = sample.destinationPath;
    metadata.nodeType = sample.nodeType;
    if (sample.bare) {
        metadata.exitCode = LMC::ExitCode::Unknown;
    } else {
        metadata.nodeId = Lumora::ErrorNodeID(QStringLiteral("4521"), QStringLiteral("88213"));
        metadata.level = LMC::ErrorLevel::Node;
        metadata.exitCode = LMC::ExitCode::SystemError;
        metadata.exitCause = LMC::ExitCause{2};
    }
    return Lumora::SynchroError(sample.kind, metadata);
}

// Cells one under the other in a scrolling list, as the errors list shows them, over fake
// services and a manager that only records; the scene owns them all.
class ErrorCellGalleryScene : public QScrollArea {
public:
    using Fill = std::function<void(ErrorCellGalleryScene &scene)>;

    // The cache, the column and the content widget must be ready before fill runs, since fill
    // creates cells and adds them at once. The stretch is added after it, so spare height gathers
    // under the last cell instead of spreading the cells apart.
    explicit ErrorCellGalleryScene(const Fill &fill)
    {
        // The synchronisation the folder cells name.
        Lumora::Synchro synchro = LumoraTest::makeSynchro(5, 40);
        synchro.localPath = QStringLiteral("/home/me/Lumora");
        m_services.cache->store(
            {{1,
              LumoraTest::withAccounts(
                  LumoraTest::makeUser(1),
                  {LumoraTest::withDrives(LumoraTest::makeAccount(2, 1),
                                          {LumoraTest::withSynchros(LumoraTest::makeDrive(40, 2, 1), {synchro})})})}});
        auto *content = new QWidget;
        content->setBackgroundRole(QPalette::Base);
        content->setAutoFillBackground(true);
        m_column = new QVBoxLayout(content);
        m_column->setContentsMargins(16, 16, 16, 16);
        m_column->setSpacing(24);
        setWidget(content);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        fill(*this);
        m_column->addStretch(1);
    }
    ~ErrorCellGalleryScene() override
    {
        // A running action ends with the scene.
        m_release.resolve();
        // Members are destroyed before the QScrollArea base deletes its children. Deleting the
        // content here lets the cells go while the services, manager and factory they were built
        // with still exist.
        delete takeWidget();
    }

    void addError(const ErrorSample &sample, bool isAdmin)
    {
        // The counter rises before use, so the first error of a scene has id 1.
        add(m_factory.make(galleryError(sample, ++m_lastId), isAdmin, m_manager, nullptr));
    }
    void addManyConflicts(int count)
    {
        QList<Lumora::SynchroError> errors;
        // A count of 0 skips the loop and gives the cell an empty list. The conflicts share one
        // path and differ only in their database id.
        for (int index = 0; index < count; ++index)
            errors << galleryError({Kind::conflict}, ++m_lastId);
        add(new Lumora::ManyConflictsCellView(errors, m_manager, m_factory.services(), nullptr));
    }
    void addChip(const QString &path, Lumora::NodeType nodeType)
    {
        auto *chip = new Lumora::PathInfoChipView(Lumora::ErrorCellView::PathInfo{path, nodeType}, nullptr);
        // The width limit forces long names to be shortened, and the leading alignment keeps the
        // layout from stretching a short chip across the column.
        chip->setMaximumWidth(220);
        m_column->addWidget(chip, 0, Qt::AlignLeading);
    }
    // A cell whose action is under way: its button shows progress until the scene goes.
    void addRunningAction()
    {
        // The action awaits a copy of m_release, which is resolved in the destructor. The copy
        // lives in the closure and not in the coroutine's frame, so the cell's action has to stay
        // alive while the wait is pending.
        auto *cell = new Lumora::ErrorCellView(
            QStringLiteral("Sync temporarily failed"),
            QStringLiteral("The file will be synced again in a few moments."), std::nullopt,
            Lumora::ErrorCellView::Action{QStringLiteral("Retry"),
                                          [release = m_release]() -> QCoro::Task<> { co_await release; }},
            m_services.clock, nullptr);
        add(cell);
        // Tapped only after the cell has joined the column, so the action starts on a cell that
        // the scene already owns.
        cell->actionButton()->tap();
    }

private:
    // Cells arrive without a parent; the layout gives them to the content widget, which then
    // deletes them.
    void add(QWidget *cell) { m_column->addWidget(cell); }

    LumoraTest::MainContentServices m_services;
    LumoraTest::RecordingErrorManager m_manager;
    // Built from m_services, so it has to stay declared after it.
    Lumora::ErrorCellFactory m_factory{Lumora::ErrorCellServices(m_services.container())};
    Platform::OneShot<> m_release;
    QVBoxLayout *m_column = nullptr;
    qint64 m_lastId = 0;
};

// Each call of the stored callback builds a new scene from its own copy of fill. A fill function
// must therefore not refer to locals of the function that registered it.
void addScene(GalleryRegistry &registry, const char *state, int height, ErrorCellGalleryScene::Fill fill)
{
    registry.add({QStringLiteral("error-cell"), QString::fromLatin1(state), QSize(640, height),
                  [fill](WidgetDemoServices &) { return new ErrorCellGalleryScene(fill); }});
}

} // namespace

void addErrorCellEntries(GalleryRegistry &registry)
{
    addScene(registry, "plain", 720, [](ErrorCellGalleryScene &scene) {
        scene.addError({Kind::nameLength}, false);
        scene.addError({Kind::pathLength, Lumora::NodeType::directory, QStringLiteral("Projects/Client work")}, false);
        scene.addError({Kind::fileLocked}, false);
        scene.addError({Kind::conflict}, false);
        scene.addError({Kind::networkOther, std::nullopt, QString()}, false);
        scene.addError({Kind::temporaryDirAccess, std::nullopt, QString()}, false);
    });
    // The same three errors are shown twice, so that the two pictures differ only by the
    // administrator flag. It is captured by value because the loop variable ends with each turn.
    for (const bool isAdmin : {false, true}) {
        addScene(registry, isAdmin ? "administrator" : "member", 560, [isAdmin](ErrorCellGalleryScene &scene) {
            scene.addError({Kind::fileTooBig}, isAdmin);
            scene.addError({Kind::quotaExceeded}, isAdmin);
            scene.addError({Kind::backErrorDriveNotRenew, std::nullopt, QString()}, isAdmin);
        });
    }
    addScene(registry, "copyable-path", 420, [](ErrorCellGalleryScene &scene) {
        scene.addError({Kind::moveCancel}, false);
        // Both paths are empty here, while the cell above keeps the default path and destination.
        scene.addError({Kind::moveCancel, std::nullopt, QString(), QString()}, false);
    });
    addScene(registry, "synchro-root", 420, [](ErrorCellGalleryScene &scene) {
        // Keeps the default synchronisation 5, which the cache knows with the local path
        // /home/me/Lumora.
        scene.addError({Kind::systemSyncDirDiskMissing, std::nullopt, QString()}, false);
        // A synchronisation the mirror no longer knows: no chip.
        scene.addError({Kind::systemSyncDirAccess, std::nullopt, QString(), QString(), false, 9}, false);
    });
    addScene(registry, "chips", 260, [](ErrorCellGalleryScene &scene) {
        scene.addChip(QStringLiteral("Pictures/Holidays"), Lumora::NodeType::directory);
        // The type is passed in and goes against what the name suggests: a directory that ends in
        // .zip here, and a file without an extension next.
        scene.addChip(QStringLiteral("Pictures/archive.zip"), Lumora::NodeType::directory);
        scene.addChip(QStringLiteral("Budget/Makefile"), Lumora::NodeType::file);
        scene.addChip(QStringLiteral("A very long file name that cannot fit on the chip at all.pdf"),
                      Lumora::NodeType::file);
    });
    addScene(registry, "running-action", 200, [](ErrorCellGalleryScene &scene) { scene.addRunningAction(); });
    addScene(registry, "many-conflicts", 420, [](ErrorCellGalleryScene &scene) {
        // Ids run on across the three cells: the first takes none, the second takes 1 and the
        // third takes 2 to 8.
        for (const int count : {0, 1, 7})
            scene.addManyConflicts(count);
    });
    addScene(registry, "unknown-4-rows", 420, [](ErrorCellGalleryScene &scene) {
        // The same kind as in the next picture, but with no node type and both paths empty as
        // well, so the cell has the least to show.
        scene.addError({Kind::unknown, std::nullopt, QString(), QString(), true}, false);
    });
    addScene(registry, "unknown-12-rows", 560,
             [](ErrorCellGalleryScene &scene) { scene.addError({Kind::unknown}, false); });
}

} // namespace Gallery
