/*
 * Registers many small widgets in fixed states, one picture per state. Every entry goes through
 * addLeafStateEntry(), which turns a builder returning some widget type into the form the registry
 * takes. Toggles and unavailable-content pages have helpers of their own that vary only a few
 * arguments. Widgets that should keep their own size are put in a frame by centredLeaf(), while
 * the others are returned bare and take the size of the picture. Texts are shared by all entries;
 * values behind bindings are made anew in each builder.
 */
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderlessButton.h"
#include "LumoraCoreUI/Widgets/Buttons/ExternalLinkButton.h"
#include "LumoraCoreUI/Widgets/Content/ContentUnavailableView.h"
#include "LumoraCoreUI/Widgets/Content/InformationBlockView.h"
#include "LumoraCoreUI/Widgets/Forms/FormNavigationCell.h"
#include "LumoraCoreUI/Widgets/Forms/LabeledContent.h"
#include "LumoraCoreUI/Widgets/Forms/SynchroModePicker.h"
#include "LumoraCoreUI/Widgets/Forms/ToggleView.h"
#include "LumoraCoreUI/Widgets/Images/AnonymousAvatarView.h"
#include "LumoraCoreUI/Widgets/Images/AvatarView.h"
#include "LumoraCoreUI/Widgets/Images/DriveSquareView.h"
#include "LumoraCoreUI/Widgets/Images/FileTypeView.h"
#include "LumoraCoreUI/Widgets/Images/IconCircleView.h"
#include "LumoraCoreUI/Widgets/Labels/AssetLabel.h"
#include "LumoraCoreUI/Widgets/Labels/LabelContainerView.h"
#include "LumoraCoreUI/Widgets/Labels/TagView.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/SystemSymbols.h"
#include "support/EnglishTexts.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace Gallery {

namespace {

// Returns a reference into a static object, so the texts outlive every widget built from them.
const Lumora::LumoraLocalizable &leafStateTexts()
{
    static LumoraTest::EnglishTexts texts;
    return texts.texts;
}

// Makes a new object on each call; the widget that receives it shares ownership, so nothing else
// has to keep it.
std::shared_ptr<const Lumora::PlatformFeatures> leafStateFeatures()
{
    return std::make_shared<Lumora::SystemPlatformFeatures>();
}

// A small widget centred on the picture's surface, at its own size.
QWidget *centredLeaf(QWidget *leaf)
{
    // Adding the leaf to the layout makes it a child of the frame, so the caller passes a leaf
    // without a parent and then owns only the frame.
    auto *frame = new QWidget;
    auto *layout = new QHBoxLayout(frame);
    // The margins take 16 from each dimension: a 36 by 36 picture leaves 20 by 20 for the leaf,
    // and a 160 by 44 one leaves 144 by 28.
    layout->setContentsMargins(8, 8, 8, 8);
    // The alignment is what keeps the leaf at its own size; without it the layout would stretch
    // the leaf over the whole cell.
    layout->addWidget(leaf, 0, Qt::AlignCenter);
    return frame;
}

QImage galleryPortrait()
{
    // The portrait is wider than it is high, so an avatar shown in a square has to deal with the
    // difference in proportions.
    QImage portrait(60, 40, QImage::Format_ARGB32);
    QPainter painter(&portrait);
    QLinearGradient gradient(0, 0, 60, 40);
    gradient.setColorAt(0, QColor(0xf4, 0xa2, 0x61));
    gradient.setColorAt(1, QColor(0x26, 0x46, 0x53));
    // Covers the whole image, which matters because a new QImage starts with undefined pixels. The
    // gradient runs from the top left corner to the bottom right one, so cropping or stretching
    // shows in the colours.
    painter.fillRect(portrait.rect(), gradient);
    return portrait;
}

template <class Build>
void addLeafStateEntry(GalleryRegistry &registry, const char *screen, const char *state, QSize size, Build build)
{
    // The explicit QWidget return type lets each builder return its own widget type and converts
    // the pointer here. The builder is copied into the lambda and called through a const copy, so
    // it must not be mutable. Both names become QStrings at once, so the pointers need to be valid
    // only during this call.
    registry.add({QString::fromUtf8(screen), QString::fromUtf8(state), size,
                  [build](WidgetDemoServices &services) -> QWidget * { return build(services); }});
}

void addToggleEntry(GalleryRegistry &registry, const char *state, bool on, std::optional<QString> helper)
{
    // Both arguments are captured by copy, since the builder may run after this function has
    // returned.
    addLeafStateEntry(registry, "toggle", state, QSize(360, 60), [on, helper](WidgetDemoServices &) {
        // Each toggle gets its own value, kept alive by the two lambdas of its binding, so
        // flipping one does not affect another picture.
        auto value = std::make_shared<bool>(on);
        return new Lumora::ToggleView(
            QStringLiteral("Launch at start-up"), QStringLiteral("Lumora starts when you open your session."), helper,
            Lumora::Binding<bool>([value] { return *value; }, [value](const bool &next) { *value = next; }),
            leafStateTexts().aboutButton(), nullptr);
    });
}

void addContentUnavailableEntry(GalleryRegistry &registry, const char *state, bool subtitle, bool action)
{
    // The illustration and the title are fixed; only the subtitle and the action can be left out.
    // Each is passed as an empty optional when its flag is false, which is not the same as passing
    // an empty text.
    addLeafStateEntry(
        registry, "content-unavailable", state, QSize(360, 300), [subtitle, action](WidgetDemoServices &) {
            // The subtitle contains a line break, so the full state also shows a text of two
            // lines. The action does nothing when triggered.
            return new Lumora::ContentUnavailableView(
                Lumora::LumoraResources::mountainsTreesSun().swiftUIImage(), 120, QStringLiteral("No activity yet"),
                subtitle
                    ? std::optional<QString>(QStringLiteral("Files you synchronise show here.\nNothing moved so far."))
                    : std::nullopt,
                action ? std::optional<Lumora::ContentUnavailableView::Action>({QStringLiteral("Refresh"), [] {}})
                       : std::nullopt,
                nullptr);
        });
}

} // namespace

void addLeafStateEntries(GalleryRegistry &registry)
{
    // Returned without a frame, so the avatar fills the 48 by 48 picture, whereas the anonymous
    // one below is centred at its own size.
    addLeafStateEntry(registry, "avatar", "picture", QSize(48, 48),
                      [](WidgetDemoServices &) { return new Lumora::AvatarView(galleryPortrait(), nullptr); });
    addLeafStateEntry(registry, "anonymous-avatar", "plain", QSize(40, 40),
                      [](WidgetDemoServices &) { return centredLeaf(new Lumora::AnonymousAvatarView(nullptr)); });
    addLeafStateEntry(registry, "file-type", "pdf", QSize(32, 32), [](WidgetDemoServices &) {
        return new Lumora::FileTypeView(Lumora::FileTypeRepresentation::pdf(), nullptr);
    });
    addLeafStateEntry(registry, "file-type", "image", QSize(32, 32), [](WidgetDemoServices &) {
        return new Lumora::FileTypeView(Lumora::FileTypeRepresentation::image(), nullptr);
    });
    addLeafStateEntry(registry, "tag", "plain", QSize(80, 32), [](WidgetDemoServices &) {
        return centredLeaf(new Lumora::TagView(QStringLiteral("Local"), nullptr));
    });
    // The two toggles differ in both value and helper text: the first is off without a helper, the
    // second on with one.
    addToggleEntry(registry, "off", false, std::nullopt);
    addToggleEntry(registry, "on-with-helper", true, QStringLiteral("Lumora opens in the background."));
    addLeafStateEntry(registry, "information-button", "plain", QSize(32, 32), [](WidgetDemoServices &) {
        return centredLeaf(new Lumora::InformationButton(leafStateTexts().aboutButton(), nullptr, nullptr));
    });
    addLeafStateEntry(registry, "information-block", "plain", QSize(420, 72), [](WidgetDemoServices &) {
        // The symbol, the button and the callback are all absent here, leaving just the title and
        // the description.
        return new Lumora::InformationBlockView(std::nullopt, QStringLiteral("Synchronisation *paused*"),
                                                QStringLiteral("Files will be synchronised again when you resume."),
                                                std::nullopt, nullptr, leafStateTexts(), nullptr);
    });
    addLeafStateEntry(registry, "form-navigation-cell", "title", QSize(360, 40), [](WidgetDemoServices &) {
        return new Lumora::FormNavigationCell(
            QStringLiteral("Synchronisation rules"), [] {}, nullptr);
    });
    // The same cell with a description under the title; the picture is 56 high instead of 40 to
    // make room for it.
    addLeafStateEntry(registry, "form-navigation-cell", "description", QSize(360, 56), [](WidgetDemoServices &) {
        return new Lumora::FormNavigationCell(
            QStringLiteral("Advanced"), QStringLiteral("Debug logs, proxy and the advanced index"), [] {}, nullptr);
    });
    addLeafStateEntry(registry, "labeled-content", "plain", QSize(360, 40), [](WidgetDemoServices &) {
        auto *value = new QLabel(QStringLiteral("4.2.0 (1234)"));
        // A QLabel guesses by default whether its text is rich text; setting the format makes it
        // show the version literally.
        value->setTextFormat(Qt::PlainText);
        return new Lumora::LabeledContent(QStringLiteral("Version"), value, nullptr);
    });
    addLeafStateEntry(registry, "label-container", "plain", QSize(360, 56), [](WidgetDemoServices &) {
        return new Lumora::LabelContainerView(QStringLiteral("Extended logs"),
                                              QStringLiteral("Keeps more detail for the support team."), nullptr);
    });
    // The two ends of the range: neither subtitle nor action, then both.
    addContentUnavailableEntry(registry, "title-only", false, false);
    addContentUnavailableEntry(registry, "full", true, true);
    addLeafStateEntry(registry, "drive-square", "plain", QSize(36, 36), [](WidgetDemoServices &) {
        // The 36 by 36 picture leaves 20 by 20 inside the frame's margins, the same as for the
        // circle below.
        return centredLeaf(new Lumora::DriveSquareView(QColor(0x9c, 0x27, 0xb0), leafStateFeatures(), nullptr));
    });
    addLeafStateEntry(registry, "icon-circle", "plain", QSize(36, 36), [](WidgetDemoServices &) {
        return centredLeaf(
            new Lumora::IconCircleView(Lumora::LumoraResources::finder().swiftUIImage(), leafStateFeatures(), nullptr));
    });
    addLeafStateEntry(registry, "bordered-prominent-button", "plain", QSize(160, 44), [](WidgetDemoServices &) {
        return centredLeaf(new Lumora::BorderedProminentButton(QStringLiteral("Continue"), nullptr));
    });
    addLeafStateEntry(registry, "bordered-prominent-button", "disabled", QSize(160, 44), [](WidgetDemoServices &) {
        auto *button = new Lumora::BorderedProminentButton(QStringLiteral("Continue"), nullptr);
        // Disabled before the button is put in its frame. Only the button is affected, so the
        // frame around it is drawn as in the plain entry.
        button->setEnabled(false);
        return centredLeaf(button);
    });
    addLeafStateEntry(registry, "borderless-button", "plain", QSize(160, 44), [](WidgetDemoServices &) {
        auto *button = new Lumora::BorderlessButton(QStringLiteral("Later"), nullptr);
        // The icon is set after construction, as the constructor is given just the text and the
        // parent.
        button->setIcon(Lumora::LumoraResources::arrowRight().swiftUIImage());
        return centredLeaf(button);
    });
    addLeafStateEntry(registry, "asset-label", "plain", QSize(160, 32), [](WidgetDemoServices &) {
        return centredLeaf(
            new Lumora::AssetLabel(QStringLiteral("Storage"), Lumora::LumoraResources::volumeStrokeDots(), nullptr));
    });
    addLeafStateEntry(registry, "synchro-mode-picker", "converting", QSize(420, 200), [](WidgetDemoServices &) {
        // Held by the binding's lambdas, as in the "online" entry of addLeafComponentEntries().
        // This entry starts from availableOffline and passes true where that one passes false, so
        // the two pictures differ in both the selected mode and the converting state.
        auto mode = std::make_shared<Lumora::UISynchroMode>(Lumora::UISynchroMode::availableOffline);
        return new Lumora::SynchroModePicker(
            1,
            Lumora::Binding<Lumora::UISynchroMode>([mode] { return *mode; },
                                                   [mode](const Lumora::UISynchroMode &value) { *mode = value; }),
            true, leafStateTexts(), leafStateFeatures(), nullptr);
    });
}

} // namespace Gallery
