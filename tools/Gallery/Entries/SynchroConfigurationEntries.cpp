/*
 * Builds gallery pictures of the synchronisation configuration flow, from the list of drives to
 * the form and the folder selection, and of a language picker. Every flow entry makes a
 * ConfigurationGalleryScene, which owns its scripted engine, queues the entry's own answers, then
 * shared fallback ones, and only then creates the flow. Steps that need the flow on screen, such
 * as clicking a button or choosing a folder, wait for the first show event. When a scene is
 * destroyed the flow goes first, then held requests are released, and the services go last.
 */
#include "Lumora/UI/SynchroConfiguration/Components/SynchroFolderSelectionModel.h"
#include "Lumora/UI/SynchroConfiguration/Components/SynchroFolderSelectionSection.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowView.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityBestVFSQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGoodPathNewSyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityIsPathValidForNewSyncQuery.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIAppLanguage.h"
#include "LumoraCoreUI/DisplayValues/UIAvailableDrive.h"
#include "LumoraCoreUI/Widgets/Forms/OptionPicker.h"
#include "support/EnglishTexts.h"
#include "support/MainContentServices.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace Gallery {

namespace {

using Lumora::RequestNum;
using Lumora::SynchroConfiguration;

// The fallback engine answer proposes this same path, so an entry that starts with it shows the
// folder the engine would suggest.
const QString kDefaultPath = QStringLiteral("/home/alex/Lumora Studio");
const QString kCustomPath = QStringLiteral("/home/alex/Documents/Work in progress/Clients/2026/Studio archive");

// A missing path gives a local folder without a URL, which is separate from isDefault: the loading
// entry passes no path and still says default.
SynchroConfiguration sample(qint64 driveId, const QString &name, std::optional<Lumora::UIHexColor> color,
                            std::optional<QString> path, bool isDefault, QStringList blackList = {})
{
    return SynchroConfiguration(
        Lumora::UIAvailableDrive(driveId, 1, QStringLiteral("Martin family"), name, color),
        SynchroConfiguration::LocalFolder{path ? std::optional(QUrl::fromLocalFile(*path)) : std::nullopt, isDefault},
        std::move(blackList), true);
}

// Builds one folder as JSON text, with id, name and path as Base64 of their UTF-8 bytes, so no
// character of theirs needs escaping. The name Photos is written as UGhvdG9z, and its path is
// encoded from /Photos.
QByteArray folderRecord(const QString &id, const QString &name)
{
    const auto b64 = [](const QString &text) { return text.toUtf8().toBase64(); };
    return "{\"modtime\":1,\"name\":\"" + b64(name) + "\",\"nodeId\":\"" + b64(id) +
           "\",\"parentNodeId\":\"\",\"path\":\"" + b64(QLatin1Char('/') + name) +
           "\",\"size\":77,\"accessDenied\":false}";
}

// What a scene's engine answers; a request it holds never gets its answer.
using Script = std::function<void(LumoraTest::ScriptedQueryFetcher &, QList<Platform::OneShot<>> &held)>;
// What a scene does once its flow is on screen.
using AfterShow = std::function<void(Lumora::SynchroConfigurationFlowView &)>;

// The flow over its own scripted engine, which outlives it.
class ConfigurationGalleryScene : public QWidget {
public:
    ConfigurationGalleryScene(QList<SynchroConfiguration> configurations, Script script, AfterShow afterShow)
        : m_afterShow(std::move(afterShow))
    {
        // The scene's own answers come first: an engine answers in the order they were scripted.
        if (script)
            script(*m_services.engine, m_held);
        // These two answers are fallbacks behind whatever the script queued: switch-disabled
        // queues mode 0, so that one comes before the 2 given here.
        m_services.engine->reply(RequestNum::UTILITY_BESTVFSAVAILABLEMODE,
                                 Lumora::UtilityBestVFSResponse{static_cast<LMC::VirtualFileMode>(2)});
        m_services.engine->reply(RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC,
                                 Lumora::UtilityGoodPathNewSyncResponse{kDefaultPath, {}});
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // The flow is built last, when the answers are in place, as a request it makes while being
        // constructed would otherwise find nothing scripted.
        m_flow = new Lumora::SynchroConfigurationFlowView(1, std::move(configurations), nullptr, nullptr,
                                                          m_services.container(), this);
        layout->addWidget(m_flow);
    }
    ~ConfigurationGalleryScene() override
    {
        // As a child widget the flow would be deleted by the QWidget destructor, after the members
        // of this class are gone. Deleting it here keeps m_services alive for as long as the flow
        // exists, and leaves no flow to react when the gates resolve below.
        delete m_flow;
        // The held requests end now, so nothing waits for them any more.
        for (const Platform::OneShot<> &gate : std::as_const(m_held))
            gate.resolve();
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        // The callback is moved out and cleared before it runs, so it happens once even if the
        // widget is hidden and shown again or the callback itself causes another show event.
        if (m_afterShow)
            std::exchange(m_afterShow, nullptr)(*m_flow);
    }

private:
    LumoraTest::MainContentServices m_services;
    QList<Platform::OneShot<>> m_held;
    Lumora::SynchroConfigurationFlowView *m_flow = nullptr;
    AfterShow m_afterShow;
};

// A picker of the display language over the English texts it outlives.
class OptionPickerScene : public QWidget {
public:
    explicit OptionPickerScene(bool labelHidden)
    {
        auto *layout = new QVBoxLayout(this);
        // The binding reads French each time and ignores writes, so the picture shows the same
        // choice and a selection changes nothing here.
        auto *picker = new Lumora::OptionPicker<Lumora::UIAppLanguage>(
            m_texts.texts.accessibilityBetaProgramPicker(),
            {Lumora::UIAppLanguage::system, Lumora::UIAppLanguage::english, Lumora::UIAppLanguage::french},
            Lumora::Binding<Lumora::UIAppLanguage>([] { return Lumora::UIAppLanguage::french; },
                                                   [](const Lumora::UIAppLanguage &) {}),
            m_texts.texts, this);
        picker->setLabelHidden(labelHidden);
        // Without its label the picker is aligned left, which keeps it at its own width; an empty
        // alignment lets it fill the row.
        layout->addWidget(picker, 0, labelHidden ? Qt::AlignLeft : Qt::Alignment());
    }

private:
    LumoraTest::EnglishTexts m_texts;
};

// One state of the form: the configuration it opens with, and an optional script and after-show
// step, where null means the fallback answers alone or no step.
struct FormState {
    const char *name;
    SynchroConfiguration configuration;
    Script script;
    AfterShow afterShow;
};

} // namespace

void addSynchroConfigurationEntries(GalleryRegistry &registry)
{
    const QSize sheet(500, 350);
    // The whole form, as the sheet shows it scrolled from top to bottom.
    const QSize form(500, 820);
    const auto studio = [](std::optional<QString> path, bool isDefault, QStringList blackList = {}) {
        return sample(2, QStringLiteral("Studio"), Lumora::UIHexColor{0x8a, 0x4f, 0xd8}, std::move(path), isDefault,
                      std::move(blackList));
    };

    registry.add({QStringLiteral("synchro-configuration-picker"), QStringLiteral("empty"), sheet,
                  [](WidgetDemoServices &) { return new ConfigurationGalleryScene({}, nullptr, nullptr); }});
    registry.add(
        {QStringLiteral("synchro-configuration-picker"), QStringLiteral("two"), sheet, [studio](WidgetDemoServices &) {
             return new ConfigurationGalleryScene(
                 {sample(1, QStringLiteral("Family"), std::nullopt, std::nullopt, true),
                  studio(kCustomPath, false, {QStringLiteral("n1")})},
                 nullptr, nullptr);
         }});

    // More drives than the sheet holds: the list scrolls between the title and the buttons.
    registry.add(
        {QStringLiteral("synchro-configuration-picker"), QStringLiteral("many"), sheet, [studio](WidgetDemoServices &) {
             return new ConfigurationGalleryScene(
                 {sample(1, QStringLiteral("Family"), std::nullopt, std::nullopt, true),
                  studio(kCustomPath, false, {QStringLiteral("n1")}),
                  sample(3, QStringLiteral("Archives"), Lumora::UIHexColor{0x2e, 0x9e, 0x6b}, kDefaultPath, true),
                  sample(4, QStringLiteral("Clients"), Lumora::UIHexColor{0xd8, 0x6a, 0x2b}, std::nullopt, true,
                         {QStringLiteral("n2"), QStringLiteral("n3")})},
                 nullptr, nullptr);
         }});

    const FormState states[] = {
        // The default folder never arrives: the location row stays redacted.
        {"loading", studio(std::nullopt, true),
         [](LumoraTest::ScriptedQueryFetcher &engine, QList<Platform::OneShot<>> &held) {
             // The scene keeps the gate until its destructor, by which time the flow is deleted,
             // so the location request stays pending for the whole picture.
             held.append(engine.holdNext(RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC));
         },
         nullptr},
        {"default", studio(kDefaultPath, true), nullptr, nullptr},
        {"custom", studio(kCustomPath, false, {QStringLiteral("n1")}), nullptr, nullptr},
        // A non-empty folder was chosen: only the tip takes the warning colour.
        {"rejected", studio(kDefaultPath, true),
         [](LumoraTest::ScriptedQueryFetcher &engine, QList<Platform::OneShot<>> &) {
             engine.reply(RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC,
                          Lumora::UtilityIsPathValidForNewSyncResponse{false});
         },
         [](Lumora::SynchroConfigurationFlowView &flow) {
             // This runs after the show event, and the false queued above answers the check of
             // this folder. The section is looked up by type, so the flow must already contain one
             // when shown.
             flow.findChild<Lumora::SynchroFolderSelectionSection *>()->model().handleSelectedDirectory(
                 QUrl::fromLocalFile(QStringLiteral("/home/alex/Downloads")));
         }},
        // The engine proposed no default folder.
        {"none", studio(std::nullopt, true),
         [](LumoraTest::ScriptedQueryFetcher &engine, QList<Platform::OneShot<>> &) {
             // The refusal is queued ahead of the constructor's fallback path, so it meets the
             // first request for a folder.
             engine.refuse(RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC, LMC::ExitCode::SystemError);
         },
         [](Lumora::SynchroConfigurationFlowView &flow) {
             // The alert is its own window; the picture is of the section behind it.
             flow.findChild<Lumora::SynchroFolderSelectionSection *>()->model().setShowingGenericError(false);
         }},
        // A folder whose files cannot stay online.
        {"switch-disabled", studio(QStringLiteral("/media/usb/Lumora Studio"), false),
         [](LumoraTest::ScriptedQueryFetcher &engine, QList<Platform::OneShot<>> &) {
             engine.reply(RequestNum::UTILITY_BESTVFSAVAILABLEMODE,
                          Lumora::UtilityBestVFSResponse{static_cast<LMC::VirtualFileMode>(0)});
         },
         nullptr},
    };
    for (const FormState &state : states) {
        registry.add({QStringLiteral("synchro-configuration"), QString::fromLatin1(state.name), form,
                      [state](WidgetDemoServices &) {
                          // The state is copied into the lambda because the array ends with this
                          // function; each call then builds a new scene from that copy, which
                          // stays unchanged.
                          return new ConfigurationGalleryScene({state.configuration}, state.script, state.afterShow);
                      }});
    }

    registry.add(
        {QStringLiteral("select-synchro-folders"), QStringLiteral("loaded"), sheet, [studio](WidgetDemoServices &) {
             return new ConfigurationGalleryScene(
                 {studio(kDefaultPath, true, {QStringLiteral("archive")})},
                 [](LumoraTest::ScriptedQueryFetcher &engine, QList<Platform::OneShot<>> &) {
                     // Three subfolders are listed, and the id archive is also the configuration's
                     // one excluded node, so the loaded list has both kept and excluded folders.
                     engine.replyParams(RequestNum::NODE_SUBFOLDERS,
                                        "{\"nodeSubFolderInfoList\":[" +
                                            folderRecord(QStringLiteral("documents"), QStringLiteral("Documents")) +
                                            "," + folderRecord(QStringLiteral("archive"), QStringLiteral("Archive")) +
                                            "," + folderRecord(QStringLiteral("photos"), QStringLiteral("Photos")) +
                                            "]}");
                     engine.replyParams(
                         RequestNum::NODE_INFO,
                         "{\"nodeInfo\":" + folderRecord(QStringLiteral("archive"), QStringLiteral("Archive")) + "}");
                 },
                 [](Lumora::SynchroConfigurationFlowView &flow) {
                     // The button is found by its object name, so renaming it in the flow means
                     // changing this string too.
                     flow.findChild<QPushButton *>(QStringLiteral("buttonSelectFolders"))->click();
                 });
         }});

    for (const bool labelHidden : {false, true}) {
        registry.add({QStringLiteral("option-picker"),
                      labelHidden ? QStringLiteral("label-hidden") : QStringLiteral("chosen"), QSize(360, 60),
                      [labelHidden](WidgetDemoServices &) { return new OptionPickerScene(labelHidden); }});
    }
}

} // namespace Gallery
