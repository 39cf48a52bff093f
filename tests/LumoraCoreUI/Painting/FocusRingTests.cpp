/*
 * Checks the focus ring twice over: its colour by arithmetic, and its drawing by counting pixels
 * in real windows. The colour test asks FocusRing::color for a ring on light, dark and mid-grey
 * backgrounds and measures the contrast. The drawing tests are table-driven: each FocusCase
 * carries a closure that adds one control to a FocusScene, shows the window and returns the
 * control with the rectangle its ring goes round. The test then has the window pictured with the
 * focus on the first button and on the control, and compares the ring pixels with the size of that
 * rectangle.
 */
#include "LumoraCoreUI/Painting/ApplicationStyle.h"
#include "LumoraCoreUI/Painting/FocusRing.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderlessButton.h"
#include "LumoraCoreUI/Widgets/Buttons/ExternalLinkButton.h"
#include "LumoraCoreUI/Widgets/Sidebar/ClickableOutlineView.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarListModel.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarTableCellView.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "LumoraResources/Assets/SystemSymbols.h"
#include "support/AppearancePalette.h"
#include "support/FocusRingProbe.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Lumora;

TEST(FocusRingTest, TheRingTakesAColourThatReadsOnWhatItIsDrawnOn)
{
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        const QColor accent = asColor(ColorToken::actionPrimary).resolved(appearance);
        // The accent is among its own backgrounds on purpose: its contrast with itself is 1:1, so
        // the preferred colour cannot be returned there. The grey 0x77 is about as far from white
        // as from black, roughly 4.5:1 and 4.7:1 by the usual luminance formula.
        for (const QColor &background : {asColor(ColorToken::surfacePrimary).resolved(appearance),
                                         asColor(ColorToken::surfaceTertiary).resolved(appearance), accent,
                                         QColor(Qt::white), QColor(Qt::black), QColor(0x77, 0x77, 0x77)}) {
            SCOPED_TRACE(background.name().toStdString());
            EXPECT_GE(contrastRatio(FocusRing::color(background, accent, appearance), background), 3.0);
        }
        // The preferred colour stays where it reads.
        const QColor card = asColor(ColorToken::surfacePrimary).resolved(appearance);
        // Without this a function that ignored the accent and picked black or white by contrast
        // could pass the loop above.
        EXPECT_EQ(FocusRing::color(card, accent, appearance), accent);
    }
}

namespace {

// A window with a plain button and, after it in the focus chain, the control under test.
struct FocusScene {
    // The first button is created before the control, and Qt chains focus in order of creation, so
    // one Tab from here reaches the control.
    explicit FocusScene(Appearance appearance) : before(new QPushButton(QStringLiteral("Before"), &window))
    {
        window.setPalette(fusionPalette(appearance));
        window.setAutoFillBackground(true);
        window.resize(320, 200);
        new QVBoxLayout(&window);
        window.layout()->addWidget(before);
    }

    // Must stay declared above the button pointer: members are initialised in declaration order
    // and the button takes this window as its parent. The window also owns whatever a case builds
    // into it, so the raw pointers need no delete.
    QWidget window;
    QPushButton *before;
};

struct FocusCase {
    // Becomes the last part of the test's name, so it has to be unique in the list and made of
    // letters, digits or underscores.
    const char *name;
    Appearance appearance;
    // Puts the control in the scene; returns it and the part of it that the ring goes round.
    std::function<std::pair<QWidget *, QRect>(FocusScene &)> build;
};

// Builds a two-row list in which row 0 is selected in both variants. The flag only moves the
// current row, the one that gets the ring: true puts it on the selected row 0, false on the
// unselected row 1.
std::pair<QWidget *, QRect> sidebar(FocusScene &scene, bool currentRowSelected)
{
    auto provider = std::make_shared<PaletteAppearanceProvider>();
    // The delegate takes its colours through this provider, so it is pinned to the appearance of
    // the scene's palette instead of the desktop's.
    provider->setOverride(PaletteAppearanceProvider::appearanceOf(scene.window.palette()));
    auto *model = new SidebarListModel(&scene.window);
    model->setRows(
        {{SidebarItem(LumoraResources::house(), "Home", std::nullopt, SidebarItem::ItemType::navigation)},
         {SidebarItem(LumoraResources::finder(), "Activities", std::nullopt, SidebarItem::ItemType::navigation)}});
    auto *view = new ClickableOutlineView(&scene.window);
    view->setModel(model);
    view->setItemDelegate(new SidebarTableCellView(provider, view));
    // As the sidebars show it: on the window's base colour.
    view->setBackgroundRole(QPalette::Base);
    view->viewport()->setBackgroundRole(QPalette::Base);
    scene.window.layout()->addWidget(view);
    view->selectionModel()->select(model->index(0, 0), QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current row without touching the selection made just above. With a
    // selecting flag the false variant would select row 1 as well and no longer test an unselected
    // row.
    view->selectionModel()->setCurrentIndex(model->index(currentRowSelected ? 0 : 1, 0), QItemSelectionModel::NoUpdate);
    scene.window.show();
    // visualRect answers in viewport coordinates; adding the viewport's position turns it into the
    // coordinates of the view that is returned beside it. It is asked after show(), when the
    // layout has given the view its size.
    const QRect row = view->visualRect(view->currentIndex()).translated(view->viewport()->pos());
    return {view, row};
}

class FocusRingShowsTest : public ::testing::TestWithParam<FocusCase> {};

} // namespace

// Each kind of control the application draws itself shows a ring when the keyboard brings the
// focus: round enough of it to be seen, at 3:1 against what it sits on.
TEST_P(FocusRingShowsTest, TheKeyboardFocusDrawsARingThatStandsOut)
{
    const FocusCase &param = GetParam();
    FocusScene scene(param.appearance);
    auto [control, around] = param.build(scene);
    const LumoraTest::FocusPictures pictures = LumoraTest::focusPictures(scene.window, *scene.before, *control);
    // A null picture means the focus never arrived. The test stops here, because a pixel count
    // would then say nothing about the ring.
    ASSERT_FALSE(pictures.focused.isNull()) << "the Tab key did not reach the control";
    // Width plus height is half the outline of the rectangle. For a control of 100 x 30 a closed
    // ring one pixel thick has about 260 pixels and 130 are required, which leaves room for
    // rounded corners and blended edges.
    EXPECT_GE(LumoraTest::focusRingPixels(pictures), around.width() + around.height());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, FocusRingShowsTest, ::testing::ValuesIn([] {
        // Six controls in two appearances make twelve cases. Only names and closures are stored
        // here; the widgets are made when a test calls build.
        std::vector<FocusCase> cases;
        for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
            const bool dark = appearance == Appearance::dark;
            cases.push_back({dark ? "ProminentButtonDark" : "ProminentButtonLight", appearance, [](FocusScene &scene) {
                                 auto *button =
                                     new BorderedProminentButton(QStringLiteral("Fix errors"), &scene.window);
                                 scene.window.layout()->addWidget(button);
                                 scene.window.show();
                                 // Read after show(), so that it is the size the layout gave the
                                 // button and not the default size of a new widget.
                                 return std::pair<QWidget *, QRect>{button, button->rect()};
                             }});
            cases.push_back({dark ? "LinkCardDark" : "LinkCardLight", appearance, [](FocusScene &scene) {
                                 auto *link =
                                     new ExternalLinkButton(SystemSymbols::image(SystemSymbols::chevronForward),
                                                            QStringLiteral("Files"), {}, &scene.window);
                                 scene.window.layout()->addWidget(link);
                                 scene.window.show();
                                 return std::pair<QWidget *, QRect>{link, link->rect()};
                             }});
            cases.push_back(
                {dark ? "BorderlessButtonDark" : "BorderlessButtonLight", appearance, [](FocusScene &scene) {
                     auto *button = new BorderlessButton(QStringLiteral("Advanced settings"), &scene.window);
                     scene.window.layout()->addWidget(button);
                     scene.window.show();
                     return std::pair<QWidget *, QRect>{button, button->rect()};
                 }});
            cases.push_back({dark ? "FlatButtonDark" : "FlatButtonLight", appearance, [](FocusScene &scene) {
                                 // Drawn by the application's style, as in the application.
                                 auto *style = new ApplicationStyle(nullptr);
                                 // QWidget::setStyle does not take ownership, so the window is
                                 // made the owner of the style.
                                 style->setParent(&scene.window);
                                 auto *button = new QPushButton(QStringLiteral("/home/me/Lumora"), &scene.window);
                                 button->setStyle(style);
                                 button->setFlat(true);
                                 scene.window.layout()->addWidget(button);
                                 scene.window.show();
                                 return std::pair<QWidget *, QRect>{button, button->rect()};
                             }});
            cases.push_back({dark ? "SidebarRowDark" : "SidebarRowLight", appearance,
                             [](FocusScene &scene) { return sidebar(scene, false); }});
            cases.push_back({dark ? "SelectedSidebarRowDark" : "SelectedSidebarRowLight", appearance,
                             [](FocusScene &scene) { return sidebar(scene, true); }});
        }
        return cases;
    }()),
    [](const testing::TestParamInfo<FocusCase> &param) { return std::string(param.param.name); });
