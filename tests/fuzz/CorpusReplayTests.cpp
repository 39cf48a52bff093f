#include "WireDecoders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// reply-* and signal-* are valid envelopes; regression-* are inputs that once broke a decoder.
QFileInfoList seeds(const QStringList &patterns = {QStringLiteral("reply-*.json"), QStringLiteral("signal-*.json")})
{
    return QDir(QStringLiteral(LUMORA_FUZZ_CORPUS)).entryInfoList(patterns, QDir::Files, QDir::Name);
}

QByteArray contents(const QFileInfo &file)
{
    QFile input(file.filePath());
    EXPECT_TRUE(input.open(QIODevice::ReadOnly)) << file.filePath().toStdString();
    return input.readAll();
}

// reply-<Record>.json and signal-<Record>.json decode as their record, so every seed is a
// valid sample and every record the seeds name is fed to the fuzzer.
TEST(WireCorpusTest, EverySeedDecodesAsItsOwnRecord)
{
    const QFileInfoList files = seeds();
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo &file : files) {
        const QString record = file.completeBaseName().section(u'-', 1);
        EXPECT_TRUE(WireFuzzing::decodeEveryWireRecord(contents(file)).contains(record))
            << file.fileName().toStdString();
    }
}

TEST(WireCorpusTest, RegressionInputsAndTruncatedSeedsFailCleanly)
{
    for (const QFileInfo &file : seeds({QStringLiteral("regression-*")}))
        EXPECT_TRUE(WireFuzzing::decodeEveryWireRecord(contents(file)).isEmpty()) << file.fileName().toStdString();

    for (const QFileInfo &file : seeds()) {
        const QByteArray bytes = contents(file);
        for (qsizetype length = 0; length < bytes.size() - 2; length += 5)
            WireFuzzing::decodeEveryWireRecord(QByteArrayView(bytes).first(length));
    }
}

} // namespace
