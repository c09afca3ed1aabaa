// The map of every map field: insertion order through removes and re-puts, look-ups that
// stay right while removed entries pile up and are squeezed out, text keys found by a view.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "net/OrderedMap.h"

using Orvan::OrderedMap;

namespace {

template <typename K, typename V>
std::vector<K> Keys(const OrderedMap<K, V>& map)
{
    std::vector<K> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

}  // namespace

TEST(OrderedMap, KeepsTheOrderOfFirstPutsThroughRemovesAndReputs)
{
    OrderedMap<std::string, int> map;
    for (const char* key : {"c", "a", "d", "b"}) {
        EXPECT_FALSE(map.Put(key, 1));
    }
    EXPECT_TRUE(map.Put("a", 2));  // a replace keeps its place
    EXPECT_TRUE(map.Remove("d"));
    EXPECT_FALSE(map.Remove("d"));
    EXPECT_FALSE(map.Put("d", 3));  // a key put again after its removal goes last
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "a", "b", "d"}));
    EXPECT_EQ(map.size(), 4u);
    EXPECT_EQ(*map.Find("a"), 2);
    EXPECT_EQ(map.Find("e"), nullptr);
    EXPECT_EQ(map.FindEntry(std::string_view("b"))->first, "b");
    EXPECT_EQ(map, (OrderedMap<std::string, int>{{"c", 1}, {"a", 2}, {"b", 1}, {"d", 3}}));
}

TEST(OrderedMap, LookUpsStayRightWhileRemovedEntriesPileUpAndAreSqueezedOut)
{
    // Ids with a common stride, as configuration ids often have, removed and put in waves.
    OrderedMap<int, int> map;
    std::vector<int> expected;
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 300; ++i) {
            map.Put(round * 100000 + i * 1024, i);
        }
        for (int i = 0; i < 300; ++i) {
            if (i % 3 != 0) {
                map.Remove(round * 100000 + i * 1024);
            }
        }
    }
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 300; i += 3) {
            expected.push_back(round * 100000 + i * 1024);
        }
    }
    EXPECT_EQ(Keys(map), expected);
    EXPECT_EQ(map.size(), expected.size());
    for (int key : expected) {
        ASSERT_NE(map.Find(key), nullptr) << key;
    }
    EXPECT_FALSE(map.Contains(1024));
    EXPECT_TRUE(map.Contains(0));
    for (int key : expected) {
        map.Remove(key);
    }
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.begin(), map.end());
    map.Put(5, 1);
    EXPECT_EQ(Keys(map), std::vector<int>{5});
}

TEST(OrderedMap, AnEntryStaysWhereItIsWhileOtherKeysArePutAndRemoved)
{
    OrderedMap<int, std::string> map;
    map.Put(1, "one");
    map.Put(2, "two");
    const std::string* one = map.Find(1);
    for (int i = 3; i < 2000; ++i) {
        map.Put(i, std::to_string(i));
    }
    map.Remove(2);
    EXPECT_EQ(one, map.Find(1));
    EXPECT_EQ(*one, "one");
    // Iterating while entries are appended sees the old and the new ones.
    OrderedMap<int, int> growing{{1, 1}};
    int seen = 0;
    for (auto it = growing.begin(); it != growing.end(); ++it) {
        if (it->first < 50) {
            growing.Put(it->first + 1, 0);
        }
        ++seen;
    }
    EXPECT_EQ(seen, 50);
}

TEST(OrderedMap, AReservedMapGrowsPastItsReserveAndCopiesAndMovesWhole)
{
    OrderedMap<std::string, int> map;
    map.Reserve(5);
    std::vector<std::string> expected;
    for (int i = 0; i < 300; ++i) {  // well past the reserved first chunk
        expected.push_back("key" + std::to_string(i));
        map.Put(expected.back(), i);
    }
    const int* first = map.Find("key0");
    map.Remove("key1");
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(first, map.Find("key0"));

    OrderedMap<std::string, int> copy(map);
    EXPECT_EQ(Keys(copy), expected);
    EXPECT_EQ(copy, map);
    copy.Put("key0", 7);  // the copy is its own
    EXPECT_EQ(*map.Find("key0"), 0);

    OrderedMap<std::string, int> assigned;
    assigned.Put("old", 1);
    assigned = copy;
    EXPECT_EQ(Keys(assigned), expected);
    EXPECT_EQ(*assigned.Find("key0"), 7);

    OrderedMap<std::string, int> moved(std::move(assigned));
    EXPECT_EQ(Keys(moved), expected);
    EXPECT_TRUE(assigned.empty());  // NOLINT(bugprone-use-after-move): a moved-from map is empty
    EXPECT_EQ(assigned.Find("key0"), nullptr);
    assigned.Put("again", 1);
    EXPECT_EQ(Keys(assigned), std::vector<std::string>{"again"});
}
