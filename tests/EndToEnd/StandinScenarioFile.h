#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace EndToEnd {

// One of the stand-in's own scenario files, as the stand-in would read it.
inline QByteArray standinScenario(const char *name)
{
    QFile file(QStringLiteral(LUMORA_STANDIN_SCENARIOS "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

} // namespace EndToEnd
