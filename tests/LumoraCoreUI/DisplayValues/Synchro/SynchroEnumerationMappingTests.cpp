/*
 * Table tests for turning raw engine numbers into the display enumerations of a synchronisation.
 * Each test passes rows of raw value, expected case and expected report to checkTable, together
 * with a lambda that wraps the number in the engine type and calls the conversion. The tables
 * share one pattern: 0 is absent without a report, the end marker is absent with a report of its
 * own, and numbers outside the range are absent with a general report. The last tests cover the
 * paused grouping and the labels.
 */
#include "LumoraCoreUI/DisplayValues/Synchro/UINodeType.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroDirection.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroFileInstruction.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroFileStatus.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroStatus.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "support/EnglishTexts.h"
#include "support/ReportingContainer.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

using namespace Lumora;

namespace {

// One engine value: the display case it gives (-1: absent) and the report it makes (none: "").
struct MappingRow {
    qint32 raw;
    int expected;
    const char *report;
};

// Cases are compared as plain integers, so this value must stay different from the number of each
// display case.
constexpr int kAbsent = -1;

// Display cannot be deduced and is named at each call, while Convert is deduced from the lambda.
// The lambda must return something that converts to std::optional<Display>.
template <class Display, class Convert>
void checkTable(const char *table, const std::vector<MappingRow> &rows, Convert convert)
{
    for (const MappingRow &row : rows) {
        // A new container for each row keeps the reports of one value from leaking into the next
        // check.
        LumoraTest::ReportingContainer reporting;
        const std::optional<Display> result = convert(row.raw, reporting.container);
        // The result becomes an integer first, so an absent value and a case can be compared and
        // printed in the same way.
        const int got = result ? int(typename Display::Case(*result)) : kAbsent;
        EXPECT_EQ(got, row.expected) << table << " raw " << row.raw;
        // An empty text must become an empty list. A list holding one empty string would not equal
        // the list of a conversion that reported nothing.
        const QStringList expectedReports = *row.report ? QStringList{QString::fromLatin1(row.report)} : QStringList{};
        EXPECT_EQ(reporting.reports(), expectedReports) << table << " raw " << row.raw;
    }
}

} // namespace

TEST(SynchroEnumerationMappingTest, SyncStatus)
{
    const char *enumEnd = "UISynchroStatus init received SyncStatus.EnumEnd case";
    const char *unknown = "Unhandled LMC.SyncStatus case";
    using S = UISynchroStatus;
    // Raw values 1 to 8 each have their own case. INT_MIN joins -1 and 10 to show that extreme and
    // negative numbers are refused in the same way as the first one past the end marker.
    checkTable<S>("SyncStatus",
                  {{0, kAbsent, ""},
                   {1, S::starting, ""},
                   {2, S::running, ""},
                   {3, S::idle, ""},
                   {4, S::pauseAsked, ""},
                   {5, S::paused, ""},
                   {6, S::stopAsked, ""},
                   {7, S::stopped, ""},
                   {8, S::error, ""},
                   {9, kAbsent, enumEnd},
                   {10, kAbsent, unknown},
                   {-1, kAbsent, unknown},
                   {INT_MIN, kAbsent, unknown}},
                  [](qint32 raw, auto &container) { return S::fromSyncStatus(LMC::SyncStatus{raw}, container); });
}

TEST(SynchroEnumerationMappingTest, NodeType)
{
    using T = UINodeType;
    const char *unknown = "Unhandled LMC.NodeType case";
    // Value 3 is the end marker and is reported by name; 7 and -1 lie outside the enumeration and
    // share the general message.
    checkTable<T>("NodeType",
                  {{0, kAbsent, ""},
                   {1, T::file, ""},
                   {2, T::directory, ""},
                   {3, kAbsent, "UINodeType init received LMC.NodeType.EnumEnd case"},
                   {7, kAbsent, unknown},
                   {-1, kAbsent, unknown}},
                  [](qint32 raw, auto &container) { return T::fromSynchroNodeType(LMC::NodeType{raw}, container); });
}

TEST(SynchroEnumerationMappingTest, SyncDirection)
{
    using D = UISynchroDirection;
    const char *unknown = "Unhandled LMC.SyncDirection case";
    // Reports are compared literally. The end-marker message says UISyncDirection, which is not
    // the spelling of the C++ type, so it has to be copied as it stands.
    checkTable<D>("SyncDirection",
                  {{0, kAbsent, ""},
                   {1, D::up, ""},
                   {2, D::down, ""},
                   {3, kAbsent, "UISyncDirection init received LMC.SyncDirection.EnumEnd case"},
                   {4, kAbsent, unknown},
                   {-3, kAbsent, unknown}},
                  [](qint32 raw, auto &container) { return D::fromSyncDirection(LMC::SyncDirection{raw}, container); });
}

// Several engine statuses share one display case here, so the raw value cannot be recovered from
// the result.
TEST(SynchroEnumerationMappingTest, SyncFileStatus)
{
    using F = UISynchroFileStatus;
    const char *unknown = "Unhandled LMC.SyncFileStatus case";
    // Raw 1, 3 and 4 all become error, while 2, 5 and 6 keep cases of their own: done, idle and
    // syncing.
    checkTable<F>(
        "SyncFileStatus",
        {{0, kAbsent, ""},
         {1, F::error, ""},
         {2, F::done, ""},
         {3, F::error, ""},
         {4, F::error, ""},
         {5, F::idle, ""},
         {6, F::syncing, ""},
         {7, kAbsent, "UISyncFileStatus init received LMC.SyncFileStatus.EnumEnd case"},
         {8, kAbsent, unknown},
         {-1, kAbsent, unknown}},
        [](qint32 raw, auto &container) { return F::fromSyncFileStatus(LMC::SyncFileStatus{raw}, container); });
}

TEST(SynchroEnumerationMappingTest, SyncFileInstruction)
{
    using I = UISynchroFileInstruction;
    const char *unknown = "Unhandled LMC.SyncFileInstruction case";
    // Raw 1 and 2 both give update. No row gives renamed: the number alone yields move for 4, and
    // UISynchroNode turns that into a rename after comparing the paths.
    checkTable<I>("SyncFileInstruction",
                  {{0, kAbsent, ""},
                   {1, I::update, ""},
                   {2, I::update, ""},
                   {3, I::remove, ""},
                   {4, I::move, ""},
                   {5, I::get, ""},
                   {6, I::put, ""},
                   {7, I::ignore, ""},
                   {8, kAbsent, "UISynchroFileInstruction init received LMC.SyncFileInstruction.EnumEnd case"},
                   {9, kAbsent, unknown},
                   {-1, kAbsent, unknown}},
                  [](qint32 raw, auto &container) {
                      // The number is wrapped without a check, which is how values outside the
                      // enumeration reach the conversion.
                      return I::fromSyncFileInstruction(LMC::SyncFileInstruction{raw}, container);
                  });
}

// Together the two loops cover the eight statuses, so a status moved from one group to the other
// fails here. A requested pause or stop counts as paused before it has taken effect.
TEST(SynchroEnumerationMappingTest, StoppingAndStoppedCountAsPaused)
{
    using S = UISynchroStatus;
    for (S status : {S::pauseAsked, S::paused, S::stopAsked, S::stopped})
        EXPECT_TRUE(status.isPaused()) << int(S::Case(status));
    for (S status : {S::starting, S::running, S::idle, S::error})
        EXPECT_FALSE(status.isPaused()) << int(S::Case(status));
}

TEST(SynchroEnumerationMappingTest, EachInstructionHasItsOwnLabel)
{
    using I = UISynchroFileInstruction;
    const LumoraTest::EnglishTexts english;
    const LumoraLocalizable &texts = english.texts;
    // Two labels are tied to their exact texts; the rest of the test only asks that labels differ.
    EXPECT_EQ(I(I::renamed).label(texts), texts.activityInstructionRenameLabel());
    EXPECT_EQ(I(I::update).label(texts), texts.activityInstructionUpdateLabel());
    QStringList labels;
    for (I instruction : {I::update, I::renamed, I::remove, I::move, I::get, I::put, I::ignore})
        labels << instruction.label(texts);
    // Two instructions sharing a label would shrink the list below 7. A new instruction has to be
    // added to the loop and to this count.
    labels.removeDuplicates();
    EXPECT_EQ(labels.size(), 7);
}
