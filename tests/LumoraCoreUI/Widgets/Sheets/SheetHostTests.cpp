/*
 * Opens dialogs as sheets over a window and follows them until they are deleted. SheetHost
 * configures a dialog for the widget that asks, presents it over that widget's window and keeps
 * its size within the window. SheetSlot sits on top and holds one sheet under an id: the same id
 * keeps it, another replaces it, none closes it. The tests drain events after each step because
 * layout, closing and deletion finish there, and use QPointer to see whether a sheet is gone.
 */
#include "LumoraCoreUI/Widgets/Sheets/SheetHost.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetSlot.h"
#include "support/TestSupport.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// A window with a page inside, as the application's windows hold their pages.
struct HostWindow {
    // The page is a child of the window and not the window itself, so the tests can tell the
    // widget that asks from the window the sheet belongs to.
    HostWindow()
    {
        window.resize(500, 400);
        auto *column = new QVBoxLayout(&window);
        page = new QWidget(&window);
        column->addWidget(page);
        window.show();
    }
    QWidget window;
    QWidget *page;
};

QDialog *makeSheet(QWidget *asking, const QString &name, SheetModality modality = SheetModality::window)
{
    // Made without a parent; SheetHost finds the window from the widget that asks.
    auto *sheet = new QDialog;
    sheet->setObjectName(name);
    SheetHost::configure(sheet, asking, modality);
    auto *column = new QVBoxLayout(sheet);
    column->addWidget(new QLabel(name, sheet));
    return sheet;
}

// Content that would like more room than any window gives, and can do with little.
class LargeContent : public QWidget {
public:
    // The hint of 3000 by 3000 exceeds the 500 by 400 window, while 40 by 30 leaves room to shrink
    // the content into it.
    static constexpr QSize kMinimum{40, 30};
    using QWidget::QWidget;
    QSize sizeHint() const override { return {3000, 3000}; }
    QSize minimumSizeHint() const override { return kMinimum; }
};

} // namespace

TEST(SheetHostTest, ASheetIsAModalWindowOverTheWindowOfWhoAskedWithoutMinimiseOrMaximise)
{
    struct ModalityCase {
        SheetModality modality;
        Qt::WindowModality expected;
    };
    for (const ModalityCase &modalityCase : {ModalityCase{SheetModality::window, Qt::WindowModal},
                                             ModalityCase{SheetModality::application, Qt::ApplicationModal}}) {
        SCOPED_TRACE(int(modalityCase.expected));
        HostWindow host;
        // The sheet deletes itself after closing, so a plain pointer would dangle at the last
        // check.
        QPointer<QDialog> sheet = makeSheet(host.page, QStringLiteral("sheet"), modalityCase.modality);
        SheetHost::present(sheet);
        TestSupport::drainEvents();

        EXPECT_EQ(sheet->parentWidget(), &host.window) << "transient for the window, not the page";
        EXPECT_TRUE(sheet->isWindow());
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_TRUE(sheet->isModal());
        EXPECT_EQ(sheet->windowModality(), modalityCase.expected);
        EXPECT_FALSE(sheet->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(sheet->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(sheet->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_LE(sheet->width(), host.window.width());
        EXPECT_LE(sheet->height(), host.window.height());

        // Escape is Cancel, and the closed sheet goes.
        int result = -1;
        QObject::connect(sheet, &QDialog::finished, [&](int code) { result = code; });
        QTest::keyClick(sheet, Qt::Key_Escape);
        TestSupport::drainEvents();
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_TRUE(sheet.isNull());
    }
}

TEST(SheetHostTest, ContentLargerThanTheWindowIsSizedWithinIt)
{
    HostWindow host;
    QDialog *sheet = makeSheet(host.page, QStringLiteral("large"));
    sheet->layout()->addWidget(new LargeContent(sheet));
    SheetHost::present(sheet);
    TestSupport::drainEvents();
    EXPECT_LE(sheet->width(), host.window.width());
    EXPECT_LE(sheet->height(), host.window.height());
    // Fitting into the window must not squeeze the content below its own minimum.
    EXPECT_GE(sheet->width(), LargeContent::kMinimum.width());
    sheet->reject();
    TestSupport::drainEvents();
}

TEST(SheetHostTest, ASheetTakesItsTextsHeightAtItsWidthAndFollowsItsContent)
{
    HostWindow host;
    QDialog *sheet = makeSheet(host.page, QStringLiteral("sheet"));
    // Held narrower than its hint, the text takes more lines than the hint counts.
    sheet->setFixedWidth(SheetHost::readingWidth);
    auto *text =
        new QLabel(QStringLiteral("A sentence long enough to be wrapped over several lines. ").repeated(8), sheet);
    text->setWordWrap(true);
    sheet->layout()->addWidget(text);
    auto *later = new QLabel(QStringLiteral("Shown later"), sheet);
    later->setMinimumHeight(80);
    later->hide();
    sheet->layout()->addWidget(later);
    SheetHost::present(sheet);
    TestSupport::drainEvents();
    const int opened = sheet->height();
    // heightForWidth() gives the height of the wrapped text at its real width; a smaller label
    // would cut off lines.
    EXPECT_GE(text->height(), text->heightForWidth(text->width()));

    later->show();
    TestSupport::drainEvents();
    // The open sheet has to grow by at least the 80 pixels of the new label, and not take them
    // from the text above.
    EXPECT_GE(sheet->height(), opened + later->minimumHeight());
    EXPECT_GE(text->height(), text->heightForWidth(text->width()));
    later->hide();
    TestSupport::drainEvents();
    // Hiding the label brings back exactly the first height, so the sheet shrinks as well as
    // grows.
    EXPECT_EQ(sheet->height(), opened);
    sheet->reject();
    TestSupport::drainEvents();
}

TEST(SheetHostTest, ASheetGoesQuietlyWithTheWidgetThatAskedForIt)
{
    HostWindow host;
    const QPointer<QDialog> sheet = makeSheet(host.page, QStringLiteral("sheet"));
    int finished = 0;
    QObject::connect(sheet, &QDialog::finished, [&] { ++finished; });
    SheetHost::present(sheet);
    // The sheet's parent is the window, which lives on. Deleting the page does not delete the
    // sheet through Qt's parent rule, so SheetHost has to tie the two together.
    host.page->deleteLater();
    TestSupport::drainEvents();
    EXPECT_TRUE(sheet.isNull());
    // finished() stays silent, so a handler does not run for a widget that is going away.
    EXPECT_EQ(finished, 0);
}

TEST(SheetSlotTest, AnIdKeepsOrReplacesTheSheetNoneClosesItAndItsOwnEndIsForgotten)
{
    HostWindow host;
    // The page owns the slot, and the slot ends with it.
    auto *slot = new SheetSlot(host.page);
    int made = 0;
    int finished = 0;
    auto present = [&](std::optional<QString> id) {
        // The first function makes a sheet when one is needed, the second is told when a sheet
        // ends by itself.
        slot->present(
            id,
            [&, id] {
                // `*id` is valid only with an id, so the slot must not call this function when it
                // gets none.
                ++made;
                return makeSheet(host.page, *id);
            },
            [&] { ++finished; });
        TestSupport::drainEvents();
    };

    // `made` is the running total of sheets made so far, not the number made in this step.
    struct Step {
        std::optional<QString> id;
        int made;
        const char *shown;
    };
    // The first "a" makes sheet 1 and the second keeps it; "b" makes sheet 2; no id closes it and
    // the total stays 2; "c" makes sheet 3.
    const std::vector<Step> steps{
        {QStringLiteral("a"), 1, "a"}, {QStringLiteral("a"), 1, "a"}, {QStringLiteral("b"), 2, "b"},
        {std::nullopt, 2, nullptr},    {QStringLiteral("c"), 3, "c"},
    };
    QList<QPointer<QDialog>> opened;
    int index = 0;
    for (const Step &step : steps) {
        SCOPED_TRACE(index++);
        present(step.id);
        EXPECT_EQ(made, step.made);
        if (step.shown) {
            ASSERT_NE(slot->sheet(), nullptr);
            EXPECT_EQ(slot->sheet()->objectName(), QString::fromLatin1(step.shown));
            EXPECT_EQ(slot->id(), QString::fromLatin1(step.shown));
            EXPECT_TRUE(slot->sheet()->isVisible());
            // The repeated "a" shows the same sheet, which is noted once. Entries of deleted
            // sheets turn null by themselves.
            if (!opened.contains(slot->sheet()))
                opened.append(slot->sheet());
        } else {
            EXPECT_EQ(slot->sheet(), nullptr);
        }
        // Only the sheet shown now is left: those replaced or closed are gone.
        for (const QPointer<QDialog> &sheet : opened)
            EXPECT_TRUE(sheet.isNull() || sheet == slot->sheet());
    }
    EXPECT_EQ(finished, 0) << "a sheet the slot closes does not clear the property";

    // The sheet ends by itself: the slot forgets it and the property is cleared once.
    slot->sheet()->reject();
    TestSupport::drainEvents();
    EXPECT_EQ(slot->sheet(), nullptr);
    EXPECT_TRUE(slot->id().isEmpty());
    EXPECT_EQ(finished, 1);
    // The same id again opens a new sheet.
    present(QStringLiteral("c"));
    // The total goes from 3 to 4. Had the slot still remembered "c", it would have taken the sheet
    // as already shown and made none.
    EXPECT_EQ(made, 4);
}

TEST(SheetSlotTest, TheSheetGoesWithItsOwnerThoughItsParentIsTheWindow)
{
    HostWindow host;
    auto *slot = new SheetSlot(host.page);
    int finished = 0;
    slot->present(
        QStringLiteral("a"), [&] { return makeSheet(host.page, QStringLiteral("a")); }, [&] { ++finished; });
    const QPointer<QDialog> sheet = slot->sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->parentWidget(), &host.window);

    // Deleting the page deletes the slot inside it. The window stays, so the sheet can go only
    // through its tie to the page or the slot.
    host.page->deleteLater();
    TestSupport::drainEvents();
    EXPECT_TRUE(sheet.isNull());
    EXPECT_EQ(finished, 0) << "nothing is written into a property whose owner is gone";
}
