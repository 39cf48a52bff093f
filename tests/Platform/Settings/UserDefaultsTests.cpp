/*
 * Checks that UserDefaults keeps the type of a value along with the value across two objects on
 * one file. The tests fill a temporary file, either through UserDefaults or through a plain
 * QSettings that writes the raw text, close it by leaving a scope, and read it through a fresh
 * UserDefaults. The optional accessors and object report a mismatch as absent, while integer turns
 * it into 0.
 */
#include "Platform/Settings/UserDefaults.h"

#include <QTemporaryDir>

#include <limits>

#include <gtest/gtest.h>

using Platform::UserDefaults;

TEST(UserDefaultsTest, ValuesReadBackWithTheTypeTheyWereStoredWith)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("defaults.conf");
    {
        // Lives in its own scope so that it is gone before the second object opens the file.
        UserDefaults defaults(path);
        defaults.setString("text", "2");
        // A text that looks like a stored integer must still come back as a text, so strings have
        // to be kept apart from the store's own tags.
        defaults.setString("tagLike", "int:5");
        defaults.setInteger("number", 2);
        defaults.setBool("flag", false);
        defaults.setDouble("ratio", 0.1);
        // The length is given because the first byte is zero; without it the constructor would
        // stop there and make an empty array.
        defaults.setData("bytes", QByteArray("\x00\xff", 2));
        defaults.setInteger("gone", 1);
        defaults.removeObject("gone");
    }
    UserDefaults defaults(path);
    EXPECT_EQ(defaults.object("text").typeId(), QMetaType::QString);
    EXPECT_EQ(defaults.stringValue("text"), "2");
    // "2" could be parsed as a number, yet it was stored as a text and so is no integer. The
    // integer 2 is no Boolean either.
    EXPECT_EQ(defaults.integerValue("text"), std::nullopt);
    EXPECT_EQ(defaults.stringValue("tagLike"), "int:5");
    EXPECT_EQ(defaults.integerValue("number"), 2);
    EXPECT_EQ(defaults.boolValue("number"), std::nullopt);
    EXPECT_EQ(defaults.boolValue("flag"), false);
    EXPECT_EQ(defaults.object("ratio"), QVariant(0.1));
    EXPECT_EQ(defaults.object("bytes"), QVariant(QByteArray("\x00\xff", 2)));
    EXPECT_FALSE(defaults.object("gone").isValid());
    EXPECT_FALSE(defaults.object("missing").isValid());

    // Unlike integerValue, this accessor has no way to say "absent": a text and a missing key both
    // give 0, the same as a stored 0.
    EXPECT_EQ(defaults.integer("number"), 2);
    EXPECT_EQ(defaults.integer("flag"), 0);
    EXPECT_EQ(defaults.integer("text"), 0);
    EXPECT_EQ(defaults.integer("missing"), 0);
}

TEST(UserDefaultsTest, AValueWrittenByHandOrByPlainQSettingsIsNotTakenForATypedOne)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("defaults.conf");
    {
        QSettings plain(path, QSettings::IniFormat);
        // The number is written without a tag, and the next entry has a tag whose rest is not a
        // number. Both must read as if nothing were stored.
        plain.setValue("untagged", 2);
        plain.setValue("badNumber", "int:two");
    }
    UserDefaults defaults(path);
    EXPECT_FALSE(defaults.object("untagged").isValid());
    EXPECT_FALSE(defaults.object("badNumber").isValid());
}

// A number edited into the file by hand may be anything a double can be; converting one beyond
// qint64 would be undefined, so it reads as no integer at all.
TEST(UserDefaultsTest, ADoubleReadsAsAnIntegerOnlyWithinRange)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("defaults.conf");
    struct Row {
        const char *stored;
        qint64 integer;
    };
    // Fractions are cut towards zero, so 2.9 gives 2 and -2.9 gives -2. The lower limit, -2^63, is
    // exactly a double and is accepted; the upper limit, 2^63 - 1, is not, so the largest accepted
    // double is 2^63 - 1024. The next doubles outward, 2^63 and -2^63 - 2048, already read as 0.
    const Row rows[] = {
        {"double:2.9", 2},
        {"double:-2.9", -2},
        {"double:-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"double:9223372036854774784", 9223372036854774784},
        {"double:9223372036854775808", 0},
        {"double:-9223372036854777856", 0},
        {"double:1e300", 0},
        {"double:-1e300", 0},
        {"double:inf", 0},
        {"double:-inf", 0},
        {"double:nan", 0},
    };
    {
        QSettings plain(path, QSettings::IniFormat);
        // The row's index serves as its key, taken from its address. This works because the loop
        // variable is a reference into the array; a copy would have an unrelated address.
        for (const Row &row : rows)
            plain.setValue(QString::number(&row - rows), QString::fromLatin1(row.stored));
    }
    UserDefaults defaults(path);
    for (const Row &row : rows) {
        const QString key = QString::number(&row - rows);
        // Shows that the text was understood as a double, infinities and NaN included, so a 0
        // below comes from the range rule and not from a failed parse.
        EXPECT_EQ(defaults.object(key).typeId(), QMetaType::Double) << row.stored;
        EXPECT_EQ(defaults.integer(key), row.integer) << row.stored;
    }
}
