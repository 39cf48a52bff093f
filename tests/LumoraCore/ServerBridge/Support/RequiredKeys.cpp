/*
 * Checks that a decoder refuses its sample once a key is missing or null. memberPaths() lists the
 * sample's members as JSON pointers; for each of them without() and withNull() make a changed
 * copy, which toBytes() turns into decoder input.
 */
#include "RequiredKeys.h"

#include <algorithm>

namespace RequiredKeys {

namespace {

std::string escaped(const std::string &key)
{
    // JSON pointer escaping: "~" first, then "/".
    std::string out;
    // A single pass never escapes its own output: "a~/b" becomes "a~0~1b".
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

void walk(const nlohmann::ordered_json &node, const std::string &at, const std::vector<std::string> &openObjects,
          std::vector<std::string> &paths)
{
    if (node.is_object()) {
        // The caller has already added this object's own path, so returning here leaves out only
        // its members.
        if (std::find(openObjects.begin(), openObjects.end(), at) != openObjects.end())
            return;
        for (const auto &[key, value] : node.items()) {
            const std::string path = at + "/" + escaped(key);
            paths.push_back(path);
            walk(value, path, openObjects, paths);
        }
    } else if (node.is_array() && !node.empty()) {
        // Array positions are not added as paths themselves, only the keys found below them.
        walk(node.front(), at + "/0", openObjects, paths);
    }
}

} // namespace

std::vector<std::string> memberPaths(const nlohmann::ordered_json &document,
                                     const std::vector<std::string> &openObjects)
{
    std::vector<std::string> paths;
    walk(document, "", openObjects, paths);
    return paths;
}

nlohmann::ordered_json without(const nlohmann::ordered_json &document, const std::string &pointer)
{
    nlohmann::ordered_json::json_pointer member(pointer);
    nlohmann::ordered_json copy = document;
    // Erasing works by key on the parent object, so the pointer must name an object member, not an
    // array element.
    copy.at(member.parent_pointer()).erase(member.back());
    return copy;
}

nlohmann::ordered_json withNull(const nlohmann::ordered_json &document, const std::string &pointer)
{
    nlohmann::ordered_json copy = document;
    copy.at(nlohmann::ordered_json::json_pointer(pointer)) = nullptr;
    return copy;
}

QByteArray toBytes(const nlohmann::ordered_json &document)
{
    const std::string text = document.dump();
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace RequiredKeys

namespace {

// Any exception counts as a refusal, whatever its type.
bool decodes(const RequiredKeys::Decoder &decode, const QByteArray &json)
{
    try {
        decode(json);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

// GoogleTest otherwise reports a failure when a program includes this test but no table for it.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RequiredKeysTest);

TEST_P(RequiredKeysTest, SampleDecodesAndEveryKeyIsRequired)
{
    const RequiredKeys::Case &row = GetParam();
    const auto sample = nlohmann::ordered_json::parse(row.sample);
    // If the untouched sample were refused, the refusals below would prove nothing.
    ASSERT_TRUE(decodes(row.decode, RequiredKeys::toBytes(sample))) << "valid sample rejected: " << row.sample;

    for (const std::string &path : RequiredKeys::memberPaths(sample, row.openObjects)) {
        EXPECT_FALSE(decodes(row.decode, RequiredKeys::toBytes(RequiredKeys::without(sample, path))))
            << row.name << " decoded without " << path;
        EXPECT_FALSE(decodes(row.decode, RequiredKeys::toBytes(RequiredKeys::withNull(sample, path))))
            << row.name << " decoded with null at " << path;
    }
}
