/*
 * Registers pictures of the conflict resolution screens: the version selector, its cards, the
 * quick resolution page and the conflicts list. ConflictGalleryScene owns the fake services, runs
 * a build function that scripts them and constructs the screen, and lets go of held requests when
 * it is destroyed. Where a scene has prepare and after steps, prepare runs before the widget
 * exists and after runs once it does. Replies and holds belong in prepare, since a screen may ask
 * the engine as soon as it is built; clicks belong in after.
 */
#include "Lumora/UI/MainWindow/Conflicts/ConflictsListView.h"
#include "Lumora/UI/MainWindow/Conflicts/QuickConflictsResolutionView.h"
#include "Lumora/UI/MainWindow/Conflicts/StrategyView.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictBoxView.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictVersionSelectorView.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictVersionSelectorViewModel.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "Platform/Async/OneShot.h"
#include "support/MainContentServices.h"
#include "tools/Gallery/GalleryRegistry.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <functional>

namespace Gallery {

namespace {

using Strategy = Lumora::UIConflictResolutionStrategy;
// 09:20 UTC on that day; adding 3600 gives 10:20, which makes one side the newer.
constexpr qint64 kConflictGalleryDate = 1773480000; // 14 March 2026

// Only dbId and path differ between these errors; the fixed date and node ids keep the pictures
// the same from run to run.
Lumora::SynchroError conflictGalleryError(qint64 dbId, const QString &path)
{
    Lumora::SynchroErrorMetadata metadata;
    metadata.dbId = dbId;
    metadata.synchroDbId = 5;
    metadata.date = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53), Qt::UTC);
    metadata.path = path;
    metadata.nodeType = Lumora::NodeType::file;
    metadata.nodeId = Lumora::ErrorNodeID(QStringLiteral("4521"), QStringLiteral("88213"));
    return Lumora::SynchroError(Lumora::SynchroErrorKind::conflict, metadata);
}

// Ids count up from 100 and the paths repeat after seven, so index 7 would give id 107 with the
// first path again; a count of 0 gives an empty list.
QList<Lumora::SynchroError> conflictGalleryErrors(int count)
{
    static const QStringList paths = {
        QStringLiteral("Documents/Reports/Quarterly report.docx"),
        QStringLiteral("Photos/2026/Beach day.jpg"),
        QStringLiteral("Documents/Budget/Household budget.xlsx"),
        QStringLiteral("Music/Rehearsal take 3.m4a"),
        QStringLiteral("Documents/Notes/Meeting notes.md"),
        QStringLiteral("Projects/Website/index.html"),
        QStringLiteral("Documents/Invoices/march.pdf"),
    };
    QList<Lumora::SynchroError> errors;
    for (int index = 0; index < count; ++index)
        errors << conflictGalleryError(100 + index, paths.at(index % paths.size()));
    return errors;
}

// A screen of the conflict resolution over fake services the scene owns; what the scene holds
// back (a load, a request) is released when it goes.
class ConflictGalleryScene : public QWidget {
public:
    using Build = std::function<QWidget *(ConflictGalleryScene &scene)>;

    // The members are constructed before this body runs, so build can already use services and
    // hold. Adding the returned widget to the layout makes the scene its parent, which is why the
    // screens are built with a null parent.
    explicit ConflictGalleryScene(const Build &build)
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(build(*this));
    }
    // The gates are released while the screen can still take the answer. The explicit delete is
    // needed because services is a member and would be destroyed before the QWidget base deletes
    // its children; only direct children are listed, since each of them deletes its own and a
    // deeper search would delete those twice.
    ~ConflictGalleryScene() override
    {
        for (Platform::OneShot<> &gate : gates)
            gate.resolve();
        // The screen goes before the services it uses.
        qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    }

    // One side's details as the engine gives them.
    void answerSide(const char *author, qint64 fileSize, qint64 secondsLater)
    {
        // Sam Martin, 51877 and 0 give the name in base64, a fileSize of 51877 and a date of
        // 1773480000. Base64 has no quotes or backslashes, so the name needs no JSON escaping. A
        // conflict has two sides, so a full load takes two calls.
        services.engine->replyParams(Lumora::RequestNum::NODE_CONFLICT_INFO,
                                     QByteArrayLiteral(R"({"nodeConflictInfo":{"authorName":")") +
                                         QByteArray(author).toBase64() + QByteArrayLiteral(R"(","fileSize":)") +
                                         QByteArray::number(fileSize) +
                                         QByteArrayLiteral(R"(,"lastModificationDate":)") +
                                         QByteArray::number(kConflictGalleryDate + secondsLater) + "}}");
    }
    // Call it before the request is made. The gate stays in the list until the scene is destroyed,
    // so the screen keeps waiting for as long as it is on show.
    void hold(Lumora::RequestNum request) { gates << services.engine->holdNext(request); }
    Lumora::LumoraLocalizable texts()
    {
        return Lumora::LumoraLocalizable(*services.container().resolve<Lumora::LocalizedTextLookup>());
    }

    LumoraTest::MainContentServices services;
    QList<Platform::OneShot<>> gates;
};

// Both names are copied to QString at once, so a caller may pass a short-lived buffer; build is
// kept by copy and runs again for each new scene.
void addConflictScene(GalleryRegistry &registry, const char *screen, const char *state, QSize size,
                      ConflictGalleryScene::Build build)
{
    registry.add({QString::fromLatin1(screen), QString::fromLatin1(state), size,
                  [build](WidgetDemoServices &) { return new ConflictGalleryScene(build); }});
}

// The selector over three conflicts, the first loaded as `prepare` scripts it.
void addSelectorScene(GalleryRegistry &registry, const char *state, std::function<void(ConflictGalleryScene &)> prepare,
                      std::function<void(Lumora::ConflictVersionSelectorView &)> after = {})
{
    addConflictScene(registry, "conflict-version-selector", state, QSize(640, 460),
                     [prepare, after](ConflictGalleryScene &scene) -> QWidget * {
                         prepare(scene);
                         auto *selector = new Lumora::ConflictVersionSelectorView(scene.services.container(),
                                                                                  conflictGalleryErrors(3), nullptr);
                         // The scene owns the selector and deletes it itself, so closing must not
                         // do so.
                         selector->setAttribute(Qt::WA_DeleteOnClose, false);
                         if (after)
                             after(*selector);
                         return selector;
                     });
}

void addCardsScene(GalleryRegistry &registry, const char *state,
                   std::function<QList<QWidget *>(const Lumora::LumoraLocalizable &)> cards)
{
    addConflictScene(registry, "conflict-box", state, QSize(640, 280), [cards](ConflictGalleryScene &scene) {
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->setSpacing(24);
        // Equal stretch gives the cards the same share of the row, and the alignment keeps their
        // tops level when their heights differ.
        for (QWidget *card : cards(scene.texts()))
            layout->addWidget(card, 1, Qt::AlignTop);
        return row;
    });
}

// The type picks the author and size: Alex Martin with 48213 for local, Sam Martin with 1203877
// for remote. isMostRecent also moves the date from 09:20 to 10:20, so the flag and the date
// agree.
Lumora::ConflictBoxView *galleryCard(Lumora::ConflictType type, bool isMostRecent, bool isSelected,
                                     const Lumora::LumoraLocalizable &texts)
{
    const Lumora::UINodeConflictInfo info(
        type == Lumora::ConflictType::local ? QStringLiteral("Alex Martin") : QStringLiteral("Sam Martin"),
        type == Lumora::ConflictType::local ? 48213 : 1'203'877,
        QDateTime::fromSecsSinceEpoch(kConflictGalleryDate + (isMostRecent ? 3600 : 0), Qt::UTC));
    return new Lumora::ConflictBoxView(
        type, isMostRecent, isSelected, info, [] {}, [] {}, texts, nullptr);
}

void addQuickScene(GalleryRegistry &registry, const char *state, std::function<void(ConflictGalleryScene &)> prepare,
                   std::function<void(Lumora::QuickConflictsResolutionView &)> after)
{
    addConflictScene(registry, "quick-conflicts-resolution", state, QSize(640, 520),
                     [prepare, after](ConflictGalleryScene &scene) -> QWidget * {
                         // The strategy scenes pass no prepare, and calling an empty std::function
                         // throws.
                         if (prepare)
                             prepare(scene);
                         auto *page = new Lumora::QuickConflictsResolutionView(scene.services.container(),
                                                                               conflictGalleryErrors(7), nullptr);
                         after(*page);
                         return page;
                     });
}

// search is kept as a bare pointer and read when the scene is built, so it must outlive the
// registry, as a string literal does.
void addListScene(GalleryRegistry &registry, const char *state, int count, const char *search)
{
    addConflictScene(registry, "conflicts-list", state, QSize(640, 460), [count, search](ConflictGalleryScene &scene) {
        scene.services.observers.errors->errors[Lumora::UISynchroErrorCategory::conflicts] =
            conflictGalleryErrors(count);
        auto *list = new Lumora::ConflictsListView(scene.services.container(), nullptr);
        list->searchField()->setText(QString::fromLatin1(search));
        return list;
    });
}

} // namespace

void addConflictResolutionEntries(GalleryRegistry &registry)
{
    addSelectorScene(registry, "loading",
                     [](ConflictGalleryScene &scene) { scene.hold(Lumora::RequestNum::NODE_CONFLICT_INFO); });
    addSelectorScene(registry, "loaded", [](ConflictGalleryScene &scene) {
        scene.answerSide("Alex Martin", 48213, 3600);
        scene.answerSide("Sam Martin", 51877, 0);
    });
    addSelectorScene(registry, "load-failed", [](ConflictGalleryScene &scene) {
        scene.answerSide("Alex Martin", 48213, 3600);
        scene.services.engine->refuse(Lumora::RequestNum::NODE_CONFLICT_INFO, LMC::ExitCode::DataError);
    });
    addConflictScene(registry, "conflict-version-selector", "resolving", QSize(640, 460),
                     [](ConflictGalleryScene &scene) -> QWidget * {
                         scene.answerSide("Alex Martin", 0, 0);
                         scene.answerSide("Sam Martin", 0, 0);
                         // The hold freezes the picture while resolving; the empty reply is what
                         // the request gets once the destructor resolves the gate.
                         scene.hold(Lumora::RequestNum::ERROR_RESOLVE_CONFLICTS);
                         scene.services.engine->replyEmpty(Lumora::RequestNum::ERROR_RESOLVE_CONFLICTS);
                         auto *selector = new Lumora::ConflictVersionSelectorView(scene.services.container(),
                                                                                  conflictGalleryErrors(1), nullptr);
                         selector->setAttribute(Qt::WA_DeleteOnClose, false);
                         // Confirmed as soon as the conflict shows.
                         QObject::connect(selector->viewModel(), &Lumora::ConflictVersionSelectorViewModel::changed,
                                          selector, [selector] {
                                              // changed may also come while the button is
                                              // disabled, before there is anything to confirm, so
                                              // those signals are passed over.
                                              if (selector->confirmButton()->isEnabled())
                                                  selector->confirmButton()->tap();
                                          });
                         return selector;
                     });

    addCardsScene(registry, "selected-and-unselected", [](const Lumora::LumoraLocalizable &texts) {
        return QList<QWidget *>{galleryCard(Lumora::ConflictType::remote, false, false, texts),
                                galleryCard(Lumora::ConflictType::local, false, true, texts)};
    });
    addCardsScene(registry, "most-recent", [](const Lumora::LumoraLocalizable &texts) {
        return QList<QWidget *>{galleryCard(Lumora::ConflictType::remote, true, true, texts),
                                galleryCard(Lumora::ConflictType::local, false, false, texts)};
    });
    addCardsScene(registry, "placeholder", [](const Lumora::LumoraLocalizable &texts) {
        return QList<QWidget *>{Lumora::ConflictBoxView::placeholder(texts, nullptr),
                                Lumora::ConflictBoxView::placeholder(texts, nullptr)};
    });

    for (const Strategy strategy : Lumora::conflictResolutionStrategyAllCases) {
        // keepMostRecent is written keep-most-recent.
        QByteArray state;
        // Each capital becomes a hyphen and its small letter, so keepLocal gives keep-local.
        // Letters are cut to one byte, which holds for plain ASCII names.
        for (const QChar letter : Lumora::rawValue(strategy))
            state += letter.isUpper() ? QByteArray("-") + char(letter.toLower().unicode())
                                      : QByteArray(1, char(letter.unicode()));
        addQuickScene(registry, state.constData(), {}, [strategy](Lumora::QuickConflictsResolutionView &page) {
            page.strategyView(strategy)->setChecked(true);
        });
    }
    addQuickScene(
        registry, "loading",
        [](ConflictGalleryScene &scene) {
            // Held and answered as in the resolving scene, so the tap on the apply button leaves
            // the page busy.
            scene.hold(Lumora::RequestNum::ERROR_RESOLVE_CONFLICTS_QUICK);
            scene.services.engine->replyEmpty(Lumora::RequestNum::ERROR_RESOLVE_CONFLICTS_QUICK);
        },
        [](Lumora::QuickConflictsResolutionView &page) { page.applyButton()->tap(); });
    addQuickScene(
        registry, "failure",
        [](ConflictGalleryScene &scene) {
            scene.services.engine->refuse(Lumora::RequestNum::ERROR_RESOLVE_CONFLICTS_QUICK, LMC::ExitCode::DataError);
        },
        [](Lumora::QuickConflictsResolutionView &page) {
            page.strategyView(Strategy::keepLocal)->setChecked(true);
            page.applyButton()->tap();
        });

    addListScene(registry, "empty", 0, "");
    addListScene(registry, "full", 7, "");
    // Four of the seven sample paths start with Documents, written with a capital, and none
    // contains holiday, so a change to the paths can change these two pictures.
    addListScene(registry, "filtered", 7, "documents");
    addListScene(registry, "no-match", 7, "holiday");
}

} // namespace Gallery
