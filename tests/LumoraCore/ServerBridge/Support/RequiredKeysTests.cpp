/*
 * Pins down the path walk and both editing helpers on one small document.
 */
#include "RequiredKeys.h"

#include <gmock/gmock.h>

#include <stdexcept>

using ::testing::ElementsAre;

TEST(RequiredKeysHelperTest, WalksNestedObjectsAndTheFirstArrayElementButNotOpenObjects)
{
    const auto document = nlohmann::ordered_json::parse(
        R"({"a": 1, "list": [{"x": true}, {"y": false}], "nested": {"b/c": "", "table": {"k": "v"}}})");
    // "/list/1/y" is missing because only the first element is walked, and "/nested/table/k"
    // because the table is open. The slash in "b/c" appears as "~1".
    EXPECT_THAT(RequiredKeys::memberPaths(document, {"/nested/table"}),
                ElementsAre("/a", "/list", "/list/0/x", "/nested", "/nested/b~1c", "/nested/table"));

    EXPECT_EQ(RequiredKeys::without(document, "/nested/b~1c").dump(),
              R"({"a":1,"list":[{"x":true},{"y":false}],"nested":{"table":{"k":"v"}}})");
    EXPECT_EQ(RequiredKeys::withNull(document, "/list/0/x").dump(),
              R"({"a":1,"list":[{"x":null},{"y":false}],"nested":{"b/c":"","table":{"k":"v"}}})");
}
