/*
 * Registers the pictures of the sidebar: the synchronisation selector with or without its open
 * list, the header, and the notification in its states. A selector picture starts from a name,
 * which picks a list of samples; these fill a model that the selector and the open list share.
 * Notification states are built once, at registration, and copied into their factories. The scenes
 * put their content into the same outlined strip, so margins changed there move the content of
 * every picture.
 */
#include "Lumora/UI/MainWindow/Sidebar/SidebarHeaderView.h"
#include "Lumora/UI/MainWindow/Sidebar/SidebarNotificationView.h"
#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroPickerListView.h"
#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroSelectorView.h"
#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroSelectorViewModel.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "support/EnglishTexts.h"
#include "support/SynchroSelectorSamples.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

#include <QFrame>
#include <QVBoxLayout>

namespace Gallery {

namespace {

using LumoraTest::SelectorSynchroSample;
using State = Lumora::SidebarNotificationState;

const LumoraTest::EnglishTexts &selectorGalleryTexts()
{
    // Built at the first call and kept until the program ends; the reference to its texts taken
    // during registration relies on that.
    static LumoraTest::EnglishTexts english;
    return english;
}

const QString kNode = QStringLiteral("node-1");

// Picks the samples by name. A name that matches none of the tests is not an error but gets the
// twelve entries at the end, so a misspelt one shows up as a long list. Members left out keep the
// defaults of the sample.
QList<SelectorSynchroSample> selectorGalleryWorld(const QString &state)
{
    if (state == QLatin1String("none"))
        return {};
    if (state == QLatin1String("one"))
        return {{.synchroDbId = 1, .errors = 2}};
    // Both names give the same two drives; only "error-dot" puts 3 errors on the second. Its
    // selector picture selects the first, so the errors belong to the entry that is not selected.
    if (state == QLatin1String("two") || state == QLatin1String("error-dot"))
        return {{.synchroDbId = 1},
                {.synchroDbId = 2,
                 .driveDbId = 41,
                 .driveName = QStringLiteral("Studio"),
                 .driveColor = std::nullopt,
                 .errors = state == QLatin1String("error-dot") ? 3 : 0}};
    if (state == QLatin1String("subtitles"))
        return {{.synchroDbId = 1, .folder = QStringLiteral("Family")},
                {.synchroDbId = 2, .folder = QStringLiteral("Family on the laptop")},
                {.synchroDbId = 3, .folder = QStringLiteral("Photos"), .targetNodeId = kNode}};
    if (state == QLatin1String("long-titles"))
        return {{.synchroDbId = 1,
                 .driveName = QStringLiteral("The family's shared drive with a very long name indeed"),
                 .folder = QStringLiteral("A")},
                {.synchroDbId = 2,
                 .driveName = QStringLiteral("The family's shared drive with a very long name indeed"),
                 .folder = QStringLiteral("A folder whose name goes on and on past any sidebar")}};
    QList<SelectorSynchroSample> many;
    // The remainders spread twelve entries over four drives, three on each. Id 7 gives 7 % 4 = 3,
    // hence drive 43, named "Drive 4", without a colour. Ids 5 and 10 get a target node, ids 6 and
    // 12 an error. Number, name and colour of a drive all hang on id % 4, so entries of one drive
    // agree with each other.
    for (qint64 id = 1; id <= 12; ++id)
        many.append({.synchroDbId = id,
                     .driveDbId = 40 + id % 4,
                     .driveName = QStringLiteral("Drive %1").arg(id % 4 + 1),
                     .folder = QStringLiteral("Folder %1").arg(id),
                     .driveColor = id % 4 == 3 ? std::nullopt : std::optional(Lumora::UIHexColor(0x2d, 0x7c, 0xd3)),
                     .targetNodeId = id % 5 == 0 ? std::optional(kNode) : std::nullopt,
                     .errors = id % 6 == 0 ? 1 : 0});
    return many;
}

// A strip of sidebar, outlined so that an empty state still shows where it stands; its content
// goes into the returned layout.
QVBoxLayout *sidebarGalleryColumn(QWidget *host)
{
    // Two margins of 8 on each side lie between the picture and the content: of a width of 292 the
    // strip gets 276, and its content 260 less the lines of the frame.
    auto *outer = new QVBoxLayout(host);
    outer->setContentsMargins(8, 8, 8, 8);
    auto *sidebar = new QFrame(host);
    sidebar->setObjectName(QStringLiteral("sidebarStrip"));
    sidebar->setFrameShape(QFrame::Box);
    sidebar->setBackgroundRole(QPalette::Base);
    sidebar->setAutoFillBackground(true);
    outer->addWidget(sidebar);
    auto *layout = new QVBoxLayout(sidebar);
    layout->setContentsMargins(8, 8, 8, 8);
    return layout;
}

// A sidebar-wide column holding a selector over its own model; `withList` also lays the open
// list under it, as the popup shows it.
QWidget *selectorGalleryScene(const QString &state, std::optional<qint64> selected, bool withList)
{
    auto *host = new QWidget;
    auto *model = new Lumora::SynchroSelectorViewModel(host);
    // The entries go in before the selection, so the selected id already names one of them. The
    // "none" picture has no entries and passes no id.
    model->update(LumoraTest::selectorInfos(selectorGalleryWorld(state)));
    model->setSelectedSynchroId(selected);
    QVBoxLayout *layout = sidebarGalleryColumn(host);
    layout->addWidget(new Lumora::SynchroSelectorView(*model, selectorGalleryTexts().texts, host));
    if (withList) {
        auto *frame = new QFrame(host);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setAutoFillBackground(true);
        auto *frameLayout = new QVBoxLayout(frame);
        frameLayout->setContentsMargins(0, 0, 0, 0);
        frameLayout->addWidget(new Lumora::SynchroPickerListView(*model, selectorGalleryTexts().texts, {}, frame));
        // With an alignment the frame keeps the width it asks for; without one the layout would
        // stretch it across the whole strip.
        layout->addWidget(frame, 0, Qt::AlignLeft);
    }
    // Takes up the height left over, so the selector stays at the top of the strip.
    layout->addStretch(1);
    return host;
}

QWidget *notificationGalleryScene(WidgetDemoServices &services, const std::optional<State> &state)
{
    auto *host = new QWidget;
    QVBoxLayout *layout = sidebarGalleryColumn(host);
    // Stands before the view here, so the notification is pushed to the bottom of the strip.
    layout->addStretch(1);
    auto *view = new Lumora::SidebarNotificationView(services.appearance, host);
    view->configure(state);
    layout->addWidget(view);
    return host;
}

} // namespace

void addSidebarSelectorEntries(GalleryRegistry &registry)
{
    // The selected ids must occur in the world of the same row, as 7 does among the twelve of
    // "many".
    const struct {
        const char *name;
        std::optional<qint64> selected;
        bool withList;
        int height;
    } selectorStates[] = {{"none", std::nullopt, false, 80},
                          {"one", 1, false, 80},
                          {"two", 1, false, 80},
                          {"subtitles", 2, false, 90},
                          {"long-titles", 2, false, 90},
                          {"error-dot", 1, false, 80},
                          {"popup-open", 2, true, 260},
                          {"popup-subtitles", 2, true, 260},
                          {"many", 7, true, 720}};
    for (const auto &entry : selectorStates) {
        const QString name = QString::fromLatin1(entry.name);
        // Most names are also the name of their world. The two popup pictures borrow one, as they
        // would otherwise fall through to the twelve entries: "popup-open" shows "error-dot" with
        // the second drive selected, the one with the errors.
        const QString world = name == QLatin1String("popup-open")        ? QStringLiteral("error-dot")
                              : name == QLatin1String("popup-subtitles") ? QStringLiteral("subtitles")
                                                                         : name;
        // World and table row are captured by value, since both are gone once this function
        // returns.
        registry.add(
            {QStringLiteral("synchro-selector"), name, QSize(292, entry.height), [world, entry](WidgetDemoServices &) {
                 return selectorGalleryScene(world, entry.selected, entry.withList);
             }});
    }

    // A narrow sidebar cuts the name at its edge rather than squeezing it.
    for (const auto &[name, width] : {std::pair{"name", 260}, std::pair{"narrow", 130}})
        registry.add(
            {QStringLiteral("sidebar-header"), QString::fromLatin1(name), QSize(width, 72), [](WidgetDemoServices &) {
                 auto *host = new QWidget;
                 sidebarGalleryColumn(host)->addWidget(new Lumora::SidebarHeaderView(host));
                 return host;
             }});

    const Lumora::LumoraLocalizable &texts = selectorGalleryTexts().texts;
    // The arguments are icon, text, loader and duration. A state with the loader has no icon and
    // no duration; the two results below have both and differ in icon, colour and text.
    const State copying(std::nullopt, State::NotificationText(texts.copyingLink(), std::nullopt), true, std::nullopt);
    const State copied(State::NotificationIcon(Lumora::LumoraResources::checkmarkCircle(),
                                               Lumora::asColor(Lumora::ColorToken::statusStrongSuccess)),
                       State::NotificationText(texts.linkCopiedToClipboardTitle(), std::nullopt), false,
                       State::defaultDuration);
    const State failed(State::NotificationIcon(Lumora::LumoraResources::warning(),
                                               Lumora::asColor(Lumora::ColorToken::statusMediumWarning)),
                       State::NotificationText(texts.errorCopyingShareLink(), std::nullopt), false,
                       State::defaultDuration);
    const State loaderOnly(std::nullopt, std::nullopt, true, std::nullopt);
    // The same sentence three times over, so the text is too long for one line at this width. The
    // icon carries no colour of its own here.
    const State longText(State::NotificationIcon(Lumora::LumoraResources::warning(), std::nullopt),
                         State::NotificationText(texts.errorCopyingShareLink() + QLatin1Char(' ') +
                                                     texts.errorCopyingShareLink() + QLatin1Char(' ') +
                                                     texts.errorCopyingShareLink(),
                                                 std::nullopt),
                         false, std::nullopt);
    // An empty optional means no notification at all. That differs from `loaderOnly`, which is a
    // state, though one without icon and text.
    const struct {
        const char *name;
        std::optional<State> state;
    } notificationStates[] = {{"hidden", std::nullopt}, {"loader-only", loaderOnly}, {"copying-link", copying},
                              {"copied", copied},       {"error", failed},           {"long-text", longText}};
    for (const auto &entry : notificationStates)
        registry.add({QStringLiteral("sidebar-notification"), QString::fromLatin1(entry.name), QSize(260, 140),
                      [state = entry.state](WidgetDemoServices &services) {
                          return notificationGalleryScene(services, state);
                      }});
}

} // namespace Gallery
