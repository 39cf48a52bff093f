/*
 * Checks that a layout of row widgets follows a keyed list while each kept row keeps the widget it
 * had. A small page places the rows between a header and a stretch and counts the widgets made and
 * updated. Tests fill it, publish a second list and compare widget pointers, focus and those
 * counts. Removed widgets go through deferred deletion, so that has to be delivered before a test
 * checks that they are gone.
 */
#include "LumoraCoreUI/Widgets/Lists/KeyedRowWidgets.h"
#include "Widgets/Lists/KeyedModelCases.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <gmock/gmock.h>

using namespace Lumora;
using namespace KeyedModelTesting;

namespace {

// A page of rows, each a button showing its title, in a scroll area with a closing stretch; it
// counts the widgets made and updated.
struct RowsPage {
    RowsPage()
    {
        auto *content = new QWidget;
        layout = new QVBoxLayout(content);
        // Takes layout position 0, so the position of a row in the layout differs from its
        // position in the list.
        layout->addWidget(new QPushButton(QStringLiteral("header"), content));
        // The three functions give a row's key, make the widget for a new row, and bring a kept
        // widget up to date.
        rows = std::make_unique<KeyedRowWidgets<ListRow, QString, QPushButton>>(
            layout, [](const ListRow &row) { return row.id; },
            [this](const ListRow &row) {
                ++made;
                auto *button = new QPushButton(row.title);
                // Named after the id and not the title, so a test can find the same button after
                // its text has changed.
                button->setObjectName(QStringLiteral("row_") + row.id);
                return button;
            },
            [this](QPushButton &button, const ListRow &row) {
                updated.append(button.objectName());
                button.setText(row.title);
            });
        // Added after the rows object is set up but before it has rows, so later rows must be
        // inserted ahead of the stretch and not appended.
        layout->addStretch(1);
        area.setWidget(content);
        area.setWidgetResizable(true);
    }

    // The texts of the layout's items in order: the header, the rows, then "stretch".
    QStringList shown() const
    {
        // The stretch is a layout item without a widget, so the cast gives null and the item is
        // written as "stretch".
        QStringList texts;
        for (int index = 0; index < layout->count(); ++index) {
            const auto *button = qobject_cast<QPushButton *>(layout->itemAt(index)->widget());
            texts.append(button ? button->text() : QStringLiteral("stretch"));
        }
        return texts;
    }

    // Owns the content widget and its layout. Members are destroyed in reverse order, so the rows
    // object goes while that layout still exists.
    QScrollArea area;
    QVBoxLayout *layout = nullptr;
    std::unique_ptr<KeyedRowWidgets<ListRow, QString, QPushButton>> rows;
    int made = 0;
    QStringList updated;
};

// Deferred deletions wait for an event loop that a test does not run, so they are sent explicitly.
void dropDeletedWidgets()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class KeyedRowWidgetsCaseTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(KeyedRowWidgetsCaseTest, KeepsEachKeptRowsWidgetAndFollowsTheOrder)
{
    const ModelCase &modelCase = GetParam();
    RowsPage page;
    page.rows->setRows(rowsOf(modelCase.before));
    // The k-th widget of an id, by id, before the publication.
    QHash<QString, QList<QPointer<QPushButton>>> before;
    // The guarded pointers become null when their widget is deleted, which is how the removed ones
    // are counted later.
    for (int index = 0; index < page.rows->count(); ++index)
        before[page.rows->rows().at(index).id].append(page.rows->widgetAt(index));
    // Forgets the widgets of the first fill, so the count covers the second list alone.
    page.made = 0;

    page.rows->setRows(rowsOf(modelCase.after));
    dropDeletedWidgets();

    EXPECT_EQ(page.shown(), QStringList{"header"} + titlesOf(modelCase.after) + QStringList{"stretch"});
    QHash<QString, int> seen;
    int kept = 0;
    for (int index = 0; index < page.rows->count(); ++index) {
        const QString id = page.rows->rows().at(index).id;
        // Counts from 0 within each id, so for "aab" to "Aba" the first "a" must keep the first
        // widget and the second "a" the second.
        const int occurrence = seen[id]++;
        if (occurrence < before.value(id).size()) {
            EXPECT_EQ(page.rows->widgetAt(index), before.value(id).at(occurrence)) << id.toStdString();
            ++kept;
        }
    }
    // Every row without an earlier widget needs a new one: "Everything" keeps 5 of its 7 rows and
    // makes 2, for "x" and "y".
    EXPECT_EQ(page.made, page.rows->count() - kept);
    int gone = 0;
    for (const auto &widgets : std::as_const(before))
        gone += static_cast<int>(std::count(widgets.begin(), widgets.end(), nullptr));
    // The reverse count: of the 7 widgets before, the 2 for "c" and "f" must have been deleted.
    EXPECT_EQ(gone, static_cast<int>(modelCase.before.size()) - kept);
    // A capital letter marks a changed row, so "aBCd" means 2 updates. The list was not cleared
    // after the first fill, so making a widget must not count as an update.
    EXPECT_EQ(page.updated.size(), std::count_if(modelCase.after.begin(), modelCase.after.end(),
                                                 [](QChar letter) { return letter.isUpper(); }));
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyedRowWidgetsCaseTest, ::testing::ValuesIn(kModelCases), caseName);

TEST(KeyedRowWidgetsTest, AChangedRowKeepsItsWidgetAndItsFocus)
{
    RowsPage page;
    page.area.show();
    // A widget has keyboard focus only in the active window, so hasFocus() below depends on this.
    QApplication::setActiveWindow(&page.area);
    page.rows->setRows(rowsOf("abc"));
    // The layout shows new rows on the next turn.
    TestSupport::drainEvents();
    QPushButton *row = page.area.findChild<QPushButton *>(QStringLiteral("row_b"));
    ASSERT_NE(row, nullptr);
    row->setFocus();
    ASSERT_TRUE(row->hasFocus());

    page.rows->setRows(rowsOf("aBc"));
    TestSupport::drainEvents();

    EXPECT_EQ(page.area.findChild<QPushButton *>(QStringLiteral("row_b")), row);
    EXPECT_EQ(row->text(), QStringLiteral("B"));
    EXPECT_TRUE(row->hasFocus());
    // The three from the first fill; the changed row must not add a fourth.
    EXPECT_EQ(page.made, 3);
}

TEST(KeyedRowWidgetsTest, AMovedRowKeepsItsWidgetAndFocusAndARemovedOneGoes)
{
    RowsPage page;
    page.area.show();
    QApplication::setActiveWindow(&page.area);
    page.rows->setRows(rowsOf("abcd"));
    TestSupport::drainEvents();
    QPushButton *moved = page.rows->widget(QStringLiteral("d"));
    // A guarded pointer, because the widget is deleted during the test and a plain pointer would
    // dangle.
    const QPointer<QPushButton> removed = page.rows->widget(QStringLiteral("b"));
    moved->setFocus();
    ASSERT_TRUE(moved->hasFocus());

    // Moves "d" to the front and drops "b" in one update, while "d" has the focus.
    page.rows->setRows(rowsOf("dac"));
    TestSupport::drainEvents();
    dropDeletedWidgets();

    EXPECT_EQ(page.rows->widgetAt(0), moved);
    // Hiding the button or making a new one for the move would have lost the focus.
    EXPECT_TRUE(moved->hasFocus());
    EXPECT_TRUE(removed.isNull());
    // A key that is no longer listed gives null, not the old widget.
    EXPECT_EQ(page.rows->widget(QStringLiteral("b")), nullptr);
    EXPECT_EQ(page.shown(), (QStringList{"header", "d", "a", "c", "stretch"}));
}

TEST(KeyedRowWidgetsTest, OneChangedRowAmongThreeHundredTouchesOneWidget)
{
    RowsPage page;
    QList<ListRow> rows;
    for (int index = 0; index < 300; ++index)
        rows.append({QString::number(index), QStringLiteral("row %1").arg(index)});
    page.rows->setRows(rows);
    // The first fill made 300 widgets; from here on none may be added.
    page.made = 0;

    rows[123].title = QStringLiteral("renamed");
    page.rows->setRows(rows);

    EXPECT_EQ(page.made, 0);
    // The first fill leaves no entry here, so the one name shows that the other 299 rows were not
    // updated.
    EXPECT_EQ(page.updated, QStringList{QStringLiteral("row_123")});
    EXPECT_EQ(page.rows->widgetAt(123)->text(), QStringLiteral("renamed"));
}

} // namespace
