/*
 * Checks that JSON records and OrderedMap keep a fixed order, and what each does with missing,
 * unknown or unfitting input.
 */
#include <gtest/gtest.h>

#include "engine/base/json.h"
#include "engine/base/ordered_map.h"

using namespace engine;

namespace {
struct Crate {
    int id = 7;
    Amount ore;
    Vec3 at{0};
    std::vector<std::string> tags;
};
JSON_RECORD(Crate, id, ore, at, tags)
}  // namespace

TEST(Json, RecordsKeepFieldOrderAndDefaults) {
    // The absent id keeps its default of 7, null leaves the tags empty and the unknown field is
    // ignored.
    const Crate crate = from_json_text<Crate>(R"({"at":{"y":0.1},"ore":5000000000,"tags":null,"other":1})");
    EXPECT_EQ(to_json_text(crate), R"({"id":7,"ore":5000000000,"at":{"x":0.0,"y":0.1,"z":0.0},"tags":[]})");
    for (const char* bad : {"", "{", "3", R"({"id":"x"})", R"({"id":5000000000})"}) {
        EXPECT_FALSE(try_from_json_text<Crate>(bad)) << bad;
    }
}

TEST(OrderedMap, KeepsInsertionOrderThroughErasing) {
    OrderedMap<int, std::string> map{{3, "c"}, {1, "a"}, {2, "b"}};
    EXPECT_TRUE(map.erase(3));
    // The erased key returns at the end, so 3, 1, 2 becomes 1, 2, 3.
    map[3] = "again";
    EXPECT_EQ(map.keys(), (std::vector{1, 2, 3}));
    EXPECT_EQ(map.at(2), "b");
    EXPECT_THROW(map.add(1, "twice"), std::invalid_argument);
    EXPECT_THROW(map.at(9), std::out_of_range);
}
