/*
 * Checks where a sidebar row puts its icon, label and badge, and in which colours
 * SidebarTableCellView paints them. The layout tests call SidebarCellLayout::compute() directly,
 * while the painting tests send a one-row SidebarListModel through CellPainter and examine the
 * pixels of the resulting image. The image starts out transparent, so a non-zero alpha means that
 * the cell drew there. The appearance is fixed to light, which lets painted colours be compared
 * with tokens resolved for light.
 */
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarCellLayout.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarListModel.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarTableCellView.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>

#include <gmock/gmock.h>

using namespace Lumora;

namespace {

// Positions in the tests follow from this size; with a badge 8 pixels wide and high, its left edge
// is 200 - 4 - 8 = 188 and its top is (28 - 8) / 2 = 10.
constexpr QRect kRow(0, 0, 200, 28);

// Paints one row of `model` the way a view would, onto a transparent image of the row's size.
class CellPainter {
public:
    // m_cell is constructed from m_appearance, so m_appearance has to stay declared first: members
    // are initialised in the order of declaration.
    CellPainter() : m_appearance(std::make_shared<PaletteAppearanceProvider>()), m_cell(m_appearance)
    {
        m_appearance->setOverride(Appearance::light);
    }

    QImage paint(const SidebarListModel &model, int row, QStyle::State state)
    {
        QImage image(kRow.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        m_cell.paint(&painter, option(state), model.index(row, 0));
        return image;
    }

    // Fills in by hand what a view would supply. State_Enabled is always set, so a disabled look
    // can only come from the row's own data in the model.
    static QStyleOptionViewItem option(QStyle::State state)
    {
        QStyleOptionViewItem option;
        option.rect = kRow;
        option.state = state | QStyle::State_Enabled;
        option.palette = QApplication::palette();
        option.font = QApplication::font();
        option.fontMetrics = QFontMetrics(option.font);
        return option;
    }

    const SidebarTableCellView &cell() const { return m_cell; }

private:
    std::shared_ptr<PaletteAppearanceProvider> m_appearance;
    SidebarTableCellView m_cell;
};

QColor sidebarAccent()
{
    return asNSColor(ColorToken::accentPrimary).resolved(Appearance::light);
}

SidebarRow badgedRow(const QString &title)
{
    return {SidebarItem(LumoraResources::house(), title, std::nullopt, SidebarItem::ItemType::navigation), true, true};
}

} // namespace

TEST(SidebarCellLayoutTest, TheBadgeSitsFourPixelsFromTheRightEdgeVerticallyCentred)
{
    const SidebarCellLayout layout = SidebarCellLayout::compute(kRow, true);
    EXPECT_EQ(layout.badge, QRect(188, 10, 8, 8));
    EXPECT_EQ(layout.icon.size(), QSize(20, 20));
    // QRect::center() rounds down: the row spans y 0 to 27 and has its centre at 13, as does a
    // 20-pixel icon spanning 4 to 23.
    EXPECT_EQ(layout.icon.center().y(), kRow.center().y());
}

TEST(SidebarCellLayoutTest, TheLabelEndsEightPixelsBeforeTheBadgeHoweverOftenTheRowIsLaidOut)
{
    const SidebarCellLayout plain = SidebarCellLayout::compute(kRow, false);
    EXPECT_TRUE(plain.badge.isEmpty());
    // Uses x + width because QRect::right() is one less than the real edge.
    EXPECT_EQ(plain.label.x() + plain.label.width(), 200 - SidebarCellLayout::trailingMargin);

    const SidebarCellLayout first = SidebarCellLayout::compute(kRow, true);
    EXPECT_EQ(first.label.x(), plain.label.x());
    // The badge starts at 188 and the gap is 8, so the label has to end at 180.
    EXPECT_EQ(first.label.width(), 188 - 8 - first.label.x());
    // Repeats the layout to show that the badge's space is taken off once and does not add up from
    // pass to pass.
    for (int pass = 0; pass < 5; ++pass)
        EXPECT_EQ(SidebarCellLayout::compute(kRow, true).label, first.label) << "pass " << pass;

    // A row too narrow for any text gets an empty label, never a negative one.
    EXPECT_EQ(SidebarCellLayout::compute(QRect(0, 0, 30, 28), true).label.width(), 0);
    // The row's own position carries over.
    EXPECT_EQ(SidebarCellLayout::compute(kRow.translated(0, 56), true).badge, QRect(188, 66, 8, 8));
}

TEST(SidebarTableCellViewTest, TheBadgeIsWhiteOnlyOnARowSelectedInTheActiveWindow)
{
    SidebarListModel model;
    model.setRows({badgedRow("Home")});
    CellPainter painter;
    const struct {
        QStyle::State state;
        QColor expected;
    } cases[] = {
        {QStyle::State_Selected | QStyle::State_Active, Qt::white},
        {QStyle::State_Selected, sidebarAccent()},
        {QStyle::State_Active, sidebarAccent()},
        {QStyle::State_None, sidebarAccent()},
    };
    // Selected and active are tried in all four combinations; either one alone must keep the
    // accent colour.
    for (const auto &row : cases) {
        SCOPED_TRACE(int(row.state));
        const QImage image = painter.paint(model, 0, row.state);
        // The badge covers x 188 to 195 and y 10 to 17, so (192, 14) lies in its middle, away from
        // blended edge pixels. The painted pixel and badgeColor() are both checked, so the two
        // cannot drift apart.
        EXPECT_EQ(QColor(image.pixel(192, 14)), row.expected);
        EXPECT_EQ(painter.cell().badgeColor(CellPainter::option(row.state)), row.expected);
    }
}

TEST(SidebarTableCellViewTest, WithoutBadgeNothingIsDrawnWhereTheBadgeWouldBe)
{
    SidebarListModel model;
    SidebarRow row = badgedRow("Home");
    row.showsBadge = false;
    model.setRows({row});
    const QImage image = CellPainter().paint(model, 0, QStyle::State_None);
    // Alpha 0 means the pixel was never touched, so an unselected row paints no background there
    // either.
    EXPECT_EQ(qAlpha(image.pixel(192, 14)), 0);
}

TEST(SidebarTableCellViewTest, ALongTitleIsElidedBeforeTheBadge)
{
    SidebarListModel model;
    // Eighty wide letters cannot fit into a label that ends at x = 180, so the text has to be cut.
    model.setRows({badgedRow(QString(80, QLatin1Char('W')))});
    const QImage image = CellPainter().paint(model, 0, QStyle::State_None);
    const SidebarCellLayout layout = SidebarCellLayout::compute(kRow, true);
    int inked = 0;
    // Scans the gap between label and badge, x 180 to 187, over the full height for any trace of
    // text.
    for (int x = layout.label.x() + layout.label.width(); x < layout.badge.x(); ++x)
        for (int y = 0; y < kRow.height(); ++y)
            inked += qAlpha(image.pixel(x, y)) > 0;
    EXPECT_EQ(inked, 0);
    // Guards the check above: if no text were painted at all, the gap would be empty too.
    int labelInk = 0;
    for (int x = layout.label.x(); x < layout.label.x() + layout.label.width(); ++x)
        for (int y = 0; y < kRow.height(); ++y)
            labelInk += qAlpha(image.pixel(x, y)) > 0;
    EXPECT_GT(labelInk, 0);
}

TEST(SidebarTableCellViewTest, ADisabledRowDrawsIconAndTextInTheDisabledColourAndEnablingRestoresThem)
{
    const QColor disabled = asNSColor(ColorToken::actionDisabledDimQuaternary).resolved(Appearance::light);
    // The Inactive group is the right one because the cells are painted with State_None, without
    // State_Active.
    const QColor normal = QApplication::palette().color(QPalette::Inactive, QPalette::Text);
    SidebarListModel model;
    SidebarRow row = badgedRow("Home");
    // The badge has a colour of its own and would break the rule that opaque pixels share one
    // colour.
    row.showsBadge = false;
    CellPainter painter;
    // One painter and one model serve all three rounds, so a colour left over from the previous
    // state would show up in either direction.
    for (const bool enabled : {false, true, false}) {
        SCOPED_TRACE(enabled);
        row.enabled = enabled;
        model.setRows({row});
        const QImage image = painter.paint(model, 0, QStyle::State_None);
        const QColor expected = enabled ? normal : disabled;
        EXPECT_EQ(painter.cell().foregroundColor(CellPainter::option(QStyle::State_None), enabled), expected);
        // Every fully covered pixel of the icon and of the text is in the row's colour.
        int opaque = 0;
        for (int x = 0; x < kRow.width(); ++x)
            for (int y = 0; y < kRow.height(); ++y) {
                const QRgb pixel = image.pixel(x, y);
                // Antialiased edges are only partly covered and their stored colour may be off by
                // rounding, so they are left out.
                if (qAlpha(pixel) == 255) {
                    ++opaque;
                    EXPECT_EQ(QColor(pixel).rgb(), expected.rgb()) << x << "," << y;
                }
            }
        // Without at least one opaque pixel the colour comparison would never have run.
        EXPECT_GT(opaque, 0);
    }
}

TEST(SidebarTableCellViewTest, RowsAreTwentyEightPixelsHigh)
{
    SidebarListModel model;
    model.setRows({badgedRow("Home")});
    CellPainter painter;
    EXPECT_EQ(painter.cell().sizeHint(CellPainter::option(QStyle::State_None), model.index(0, 0)).height(), 28);
}
