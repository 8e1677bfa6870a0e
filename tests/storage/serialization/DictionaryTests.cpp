/*
 * Checks that the dictionary keeps its keys in the order they were first added and never lets an
 * add replace an existing value. KeysOf turns the iteration order into a vector that can be
 * compared.
 */
#include "base/Exceptions.h"
#include "storage/serialization/Dictionary.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Serialization {
namespace {

std::vector<std::string> KeysOf(const Dictionary<std::string, int>& items) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : items) {
        keys.push_back(key);
    }
    return keys;
}

TEST(Dictionary, KeepsInsertionOrderThroughRemovalsAndUpdates) {
    Dictionary<std::string, int> items;
    items.Add("c", 1);
    items.Add("a", 2);
    // The index operator adds a key that is missing, so "b" goes to the end, after "a".
    items["b"] = 3;
    items["c"] = 4; // an update keeps the place
    EXPECT_EQ(KeysOf(items), (std::vector<std::string>{"c", "a", "b"}));

    EXPECT_TRUE(items.Remove("a"));
    EXPECT_FALSE(items.Remove("a"));
    items.Add("a", 5); // a removed key comes back at the end
    EXPECT_EQ(KeysOf(items), (std::vector<std::string>{"c", "b", "a"}));
    // Removing "a" moved "b" from third place to second, and lookups by key must still find the
    // right value.
    EXPECT_EQ(items.At("b"), 3);
    EXPECT_EQ(*items.Find("c"), 4);
    EXPECT_EQ(items.Find("z"), nullptr);
}

TEST(Dictionary, RefusesARepeatedKey) {
    Dictionary<std::string, int> items{{"a", 1}};
    EXPECT_FALSE(items.TryAdd("a", 2));
    try {
        items.Add("a", 3);
        ADD_FAILURE() << "no error";
    } catch (const Base::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "An item with the same key has already been added. Key: a");
    }
    // Neither the refused TryAdd nor the throwing Add may have touched the stored value.
    EXPECT_EQ(items.At("a"), 1);
    EXPECT_THROW(items.At("b"), Base::KeyNotFoundException);
}

} // namespace
} // namespace Corvane::Serialization
