/*
 * Drives the selector widget with mouse and keyboard over a real view model and checks what it
 * shows. SelectorFixture publishes samples, sets the selected id and builds the view; with two or
 * more items the view offers a button that opens a picker of rows, otherwise a plain label. Picks
 * are only recorded by the fixture, so the shown item moves when a test calls
 * setSelectedSynchroId. Widgets are found by object name, and the event queue is drained after
 * changes so that the view has caught up before it is inspected.
 */
#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroLabelView.h"
#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroSelectorView.h"
#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroSelectorViewModel.h"
#include "LumoraCoreUI/Widgets/Labels/BadgeView.h"

#include "support/AppearancePalette.h"
#include "support/EnglishTexts.h"
#include "support/FocusRingProbe.h"
#include "support/SynchroSelectorSamples.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Lumora;
using LumoraTest::SelectorSynchroSample;

namespace SynchroSelectorViewTests {

// A selector in a window, its model fed as the sidebar feeds it; picks are recorded, not
// applied, as the sidebar's owner applies them later.
struct SelectorFixture : testing::Test {
    // Feeds the model before the view exists, so the view starts from a complete state. It can be
    // called again in one test: the new view then replaces the one held so far.
    void show(const QList<SelectorSynchroSample> &samples, std::optional<qint64> selected)
    {
        model.setOnSelect([this](const UISynchro &synchro) { picked << synchro.dbId; });
        model.update(LumoraTest::selectorInfos(samples));
        model.setSelectedSynchroId(selected);
        view = std::make_unique<SynchroSelectorView>(model, english.texts, nullptr);
        // The width of 260 is what the picker's width is later compared with.
        view->resize(260, 60);
        view->show();
        TestSupport::drainEvents();
    }

    // Null while the selector is a plain label, which tests use to tell the two forms apart.
    QAbstractButton *button() const { return view->findChild<QAbstractButton *>(QStringLiteral("selectorButton")); }
    // A row is named after its synchronisation's id and is looked up inside the picker only, so
    // the result is null while no picker exists.
    QWidget *row(qint64 id) const
    {
        return view->picker() ? view->picker()->findChild<QWidget *>(QStringLiteral("SynchroLabelView_%1").arg(id))
                              : nullptr;
    }
    // The label on the closed selector, whichever form it has: inside the button if there is one,
    // otherwise inside the plain holder. Null when neither is there.
    SynchroLabelView *shown() const
    {
        QWidget *holder =
            button() ? static_cast<QWidget *>(button()) : view->findChild<QWidget *>(QStringLiteral("plainLabel"));
        return holder ? holder->findChild<SynchroLabelView *>() : nullptr;
    }
    // The warning exists as a child only when it applies, so its mere presence is the answer.
    static bool warns(QWidget *widget) { return widget->findChild<QWidget *>(QStringLiteral("warning")) != nullptr; }

    LumoraTest::EnglishTexts english;
    SynchroSelectorViewModel model;
    QList<qint64> picked;
    // Declared last so that it is destroyed first, before the model and the texts it was built
    // with.
    std::unique_ptr<SynchroSelectorView> view;
};

TEST_F(SelectorFixture, FewerThanTwoIsAPlainLabelWithoutDotWarningOrPicker)
{
    // The single item has four errors of its own, so a dot or a warning would have a reason to
    // appear if the plain form allowed one.
    show({{.synchroDbId = 1, .errors = 4}}, 1);
    EXPECT_EQ(button(), nullptr);
    // This label carries the bare name, without the id suffix that the picker's rows have.
    auto *label = view->findChild<SynchroLabelView *>(QStringLiteral("SynchroLabelView"));
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->badge()->showsErrorDot());
    EXPECT_FALSE(warns(label));
    // Clicks the holder around the label, where the button would otherwise be.
    QTest::mouseClick(label->parentWidget(), Qt::LeftButton);
    EXPECT_EQ(view->picker(), nullptr);
    EXPECT_FALSE(view->isShowingPicker());

    model.update({});
    TestSupport::drainEvents();
    EXPECT_EQ(view->findChild<SynchroLabelView *>(), nullptr) << "no item, nothing shown";
}

struct DotCase {
    const char *name;
    // Which of the samples 1 and 2 have an error; 1 is the one shown.
    QList<qint64> errorIds;
    bool dot;
};

// WithParamInterface adds just the parameter, because SelectorFixture already derives from
// testing::Test and TestWithParam would bring in that base a second time.
class ErrorDotTest : public SelectorFixture, public testing::WithParamInterface<DotCase> {};

// Only another synchronisation's errors dot the button; every row with errors warns in the list.
TEST_P(ErrorDotTest, TheButtonDotsOthersErrorsAndTheRowsWarnOfTheirOwn)
{
    QList<SelectorSynchroSample> samples;
    for (const qint64 id : {1, 2})
        samples.append({.synchroDbId = id, .driveDbId = 40 + id, .errors = GetParam().errorIds.contains(id) ? 1 : 0});
    show(samples, 1);
    ASSERT_NE(button(), nullptr);
    SynchroLabelView *label = button()->findChild<SynchroLabelView *>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->synchroId(), 1);
    EXPECT_EQ(label->badge()->showsErrorDot(), GetParam().dot);
    // The button's label never carries the warning, even when the shown item itself has errors;
    // that mark belongs to the rows.
    EXPECT_FALSE(warns(label));

    button()->click();
    ASSERT_TRUE(view->isShowingPicker());
    for (const qint64 id : {1, 2}) {
        // Checked before warns, which dereferences the row.
        ASSERT_NE(row(id), nullptr) << id;
        EXPECT_EQ(warns(row(id)), GetParam().errorIds.contains(id)) << id;
    }
}

// With item 1 shown, an error on 1 alone warns in its row but leaves the button without a dot,
// while errors on both give a dot because of item 2.
INSTANTIATE_TEST_SUITE_P(Errors, ErrorDotTest,
                         testing::Values(DotCase{"none", {}, false}, DotCase{"theShownOne", {1}, false},
                                         DotCase{"theOther", {2}, true}, DotCase{"both", {1, 2}, true}),
                         [](const testing::TestParamInfo<DotCase> &param) { return std::string(param.param.name); });

TEST_F(SelectorFixture, APickOfTheSelectedRowIsSentAndClosesAndTheButtonWaitsForTheOwner)
{
    show({{.synchroDbId = 1}, {.synchroDbId = 2, .driveDbId = 41}}, 1);
    button()->click();
    ASSERT_NE(row(1), nullptr);
    // Row 1 is already the selected one; picking it must still reach the owner and close the list
    // rather than be ignored as no change.
    QTest::mouseClick(row(1), Qt::LeftButton);
    TestSupport::drainEvents();
    EXPECT_EQ(picked, QList<qint64>{1});
    EXPECT_FALSE(view->isShowingPicker());
    // After the events are drained the picker is gone altogether, not merely hidden.
    EXPECT_EQ(view->picker(), nullptr);

    button()->click();
    // The picker was removed after the first pick, so this row belongs to a newly opened one.
    QTest::mouseClick(row(2), Qt::LeftButton);
    TestSupport::drainEvents();
    EXPECT_EQ(picked, (QList<qint64>{1, 2}));
    // The fixture recorded the pick without applying it, so the button keeps showing item 1.
    EXPECT_EQ(shown()->synchroId(), 1) << "until the owner publishes";
    model.setSelectedSynchroId(2);
    TestSupport::drainEvents();
    EXPECT_EQ(shown()->synchroId(), 2);
}

// A busy engine republishes the list with changes no label shows (here the on-demand mode):
// the selector keeps its widgets, and a pick still hands on the synchronisation as last published.
TEST_F(SelectorFixture, ARepublicationOfWhatNoLabelShowsKeepsTheWidgetsAndAPickSendsTheNewest)
{
    QList<UISynchro> sent;
    const QList<SelectorSynchroSample> samples{{.synchroDbId = 1}, {.synchroDbId = 2, .driveDbId = 41}};
    show(samples, 1);
    // Has to follow show, which installs the fixture's own callback; this one keeps the whole
    // value, not just the id.
    model.setOnSelect([&sent](const UISynchro &synchro) { sent << synchro; });
    // A QPointer turns null when its widget is deleted, so a rebuilt label cannot pass for the old
    // one through a reused address.
    const QPointer<SynchroLabelView> label(shown());
    button()->click();
    const QPointer<QWidget> otherRow(row(2));
    ASSERT_TRUE(label && otherRow);

    // Built from the same samples, so the titles, icons and errors stay equal and only the fields
    // changed below differ.
    QList<UISynchroInfo> infos = LumoraTest::selectorInfos(samples);
    for (UISynchroInfo &info : infos) {
        info.context.synchro.useVirtualFileSystem = true;
        // The status changes along with the mode, and neither is visible in a label.
        info.state.status = UISynchroStatus::running;
    }
    model.update(infos);
    // Sets the same id again after the list, the order in which the fixture feeds the model too.
    model.setSelectedSynchroId(1);
    TestSupport::drainEvents();

    EXPECT_EQ(shown(), label.data());
    // The list stayed open through the publication and its row is the same widget as before.
    EXPECT_EQ(row(2), otherRow.data());
    QTest::mouseClick(row(2), Qt::LeftButton);
    ASSERT_EQ(sent.size(), 1);
    // Compared with the republished value, so a row that kept the synchronisation it was created
    // with would fail here.
    EXPECT_EQ(sent[0], infos[1].context.synchro);
}

// Tabbed to, the selector shows a ring that stands out from its own background in both
// appearances.
TEST_F(SelectorFixture, TheKeyboardFocusShowsARing)
{
    // Feeds the model directly instead of calling show, because the selector here lives in a
    // window of its own beside another control.
    model.update(LumoraTest::selectorInfos({{.synchroDbId = 1}, {.synchroDbId = 2, .driveDbId = 41}}));
    model.setSelectedSynchroId(1);
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        QWidget window;
        window.setPalette(fusionPalette(appearance));
        auto *column = new QVBoxLayout(&window);
        // Gives the keyboard a place to start from, one Tab before the selector.
        auto *before = new QPushButton(QStringLiteral("Before"), &window);
        column->addWidget(before);
        column->addWidget(new SynchroSelectorView(model, english.texts, &window));
        window.resize(260, 120);
        window.show();
        QAbstractButton *selector = window.findChild<QAbstractButton *>(QStringLiteral("selectorButton"));
        ASSERT_NE(selector, nullptr);
        const LumoraTest::FocusPictures pictures = LumoraTest::focusPictures(window, *before, *selector);
        ASSERT_FALSE(pictures.focused.isNull()) << "the Tab key did not reach the selector";
        // The sum of width and height is half the button's perimeter: a button of 200 by 40 needs
        // at least 240 ring pixels, where a full outline one pixel wide would have about 480. That
        // leaves room for rounded corners and smoothed edges.
        EXPECT_GE(LumoraTest::focusRingPixels(pictures), selector->width() + selector->height());
    }
}

TEST_F(SelectorFixture, TheKeyboardOpensMovesPicksAndEscapes)
{
    show({{.synchroDbId = 1}, {.synchroDbId = 2, .driveDbId = 41, .errors = 1}}, 1);
    button()->setFocus();
    QTest::keyClick(button(), Qt::Key_Space);
    ASSERT_TRUE(view->isShowingPicker());
    // Escape goes to the picker, and closing this way must not count as a pick.
    QTest::keyClick(view->picker(), Qt::Key_Escape);
    TestSupport::drainEvents();
    EXPECT_FALSE(view->isShowingPicker());
    EXPECT_TRUE(picked.isEmpty());

    QTest::keyClick(button(), Qt::Key_Return);
    ASSERT_TRUE(view->isShowingPicker());
    // Item 2 is the only main one on drive 41, so its title is the drive's name; the error is
    // appended in words because the warning icon says nothing to a screen reader.
    EXPECT_EQ(row(2)->accessibleName(), QStringLiteral("Family, ") + english.texts.syncErrorTooltip());
    // Puts the focus on a known row, so that the Down key has a definite starting point.
    row(1)->setFocus();
    QTest::keyClick(row(1), Qt::Key_Down);
    EXPECT_TRUE(row(2)->hasFocus());
    QTest::keyClick(row(2), Qt::Key_Return);
    TestSupport::drainEvents();
    EXPECT_EQ(picked, QList<qint64>{2});
    EXPECT_FALSE(view->isShowingPicker());
}

TEST_F(SelectorFixture, TheListHighlightsOnlyTheCurrentIdAndClosingByHidingResetsTheState)
{
    // Id 99 matches no item. The button falls back to the first, but the list must not present
    // that fallback as a choice already made.
    show({{.synchroDbId = 1}, {.synchroDbId = 2, .driveDbId = 41}}, 99);
    EXPECT_EQ(shown()->synchroId(), 1) << "an unknown id shows the first";
    button()->click();
    ASSERT_NE(view->picker(), nullptr);
    // 260 is the width show gives the selector; the list may be wider but not narrower.
    EXPECT_GE(view->picker()->width(), 260);
    // A highlighted row would have a different title colour, so equal colours mean that neither
    // row is marked as current.
    for (const qint64 id : {1, 2})
        EXPECT_EQ(row(id)->findChild<QLabel *>(QStringLiteral("title"))->palette().color(QPalette::WindowText),
                  row(1)->findChild<QLabel *>(QStringLiteral("title"))->palette().color(QPalette::WindowText))
            << "no row highlighted";

    // Hides the picker from outside, with no pick and no Escape, to check that the view's own
    // state follows.
    view->picker()->hide();
    TestSupport::drainEvents();
    EXPECT_FALSE(view->isShowingPicker());
}

TEST_F(SelectorFixture, TheSelectedRowReadsOnTheAccentInBothAppearances)
{
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        // Lives for one turn of the loop, so each appearance is undone before the next one is set.
        const LumoraTest::ScopedAppearance scoped(appearance);
        // An advanced synchronisation: its row has the drive's name below the folder's.
        show({{.synchroDbId = 1}, {.synchroDbId = 2, .targetNodeId = QStringLiteral("node")}}, 2);
        button()->click();
        ASSERT_NE(row(2), nullptr);
        // The row's background is taken to be this accent, resolved for the same appearance as the
        // text.
        const QColor accent = asColor(ColorToken::accentPrimary).resolved(appearance);
        for (const char *name : {"title", "subtitle"}) {
            SCOPED_TRACE(name);
            auto *label = row(2)->findChild<QLabel *>(QString::fromLatin1(name));
            ASSERT_NE(label, nullptr);
            // Asks the label for its foreground role instead of assuming one, so the colour
            // measured is the one it draws with.
            const QColor ink = label->palette().color(label->foregroundRole());
            // 4.5 to 1 is the minimum contrast that WCAG level AA asks of normal text.
            EXPECT_GE(contrastRatio(ink, accent), 4.5);
        }
        // Drops the view while its appearance is still in force; otherwise it would live on until
        // the next show had already built its successor.
        view.reset();
    }
}

// A publication while the list is open updates its rows in place: the focused row keeps its widget
// and the focus, a changed row shows its new state, a new row is added and a gone one removed.
TEST_F(SelectorFixture, APublicationKeepsTheOpenListsRowsByIdAndTheirFocus)
{
    show({{.synchroDbId = 1}, {.synchroDbId = 2, .driveDbId = 41}}, 1);
    button()->click();
    ASSERT_TRUE(view->isShowingPicker());
    const QPointer<QWidget> first(row(1));
    const QPointer<QWidget> second(row(2));
    // Focus goes to the row that survives the publication, since a rebuilt list would lose it.
    second->setFocus();
    ASSERT_TRUE(second->hasFocus());

    // Id 1 disappears, 2 gains an error and moves to the front, and 3 is new, so rows have to be
    // matched by id and not by position.
    model.update(LumoraTest::selectorInfos(
        {{.synchroDbId = 2, .driveDbId = 41, .errors = 1}, {.synchroDbId = 3, .driveDbId = 42}}));
    model.setSelectedSynchroId(2);
    TestSupport::drainEvents();

    ASSERT_TRUE(second);
    EXPECT_EQ(row(2), second.data());
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(second->accessibleName(), QStringLiteral("Family, ") + english.texts.syncErrorTooltip());
    EXPECT_TRUE(warns(second));
    // At this point the old row may be deleted already or only hidden and waiting for deletion;
    // both are accepted.
    EXPECT_FALSE(first && first->isVisible());
    // Qt holds back deleteLater until control returns to the right event loop level, so the
    // pending deletions are sent explicitly before checking that the row is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "the gone synchronisation's row is deleted";
    ASSERT_NE(row(3), nullptr);
    // The current id moved: the rows highlight the new one only.
    EXPECT_NE(row(2)->findChild<QLabel *>(QStringLiteral("title"))->palette().color(QPalette::WindowText),
              row(3)->findChild<QLabel *>(QStringLiteral("title"))->palette().color(QPalette::WindowText));
}

TEST(SynchroLabelViewTest, TheBadgeCentresOnTheTitleLineAndLongTextsStayOnOneLine)
{
    // An advanced synchronisation has both a title and a subtitle, which the alignment checks
    // need.
    const SynchroSelectorItem item = SynchroSelectorItem::advancedSynchro(
        SelectorSynchroSample{.folder = QStringLiteral("A folder with a very long name indeed, longer than any row"),
                              .targetNodeId = QStringLiteral("node")}
            .info());
    SynchroLabelView label(item, {}, nullptr);
    // The width is far too small for the folder's name, while the height is what the label asks
    // for.
    label.resize(200, label.sizeHint().height());
    label.show();
    TestSupport::drainEvents();
    auto *title = label.findChild<QLabel *>(QStringLiteral("title"));
    auto *subtitle = label.findChild<QLabel *>(QStringLiteral("subtitle"));
    ASSERT_TRUE(title && subtitle);
    EXPECT_EQ(label.badge()->geometry().center().y(), title->geometry().center().y());
    // With two lines of text the title's centre lies above the middle of the label, so a badge
    // centred on the whole label would fail here.
    EXPECT_LT(label.badge()->geometry().center().y(), label.height() / 2);
    // U+2026 is the ellipsis, the sign that the text was shortened and not merely cut off at the
    // edge.
    EXPECT_TRUE(title->text().endsWith(QChar(0x2026))) << title->text().toStdString();
    EXPECT_LE(title->geometry().right(), label.width());
    // Exactly one line of the title's font, so the text has not wrapped.
    EXPECT_EQ(title->height(), title->fontMetrics().height());
}

} // namespace SynchroSelectorViewTests
