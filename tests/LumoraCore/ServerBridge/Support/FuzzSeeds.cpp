/*
 * Reads seed documents by name from the corpus directory compiled into the tests, as raw bytes or
 * reduced to their params.
 */
#include "FuzzSeeds.h"

#include <QFile>

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace FuzzSeeds {

QByteArray seed(const QString &fileName)
{
    QFile file(QStringLiteral(LUMORA_FUZZ_CORPUS_DIR "/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fuzz seed " + fileName.toStdString());
    return file.readAll();
}

std::string params(const QString &fileName)
{
    const QByteArray bytes = seed(fileName);
    // ordered_json keeps the seed's key order; at() throws if "params" is absent.
    return nlohmann::ordered_json::parse(bytes.begin(), bytes.end()).at("params").dump();
}

} // namespace FuzzSeeds
