/*
 * Checks form rows, labels, images and empty-state views by building each one alone, sizing it and
 * reading back its children, geometry or grabbed pixels. Optional parts are run through tables of
 * cases, and a part that is not given must have no child at all. Geometry is read after show() so
 * that layouts have been applied, while colours are compared with the token resolved for the same
 * appearance as the palette in use. The helpers for form style, foreground and image fitting are
 * called directly, and their effect is read from the returned value or the widget.
 */
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Content/ContentUnavailableView.h"
#include "LumoraCoreUI/Widgets/Forms/FormNavigationCell.h"
#include "LumoraCoreUI/Widgets/Forms/LabeledContent.h"
#include "LumoraCoreUI/Widgets/Images/AnonymousAvatarView.h"
#include "LumoraCoreUI/Widgets/Images/FileTypeView.h"
#include "LumoraCoreUI/Widgets/Labels/AssetLabel.h"
#include "LumoraCoreUI/Widgets/Labels/LabelContainerView.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "support/AppearancePalette.h"
#include "support/ScriptedPlatformFeatures.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// Fixes the background and text colours so that a grab does not depend on the machine's theme.
// setColor() without a group sets all groups, so disabled text looks like enabled text here; a
// test of the disabled look needs another palette.
QPalette formTestPalette(Appearance appearance)
{
    QPalette palette;
    const bool dark = appearance == Appearance::dark;
    palette.setColor(QPalette::Window, dark ? QColor(0x20, 0x20, 0x20) : QColor(0xf8, 0xf8, 0xf8));
    palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    // Copied from Window, so a view has the same background whichever of the two roles it fills
    // with.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    return palette;
}

} // namespace

TEST(FormNavigationCellTest, OnlyAGivenDescriptionShowsAndAClickAnywhereNavigatesOnce)
{
    struct NavigationCase {
        std::optional<QString> description;
    };
    // The description carries markup on purpose: if the label took it as rich text, the tags would
    // vanish from the screen.
    const std::vector<NavigationCase> cases{{std::nullopt}, {QStringLiteral("Where <b>logs</b> go")}};
    for (const NavigationCase &navigationCase : cases) {
        SCOPED_TRACE(navigationCase.description.value_or(QStringLiteral("none")).toStdString());
        QWidget form;
        int navigations = 0;
        auto *cell = new FormNavigationCell(
            QStringLiteral("Advanced *settings*"), navigationCase.description, [&navigations] { ++navigations; },
            &form);
        // The layout gives the cell its real width; without it the click position below would be
        // worked out from a default size.
        auto *layout = new QVBoxLayout(&form);
        layout->addWidget(cell);
        form.resize(400, 80);
        form.show();

        ASSERT_EQ(form.findChild<FormNavigationCell *>(QStringLiteral("FormNavigationCell")), cell);
        EXPECT_EQ(cell->titleLabel()->text(), QStringLiteral("Advanced *settings*"));
        EXPECT_EQ(cell->titleLabel()->textFormat(), Qt::PlainText);
        auto *description = cell->findChild<QLabel *>(QStringLiteral("description"));
        // No label may exist when there is no description. A hidden or empty one could still take
        // up a line.
        EXPECT_EQ(description != nullptr, navigationCase.description.has_value());
        if (description) {
            EXPECT_EQ(description->text(), *navigationCase.description);
            EXPECT_EQ(description->textFormat(), Qt::PlainText);
        }

        // The blank middle, between the texts and the chevron.
        const QPoint middle(cell->width() * 2 / 3, cell->height() / 2);
        // Two thirds across: a cell 360 wide is clicked at x 240.
        QTest::mouseClick(cell, Qt::LeftButton, {}, middle);
        EXPECT_EQ(navigations, 1);
        // Over a text, the click still reaches the row.
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->titleLabel()->geometry().center());
        // The counter runs on from the first click, so 2 means that the second click navigated
        // exactly once.
        EXPECT_EQ(navigations, 2);
    }
}

TEST(LabeledContentTest, TheTitleLeadsAndTheContentEndsAtTheTrailingEdge)
{
    QWidget form;
    // Created without a parent; the row adopts it, as checked below, and so it is deleted along
    // with the form.
    auto *content = new QPushButton(QStringLiteral("Change"));
    auto *row = new LabeledContent(QStringLiteral("labelVersion"), content, &form);
    row->setGeometry(0, 0, 400, 40);
    form.resize(400, 40);
    form.show();
    EXPECT_EQ(row->titleLabel()->text(), QStringLiteral("labelVersion"));
    EXPECT_EQ(row->titleLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(content->parentWidget(), row);
    // QRect::right() is the last column inside the rectangle, so an edge flush with a row 400 wide
    // is 399.
    EXPECT_EQ(content->geometry().right(), row->width() - 1);
    EXPECT_LT(row->titleLabel()->geometry().left(), content->geometry().left());
    // Guards against the title running under the content when the two compete for the width.
    EXPECT_LE(row->titleLabel()->geometry().right(), content->geometry().left());
}

// A label container (and so a toggle) and a form cell put their second line at one gap under
// their title, however tall they are made, each in its own secondary font: the container's in
// subheadline, the navigation cell's in callout.
TEST(LabelContainerViewTest, OneGapAcrossTheContainersAndEachItsSecondaryFont)
{
    // Neither view has a parent, so each is a window of its own and takes the size given to it
    // below.
    LabelContainerView container(QStringLiteral("Title"), QStringLiteral("Description"), nullptr);
    FormNavigationCell cell(QStringLiteral("Title"), QStringLiteral("Description"), nullptr, nullptr);
    // Held as plain QWidget pointers: the two classes are compared through the object names their
    // labels share.
    const std::pair<QWidget *, QFont> views[] = {{&container, Font::Tokens::subheadline()},
                                                 {&cell, Font::Tokens::callout()}};
    for (const auto &[view, font] : views) {
        // Taller than they need, as a toggle's row makes them: the texts still keep together.
        view->resize(300, view->sizeHint().height() + 40);
        view->show();
        const auto *title = view->findChild<QLabel *>(QStringLiteral("title"));
        const auto *description = view->findChild<QLabel *>(QStringLiteral("description"));
        // Stops the test here, since the lines below dereference both labels.
        ASSERT_TRUE(title && description);
        // Measured from the title's bottom edge, so extra height given to the title label itself
        // would not hide a gap; it would push the description down and still be counted as title.
        EXPECT_EQ(description->y() - (title->y() + title->height()), AppPadding::titleToSubtitle);
        EXPECT_EQ(description->font(), font);
    }
}

TEST(LabelContainerViewTest, BothTextsShowTheDescriptionDrawnInTheSecondaryColour)
{
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(int(appearance));
        QWidget host;
        host.setPalette(LumoraTest::fusionPalette(appearance));
        // A child widget does not paint its window's background by default, but here the host is
        // what is grabbed, so its own fill is the colour the ink is set against.
        host.setAutoFillBackground(true);
        auto *view = new LabelContainerView(QStringLiteral("Title"), QStringLiteral("Description"), &host);
        EXPECT_EQ(view->objectName(), QStringLiteral("LabelContainerView"));
        EXPECT_EQ(view->titleLabel()->text(), QStringLiteral("Title"));
        host.resize(view->sizeHint());
        // The view is at the host's origin and no layout moves it, so a label rectangle in the
        // view's coordinates also fits the picture of the host.
        view->resize(view->sizeHint());
        const QImage drawn = host.grab().toImage();
        const QColor background = host.palette().color(QPalette::Window);
        const QColor ink = LumoraTest::strongestInk(drawn, view->descriptionLabel()->geometry(), background);
        // The tolerance of 16 is for thin strokes: antialiasing blends them with the background,
        // so even the strongest pixel may fall short of the full colour.
        EXPECT_TRUE(LumoraTest::sameColor(ink, asColor(ColorToken::textSecondary).resolved(appearance), 16))
            << qPrintable(ink.name());
    }
    // Never optional: an empty description is still laid out.
    LabelContainerView empty(QStringLiteral("Title"), QString(), nullptr);
    ASSERT_NE(empty.descriptionLabel(), nullptr);
    // isHidden() is used because the view is never shown: isVisible() would be false whatever the
    // view did with its label.
    EXPECT_FALSE(empty.descriptionLabel()->isHidden());
}

TEST(ContentUnavailableViewTest, SubtitleAndActionShowOnlyWhenGivenAndTheActionRunsOncePerClick)
{
    struct EmptyStateCase {
        bool subtitle;
        bool action;
    };
    // All four combinations, so that neither part depends on the other being there.
    for (const EmptyStateCase &emptyCase :
         std::vector<EmptyStateCase>{{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(testing::Message() << "subtitle " << emptyCase.subtitle << " action " << emptyCase.action);
        int runs = 0;
        std::optional<ContentUnavailableView::Action> action;
        // The closure counts into a variable declared fresh for each case, so clicks do not add up
        // across cases.
        if (emptyCase.action)
            action = ContentUnavailableView::Action{QStringLiteral("Refresh"), [&runs] { ++runs; }};
        ContentUnavailableView view(
            LumoraResources::mountainsTreesSun().swiftUIImage(), 120, QStringLiteral("No activity"),
            emptyCase.subtitle ? std::optional<QString>(QStringLiteral("First line\nSecond <i>line</i>"))
                               : std::nullopt,
            action, nullptr);
        view.resize(400, 400);
        view.show();
        EXPECT_EQ(view.titleLabel()->text(), QStringLiteral("No activity"));
        // Searched by name, so the check does not rely on what subtitleLabel() gives when there is
        // no subtitle.
        EXPECT_EQ(view.findChild<QLabel *>(QStringLiteral("subtitle")) != nullptr, emptyCase.subtitle);
        if (emptyCase.subtitle) {
            EXPECT_EQ(view.subtitleLabel()->textFormat(), Qt::PlainText);
            // Lines break only where the text has a newline, so the subtitle here takes two lines
            // whatever the width.
            EXPECT_FALSE(view.subtitleLabel()->wordWrap());
        }
        auto *button = view.findChild<QPushButton *>(QStringLiteral("action"));
        // Fatal on a mismatch, so the click below is made only in the cases that asked for an
        // action.
        ASSERT_EQ(button != nullptr, emptyCase.action);
        if (button) {
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(runs, 1);
            // No progress state: the button stays as it was.
            EXPECT_TRUE(button->isEnabled());
        }
    }
}

TEST(ContentUnavailableViewTest, TheIllustrationTakesTheOfferedWidthUpToItsMaximum)
{
    // One width leaves more than the maximum of 120, the other less, so both sides of the limit
    // are covered.
    for (const int viewWidth : {600, 100}) {
        SCOPED_TRACE(viewWidth);
        ContentUnavailableView view(LumoraResources::mountainsTreesSun().swiftUIImage(), 120, QStringLiteral("Nothing"),
                                    std::nullopt, std::nullopt, nullptr);
        view.resize(viewWidth, 500);
        view.show();
        QWidget *image = view.imageView();
        // The padding is taken off both sides: the image widget fills what is left, even where the
        // picture inside is drawn narrower.
        const int offered = view.width() - 2 * ContentUnavailableView::kPadding;
        EXPECT_EQ(image->width(), offered);
        // Drawn no wider than the maximum, nor than what is offered.
        EXPECT_EQ(image->sizeHint().width(), 120);
        // The height follows the width drawn, so the aspect ratio is kept.
        EXPECT_EQ(image->heightForWidth(1000), image->heightForWidth(120));
        // Below the maximum the height shrinks with the width. At 30 the picture is a quarter as
        // wide as at 120, so it must be lower too.
        EXPECT_LT(image->heightForWidth(30), image->heightForWidth(120));
    }
}

TEST(AnonymousAvatarViewTest, TheGlyphIs16PointsInsideA24PointRing)
{
    AnonymousAvatarView avatar(nullptr);
    EXPECT_EQ(avatar.objectName(), QStringLiteral("AnonymousAvatarView"));
    EXPECT_EQ(avatar.sizeHint(), QSize(24, 24));
    // The glyph is centred: (24 - 16) / 2 leaves 4 on each side.
    EXPECT_EQ(avatar.imageRect(), QRect(4, 4, 16, 16));
    // The picture says nothing about who is shown, so it carries no name for a screen reader.
    EXPECT_TRUE(avatar.accessibleName().isEmpty());
    avatar.resize(avatar.sizeHint());
    EXPECT_FALSE(avatar.grab().isNull());
}

TEST(FileTypeViewTest, TheIconIsDrawnInItsTypesColourInEachAppearance)
{
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(int(appearance));
        FileTypeView view(FileTypeRepresentation::pdf(), nullptr);
        view.setPalette(formTestPalette(appearance));
        view.resize(32, 32);
        const QImage drawn = view.grab().toImage();
        // The whole picture is searched, as the view holds nothing but the icon. The background
        // must come from the same palette as the view's, or the background itself would count as
        // ink.
        const QColor ink =
            LumoraTest::strongestInk(drawn, drawn.rect(), formTestPalette(appearance).color(QPalette::Window));
        // Resolved for each appearance, since one type may have different colours in light and
        // dark.
        const QColor expected = FileTypeRepresentation::pdf().color().swiftUIColor().resolved(appearance);
        EXPECT_TRUE(LumoraTest::sameColor(ink, expected)) << qPrintable(ink.name());
    }
}

TEST(ViewExtensionsTest, ResizableAtFitsTheImageCentredInItsFrame)
{
    // The scale is the smaller of 20 / 64 and 10 / 64, so the image becomes 10 by 10, and the 10
    // left over in width puts 5 on each side.
    EXPECT_EQ(resizableAt(QSizeF(64, 64), QRectF(0, 0, 20, 10)), QRectF(5, 0, 10, 10));
    // The height already fits, so the scale is 1 and only the width has room to share: (20 - 10) /
    // 2 = 5.
    EXPECT_EQ(resizableAt(QSizeF(10, 20), QRectF(0, 0, 20, 20)), QRectF(5, 0, 10, 20));
    // An exact fit keeps the frame's own origin; a result measured from 0, 0 would fail here.
    EXPECT_EQ(resizableAt(QSizeF(16, 16), QRectF(2, 2, 16, 16)), QRectF(2, 2, 16, 16));
}

// A text coloured from a token keeps the palette's disabled text: a disabled control looks it.
TEST(ViewExtensionsTest, AForegroundLeavesTheDisabledLookToThePalette)
{
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        QPushButton button(QStringLiteral("Retry"));
        button.setPalette(fusionPalette(appearance));
        setForeground(&button, ColorToken::actionPrimary);
        const QPalette palette = button.palette();
        // Active and Inactive are both checked, so the text keeps its colour when the window loses
        // focus.
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::ButtonText),
                  asColor(ColorToken::actionPrimary).resolved(appearance));
        EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::ButtonText),
                  asColor(ColorToken::actionPrimary).resolved(appearance));
        // Compared with a fresh palette, since the button's own has been changed by then.
        EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::ButtonText),
                  fusionPalette(appearance).color(QPalette::Disabled, QPalette::ButtonText));
    }
}

TEST(ViewExtensionsTest, GroupedFormStyleWhereTheSystemHasItElsePaddedBy24)
{
    struct FormCase {
        std::shared_ptr<const PlatformFeatures> features;
        bool grouped;
        int margin;
    };
    // The feature object makes the choice, so both outcomes can be tested on one system. The
    // margin is the grouped inset in the first case and 24 in the second.
    const std::vector<FormCase> cases{{std::make_shared<SystemPlatformFeatures>(), true, kGroupedFormInset},
                                      {std::make_shared<ScriptedPlatformFeatures>(false, 0), false, 24}};
    for (const FormCase &formCase : cases) {
        SCOPED_TRACE(formCase.grouped);
        QWidget form;
        // Installed before the call, because the margins are checked on this layout.
        auto *layout = new QVBoxLayout(&form);
        // The same widget comes back, so the call can be used inside a larger expression.
        EXPECT_EQ(groupedFormatStyle(&form, *formCase.features), &form);
        EXPECT_EQ(hasGroupedFormStyle(&form), formCase.grouped);
        EXPECT_EQ(layout->contentsMargins(),
                  QMargins(formCase.margin, formCase.margin, formCase.margin, formCase.margin));
    }
}

TEST(ViewExtensionsTest, SizeBasedScrollBounceLeavesTheScrollAreaAsItWas)
{
    // Scroll areas here never bounce: the modifier hands the same area back, with no policy or
    // property of its own changed.
    QScrollArea area;
    // The two policies differ from each other and from Qt's default of showing bars as needed, so
    // a reset of either would be noticed.
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Taken before the call and compared afterwards, so a marker property left on the area would
    // also fail the test.
    const QList<QByteArray> propertiesBefore = area.dynamicPropertyNames();
    EXPECT_EQ(scrollBounceBehaviorBasedOnSize(&area), &area);
    EXPECT_EQ(area.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(area.dynamicPropertyNames(), propertiesBefore);
}

TEST(AssetLabelTest, ShowsItsTitleBesideItsAssetsIcon)
{
    AssetLabel label(QStringLiteral("Storage"), LumoraResources::volumeStrokeDots(), nullptr);
    EXPECT_EQ(label.title(), QStringLiteral("Storage"));
    EXPECT_EQ(label.resource(), LumoraResources::volumeStrokeDots());
    EXPECT_EQ(label.accessibleName(), QStringLiteral("Storage"));
    label.setPalette(formTestPalette(Appearance::light));
    label.setAutoFillBackground(true);
    label.resize(label.sizeHint());
    // Stops the test if there is no room for icon and gap, since the width of the title's
    // rectangle below would be negative.
    ASSERT_GE(label.width(), AssetLabel::kIconSide + AssetLabel::kSpacing);
    const QImage drawn = label.grab().toImage();
    const QColor background = label.palette().color(QPalette::Window);
    // Something is drawn in the icon's place and, beyond the gap, the title.
    const QRect icon(0, 0, AssetLabel::kIconSide, drawn.height());
    // Starts after the gap, so an icon that spills over a little is not mistaken for the title.
    const QRect title(AssetLabel::kIconSide + AssetLabel::kSpacing, 0,
                      drawn.width() - AssetLabel::kIconSide - AssetLabel::kSpacing, drawn.height());
    // Any ink at all is enough: this checks that something is drawn in each place, not its colour.
    EXPECT_NE(LumoraTest::strongestInk(drawn, icon, background), background);
    EXPECT_NE(LumoraTest::strongestInk(drawn, title, background), background);
}

TEST(ContentUnavailableViewTest, ATitleOfSeveralWordsIsShownWhole)
{
    ContentUnavailableView view(LumoraResources::mountainsTreesSun().swiftUIImage(), 100,
                                QStringLiteral("The volume is not accessible"), QStringLiteral("Check the disk"),
                                std::nullopt, nullptr);
    // Much wider than the title needs, so a title that still wraps or is cut has been limited by
    // the view and not by the window.
    view.resize(720, 460);
    view.show();
    QLabel *title = view.titleLabel();
    // On one line where there is room, and never shorter than its lines need.
    EXPECT_GE(title->width(), title->fontMetrics().horizontalAdvance(title->text()));
    // Asks the label how high its text is at the width it really got, which also holds if the
    // title wraps.
    EXPECT_GE(title->height(), title->heightForWidth(title->width()));
    // The mask drops the vertical flags, so only the horizontal alignment is compared.
    EXPECT_EQ(title->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}
