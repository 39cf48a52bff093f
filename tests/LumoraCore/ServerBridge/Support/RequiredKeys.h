#pragma once

// One table-driven check for every wire record: its sample decodes, and removing any one key
// (or setting it to null) makes the decoding fail. Each group of records adds its own table with
//
//     INSTANTIATE_TEST_SUITE_P(SomeGroup, RequiredKeysTest, ::testing::ValuesIn(someCases()),
//                              RequiredKeys::caseName);
//
// and the one test below runs over every row.

#include "LumoraCore/Utils/Json/JsonDocument.h"

#include <QByteArray>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace RequiredKeys {

// Decodes one JSON document as the record under test; throws whatever the decoder throws on failure.
using Decoder = std::function<void(const QByteArray &json)>;

struct Case {
    std::string name;   // the record's type name; becomes the test's parameter name
    std::string sample; // one valid JSON document of the record, every key present
    Decoder decode;
    // JSON pointers of objects whose members are data rather than keys (a text table): the
    // object itself is required, its members are not.
    std::vector<std::string> openObjects = {};
};

// JSON pointers ("/driveInfo/color", "/list/0/name") of every member of the document, nested
// objects included; inside an array only the first element is walked, since all elements share
// one type.
std::vector<std::string> memberPaths(const nlohmann::ordered_json &document,
                                     const std::vector<std::string> &openObjects = {});

nlohmann::ordered_json without(const nlohmann::ordered_json &document, const std::string &pointer);
nlohmann::ordered_json withNull(const nlohmann::ordered_json &document, const std::string &pointer);

QByteArray toBytes(const nlohmann::ordered_json &document);

// A row for a record of the wire mechanism: decoding is Lumora::decodeJson<Record>.
template <class Record>
Case recordCase(std::string name, std::string sample, std::vector<std::string> openObjects = {})
{
    return {std::move(name), std::move(sample),
            [](const QByteArray &json) { static_cast<void>(Lumora::decodeJson<Record>(json)); },
            std::move(openObjects)};
}

// gtest prints a failing row by its record name.
inline void PrintTo(const Case &row, std::ostream *out)
{
    *out << row.name;
}

inline std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

} // namespace RequiredKeys

class RequiredKeysTest : public ::testing::TestWithParam<RequiredKeys::Case> {};
