/*
 * Registers pictures of small reusable widgets, each built directly with fixed values. Two helpers
 * cover the widgets shown in two states, and the rest are registered one by one. Where a widget
 * edits a value through a binding, the builder allocates that value itself and lets the binding's
 * lambdas keep it alive. The clock and the clipboard come from the demo services passed to the
 * builder, while the texts come from one shared instance.
 */
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Widgets/Buttons/ExternalLinkButton.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Content/InformationBlockView.h"
#include "LumoraCoreUI/Widgets/Forms/SynchroModePicker.h"
#include "LumoraCoreUI/Widgets/Images/StepCircleView.h"
#include "LumoraCoreUI/Widgets/Labels/BadgeView.h"
#include "LumoraCoreUI/Widgets/Labels/CopyablePathView.h"
#include "LumoraResources/Assets/SystemSymbols.h"
#include "support/EnglishTexts.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

namespace Gallery {

namespace {
// Texts for the leaves that copy theirs at construction.
const Lumora::LumoraLocalizable &leafGalleryTexts()
{
    // Created on first use and kept until the program ends, so the returned reference never
    // dangles.
    static LumoraTest::EnglishTexts texts;
    return texts.texts;
}

void addLoadingButtonEntry(GalleryRegistry &registry, const QString &state, bool loading)
{
    registry.add({QStringLiteral("loading-button"), state, QSize(160, 32), [loading](WidgetDemoServices &services) {
                      // Allocated inside the builder, so each button gets its own flag. A local
                      // variable would be gone by the time the button reads it, whereas the two
                      // lambdas share ownership of this one.
                      auto flag = std::make_shared<bool>(loading);
                      return new Lumora::LoadingButton(
                          Lumora::Binding<bool>([flag] { return *flag; }, [flag](const bool &value) { *flag = value; }),
                          []() -> QCoro::Task<> { co_return; }, QStringLiteral("Continue"), services.clock, nullptr);
                  }});
}

void addBadgeEntry(GalleryRegistry &registry, const QString &state, bool dot)
{
    registry.add({QStringLiteral("badge"), state, QSize(32, 32), [dot](WidgetDemoServices &) {
                      // The two badge entries differ only in the dot argument; symbol, colour and
                      // style are the same, so any other difference between the pictures comes
                      // from the dot.
                      return new Lumora::BadgeView(Lumora::SystemSymbols::image(Lumora::SystemSymbols::folderBadgePlus),
                                                   QColor(0x1a, 0x73, 0xe8), Lumora::BadgeView::Style{20, 32, 8}, dot,
                                                   std::make_shared<Lumora::SystemPlatformFeatures>(), nullptr);
                  }});
}
} // namespace

void addLeafComponentEntries(GalleryRegistry &registry)
{
    addLoadingButtonEntry(registry, QStringLiteral("idle"), false);
    addLoadingButtonEntry(registry, QStringLiteral("loading"), true);
    addBadgeEntry(registry, QStringLiteral("plain"), false);
    addBadgeEntry(registry, QStringLiteral("error-dot"), true);
    registry.add({QStringLiteral("step-circle"), QStringLiteral("twelve"), QSize(20, 20), [](WidgetDemoServices &) {
                      // The value 12 gives a label of two digits, which has to fit in a circle
                      // pictured at 20 by 20.
                      return new Lumora::StepCircleView(12, std::make_shared<Lumora::SystemPlatformFeatures>(),
                                                        nullptr);
                  }});
    registry.add(
        {QStringLiteral("copyable-path"), QStringLiteral("long"), QSize(280, 32), [](WidgetDemoServices &services) {
             // The path is only a text to display and need not exist on disk. The clipboard is the
             // demo one, taken from the services.
             return new Lumora::CopyablePathView(
                 QStringLiteral("/home/ada/Lumora Drive/Projects/2026/A folder with a rather long name"),
                 leafGalleryTexts(), services.clipboard, nullptr);
         }});
    registry.add(
        {QStringLiteral("external-link-button"), QStringLiteral("plain"), QSize(280, 32), [](WidgetDemoServices &) {
             return new Lumora::ExternalLinkButton(Lumora::SystemSymbols::image(Lumora::SystemSymbols::infoCircle),
                                                   QStringLiteral("Open the web app"), nullptr, nullptr);
         }});
    registry.add(
        {QStringLiteral("information-block"), QStringLiteral("full"), QSize(420, 96), [](WidgetDemoServices &) {
             // Fills the optional parts that the "plain" information block in
             // addLeafStateEntries() leaves out: the symbol, the button and the last callback,
             // which does nothing here.
             return new Lumora::InformationBlockView(
                 Lumora::SystemSymbols::image(Lumora::SystemSymbols::infoCircle),
                 Lumora::StyledText().emphasis(QStringLiteral("3")).text(QStringLiteral(" synchronisation errors")),
                 Lumora::StyledText().text(QStringLiteral("Some files could not be synchronised.")),
                 Lumora::InformationBlockButton{QStringLiteral("See errors"), nullptr}, [] {}, leafGalleryTexts(),
                 nullptr);
         }});
    registry.add(
        {QStringLiteral("synchro-mode-picker"), QStringLiteral("online"), QSize(420, 200), [](WidgetDemoServices &) {
             // Shared by both binding lambdas, so a choice made in the picker is stored and read
             // back for as long as the picker keeps its binding. The false below is the argument
             // that the "converting" entry sets to true.
             auto mode = std::make_shared<Lumora::UISynchroMode>(Lumora::UISynchroMode::storeOnline);
             return new Lumora::SynchroModePicker(
                 1,
                 Lumora::Binding<Lumora::UISynchroMode>([mode] { return *mode; },
                                                        [mode](const Lumora::UISynchroMode &value) { *mode = value; }),
                 false, leafGalleryTexts(), std::make_shared<Lumora::SystemPlatformFeatures>(), nullptr);
         }});
}

} // namespace Gallery
