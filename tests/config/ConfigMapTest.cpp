#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "data/config/ConfigMap.h"

namespace {

enum class Kind { A = 1, B = 7, C = -3 };

}  // namespace

// Enough entries to grow the index several times: every key is found by each form a
// caller looks it up with, order is that of insertion, and a repeated key keeps the first.
TEST(ConfigMapTest, TextKeysKeepOrderAndTheFirstEntry)
{
    ConfigMap<std::string, int> map;
    std::vector<std::string> keys;
    for (int i = 0; i < 500; ++i) {
        // Short ids, ids longer than one hashed word, and ids that differ only at the end.
        keys.push_back(i % 3 == 0 ? "T" + std::to_string(i) : "Txt_Long_Identifier_" + std::to_string(i));
    }
    keys.push_back("");
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(map.insert(keys[i], static_cast<int>(i)));
    }
    EXPECT_FALSE(map.insert("T0", 99));
    ASSERT_EQ(map.size(), keys.size());
    size_t at = 0;
    for (const auto& [key, value] : map) {
        EXPECT_EQ(key, keys[at]);
        EXPECT_EQ(value, static_cast<int>(at));
        ++at;
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string& key = keys[i];
        ASSERT_NE(map.find(std::string_view(key)), nullptr) << key;
        EXPECT_EQ(*map.find(key.c_str()), static_cast<int>(i));
        EXPECT_EQ(map.at(key), static_cast<int>(i));
        EXPECT_TRUE(map.contains(key));
    }
    EXPECT_EQ(map.find("T1"), nullptr);  // 1 % 3 != 0: only the long form exists
    EXPECT_EQ(map.find("Txt_Long_Identifier_0"), nullptr);
    EXPECT_EQ(map.Get("absent"), 0);
    EXPECT_THROW(map.at("absent"), std::out_of_range);

    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.find("T0"), nullptr);
    EXPECT_TRUE(map.insert("T0", 5));
    EXPECT_EQ(map.at("T0"), 5);
}

TEST(ConfigMapTest, NumberAndEnumKeys)
{
    ConfigMap<int32_t, int> numbers;
    numbers.reserve(3);
    // Ids with a common stride and negative ids all land and are found.
    for (int32_t id = -1000; id <= 100000; id += 1000) {
        EXPECT_TRUE(numbers.insert(id, id / 1000));
    }
    EXPECT_FALSE(numbers.insert(0, 42));
    for (int32_t id = -1000; id <= 100000; id += 1000) {
        ASSERT_NE(numbers.find(id), nullptr) << id;
        EXPECT_EQ(*numbers.find(id), id / 1000);
    }
    EXPECT_EQ(numbers.find(1), nullptr);
    EXPECT_EQ(numbers.begin()->first, -1000);
    EXPECT_THROW(numbers.at(1), std::out_of_range);

    ConfigMap<Kind, const char*> kinds;
    kinds.insert(Kind::B, "b");
    kinds.insert(Kind::C, "c");
    kinds.insert(Kind::A, "a");
    EXPECT_STREQ(kinds.at(Kind::C), "c");
    EXPECT_STREQ(kinds.Get(Kind::A), "a");
    EXPECT_EQ(kinds.begin()->first, Kind::B);
    ConfigMap<Kind, const char*> none;
    EXPECT_FALSE(none.contains(Kind::A));
}
