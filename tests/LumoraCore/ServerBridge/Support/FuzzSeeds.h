#pragma once

#include <QByteArray>
#include <QString>

#include <string>

// The fuzzer's seed documents (tests/fuzz/corpus) double as the valid samples of the reply
// tables, so a seed that stops matching its record fails a test instead of silently weakening
// the fuzzer.
namespace FuzzSeeds {

// The whole seed file, e.g. seed("reply-SyncInfoList.json").
QByteArray seed(const QString &fileName);

// The seed's "params" member as compact JSON.
std::string params(const QString &fileName);

} // namespace FuzzSeeds
