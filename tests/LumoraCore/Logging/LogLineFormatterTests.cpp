/*
 * Pins the log levels and the exact text of a formatted log line. The level test walks all levels
 * in step with a written-out table, the line test formats whole events in UTC, and the date test
 * compares the formatter's own date text with Qt's in several zones.
 */
#include "LumoraCore/Logging/LogLineFormatter.h"

#include <QLocale>

#include <gtest/gtest.h>

using Lumora::LogEvent;
using Lumora::LogLevel;
using Lumora::LogLineFormatter;

TEST(LogLevelTest, RawValuesLettersAndNamesInDeclarationOrder)
{
    struct Row {
        qint64 raw;
        char16_t letter;
        const char *name;
    };
    // The settings store these raw numbers, so a changed one would turn a stored level into
    // another. Error has the letter C, not E.
    const Row rows[] = {
        {0, u'D', "debug"}, {1, u'I', "info"}, {2, u'W', "warning"}, {3, u'C', "error"}, {4, u'F', "fatal"}};
    // The loop uses one index for both lists, so unequal sizes must stop the test here.
    ASSERT_EQ(LogLevel::allCases().size(), std::size(rows));
    for (size_t index = 0; index < std::size(rows); ++index) {
        const LogLevel level = LogLevel::allCases()[index];
        EXPECT_EQ(level.rawValue(), rows[index].raw);
        EXPECT_EQ(level.logLetter(), QChar(rows[index].letter));
        EXPECT_EQ(level.name(), QString::fromLatin1(rows[index].name));
        EXPECT_EQ(LogLevel::fromRawValue(rows[index].raw), level);
        if (index > 0) {
            EXPECT_LT(LogLevel::allCases()[index - 1], level);
        }
    }
    // 5 and -1 are the nearest numbers outside the valid range.
    EXPECT_EQ(LogLevel::fromRawValue(5), std::nullopt);
    EXPECT_EQ(LogLevel::fromRawValue(-1), std::nullopt);
    EXPECT_TRUE(LogLevel(LogLevel::error) > LogLevel::warning);
    EXPECT_TRUE(LogLevel(LogLevel::info) >= LogLevel::info);
}

TEST(LogLineFormatterTest, LinesHaveTheFixedFieldOrderAndSeparators)
{
    const QTimeZone utc(QByteArrayLiteral("UTC"));
    const QDateTime march5 = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 42), utc);
    struct Row {
        LogEvent event;
        QString line;
    };
    // The event's category does not appear in the line. Milliseconds are padded to three digits,
    // so 42 gives 042 and 33 less gives 009. An empty message still leaves the separator with its
    // trailing space.
    const Row rows[] = {
        {{march5, LogLevel::info, "data", "48213", "SyncJobs.cpp", 120, "[LM] Sync stop syncDbId=3"},
         "2024-03-05 14:07:09:042 [I] (48213) SyncJobs.cpp:120 - [LM] Sync stop syncDbId=3"},
        {{march5.addMSecs(-33), LogLevel::error, "XPC", "7", "a.cpp", 1, "boom"},
         "2024-03-05 14:07:09:009 [C] (7) a.cpp:1 - boom"},
        {{march5, LogLevel::fatal, "general", "1", "b", 0, ""}, "2024-03-05 14:07:09:042 [F] (1) b:0 - "},
        {{march5, LogLevel::debug, "view", "2", "c.h", 9, "tab\there \\ stays"},
         "2024-03-05 14:07:09:042 [D] (2) c.h:9 - tab\there \\ stays"},
        {{march5, LogLevel::warning, "cache", "3", "d.cpp", 77, "w"}, "2024-03-05 14:07:09:042 [W] (3) d.cpp:77 - w"},
    };
    const LogLineFormatter formatter(utc);
    for (const auto &row : rows)
        EXPECT_EQ(formatter.format(row.event), row.line);
}

// The hand-made date formatting must agree with Qt's, also across daylight-saving changes and
// in zones with odd offsets, whatever order the dates come in.
TEST(LogLineFormatterTest, DatesMatchQtFormattingInEveryZone)
{
    // The C locale keeps the expected text independent of the machine's language settings.
    const QLocale posix(QLocale::C);
    for (const QByteArray &zoneName : {QByteArrayLiteral("Europe/Paris"), QByteArrayLiteral("Asia/Kolkata"),
                                       QByteArrayLiteral("America/St_Johns"), QByteArrayLiteral("UTC")}) {
        const QTimeZone zone(zoneName);
        ASSERT_TRUE(zone.isValid()) << zoneName.constData();
        const LogLineFormatter formatter(zone);
        // One millisecond before Paris changes to summer time: 01:59:59:999 there, followed by
        // 03:00:00:000.
        const QDateTime springForward = QDateTime(QDate(2024, 3, 31), QTime(0, 59, 59, 999), Qt::UTC);
        // One formatter gets all of these, jumping back and forth, so an offset remembered from an
        // earlier date would show. The last date lies before 1970: it is -3599995 ms, where a
        // plain C++ remainder by 1000 gives -995 and not the 5 that must be printed.
        const QDateTime dates[] = {springForward,
                                   springForward.addMSecs(1),
                                   springForward.addSecs(-86'400 * 200),
                                   QDateTime(QDate(2024, 10, 27), QTime(0, 30), Qt::UTC),
                                   QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59, 1), Qt::UTC),
                                   QDateTime(QDate(2024, 2, 29), QTime(12, 0), Qt::UTC),
                                   QDateTime(QDate(1969, 12, 31), QTime(23, 0, 0, 5), Qt::UTC)};
        for (const auto &date : dates) {
            const QString expected = posix.toString(date.toTimeZone(zone), QStringLiteral("yyyy-MM-dd HH:mm:ss:zzz"));
            EXPECT_EQ(formatter.formatDate(date), expected) << zoneName.constData() << " " << qPrintable(expected);
        }
    }
}
