/*
 * Runs the enum, text, JSON, rich text, dictionary and list helpers on small inputs and compares
 * results, exceptions and the number of callback calls. The enum, colour and item types outside
 * the unnamed namespace supply the input, and a table of names describes the enum. Most tests
 * stand alone, but one replaces the shared random source and has to put the old one back before it
 * ends. Within a test, many checks depend on what earlier calls left in the same container.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "core/extensions/CoreDictionaryExt.h"
#include "core/extensions/CoreEnumExt.h"
#include "core/extensions/CoreEnumerableExt.h"
#include "core/extensions/CoreListClassExt.h"
#include "core/extensions/CoreListExt.h"
#include "core/extensions/CoreObjectExt.h"
#include "core/extensions/CoreStringExt.h"

namespace Corvane::Extensions::Testing {

// Both is Saturday and Sunday together (1 | 2). Holiday is -1 and so has all 32 bits set: it
// shares a bit with any value but zero.
enum class Weekend : std::int32_t { None = 0, Saturday = 1, Sunday = 2, Both = 3, Holiday = -1 };

// The argument's value isn't read; its type selects the overload and lets a call find it in the
// enum's namespace. The rows are not in value order, so a result in ascending order shows that it
// was sorted. A new member needs a row and a larger array size.
constexpr std::array<EnumEntry<Weekend>, 5> DescribeEnum(Weekend) {
    return {{{Weekend::Both, "Both"},
             {Weekend::Holiday, "Holiday"},
             {Weekend::None, "None"},
             {Weekend::Sunday, "Sunday"},
             {Weekend::Saturday, "Saturday"}}};
}

// The bytes go into the tag in this order, two hex digits each: 255, 128, 0, 255 becomes FF8000FF.
struct Color32 {
    std::uint8_t r, g, b, a;
};
// Channels run from 0 to 1 and are scaled to 0 to 255 for the tag; values outside are clamped.
struct ColorF {
    float r, g, b, a;
};

struct Item {
    std::string Name;
    int Key;
};

namespace {

TEST(EnumExtensions, FlagsAndBits) {
    // 0101 and 0110 share the bit 0100, and one shared bit is enough.
    EXPECT_TRUE(CoreEnumExt::HasFlag(static_cast<Weekend>(0b0101), static_cast<Weekend>(0b0110)));
    // A zero flag has no bit to share, so the answer is false for it.
    EXPECT_FALSE(CoreEnumExt::HasFlag(Weekend::Both, Weekend::None));
    EXPECT_TRUE(CoreEnumExt::HasFlag(Weekend::Saturday, Weekend::Both)) << "any one bit of a combined flag";
    struct BitCase {
        std::int64_t Value;
        int Positions;
        int Count;
    };
    // The second number says how many bit positions are read from bit 0 up, so 0xFF with 4 gives
    // 4. With 65, the last position wraps round to bit 0, and the single bit of 1 is counted
    // twice.
    for (const auto& c : std::vector<BitCase>{{0xFF, 8, 8}, {0xFF, 4, 4}, {0xFF, 0, 0}, {-1, 64, 64}, {1, 65, 2}}) {
        EXPECT_EQ(CoreEnumExt::CountBits(c.Value, c.Positions), c.Count) << c.Value << " " << c.Positions;
    }
    EXPECT_EQ(CoreEnumExt::CountBits(std::int32_t{1}, 33), 2) << "the 32-bit form wraps at 32";
    EXPECT_EQ(CoreEnumExt::CountBits(std::uint8_t{0xFF}, 32), 8) << "the 8-bit form reads 0 above bit 7";

    EXPECT_EQ(CoreEnumExt::GetEnumValues<Weekend>(), (std::vector<Weekend>{Weekend::None, Weekend::Saturday,
                                                                            Weekend::Sunday, Weekend::Both,
                                                                            Weekend::Holiday}))
        << "ascending as unsigned: -1 comes last";
    std::vector<Weekend> seen;
    CoreEnumExt::DoForAllFlags(Weekend::Saturday, [&seen](Weekend w) { seen.push_back(w); });
    // Saturday is 1: Both (3) and Holiday (-1) contain that bit, Sunday (2) and None (0) don't.
    // The calls come in the same unsigned order as the values above.
    EXPECT_EQ(seen, (std::vector<Weekend>{Weekend::Saturday, Weekend::Both, Weekend::Holiday}));
}

TEST(StringExtensions, EnumParsing) {
    // Shared by all rows on purpose of the check below: it still holds the result of the row
    // before when the next text is read.
    Weekend value = Weekend::Both;
    struct Case {
        std::string Text;
        bool Parses;
        bool TryParses;
        Weekend Value;
    };
    // The two flags differ where only the letter case is wrong, which the throwing form refuses
    // and the trying form accepts. Numbers are taken as values even without a member, such as 7,
    // but 1.5 is not a whole number.
    const std::vector<Case> cases = {
        {"Sunday", true, true, Weekend::Sunday}, {"sUNDAY", false, true, Weekend::Sunday},
        {" Both ", true, true, Weekend::Both},   {"2", true, true, Weekend::Sunday},
        {"-1", true, true, Weekend::Holiday},    {"7", true, true, static_cast<Weekend>(7)},
        {"Monday", false, false, Weekend::None}, {"", false, false, Weekend::None},
        {"1.5", false, false, Weekend::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        if (c.Parses) {
            EXPECT_EQ(CoreStringExt::ParseToEnum<Weekend>(c.Text), c.Value);
        } else {
            EXPECT_THROW(CoreStringExt::ParseToEnum<Weekend>(c.Text), Base::ArgumentException);
        }
        EXPECT_EQ(CoreStringExt::TryParseToEnum(c.Text, value), c.TryParses);
        // A failed attempt must also write zero. Before "Monday" the variable holds 7 from the
        // previous row, so None can only come from the failed call.
        EXPECT_EQ(value, c.Value);
    }
    // EXPECT_THROW can't look into the exception, so the message is checked in a handler of its
    // own.
    try {
        CoreStringExt::ParseToEnum<Weekend>("Monday");
        FAIL() << "an unknown name was parsed";
    } catch (const Base::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Requested value 'Monday' was not found.");
    }
}

TEST(StringExtensions, JsonParsing) {
    // Empty text gives a default value and no error, unlike the cut-off array two lines below.
    EXPECT_EQ(CoreStringExt::ParseJsonLibrary<std::vector<int>>(""), std::vector<int>{});
    EXPECT_EQ(CoreStringExt::ParseJsonLibrary<std::vector<int>>("[1,2]"), (std::vector<int>{1, 2}));
    EXPECT_THROW(CoreStringExt::ParseJsonLibrary<std::vector<int>>("[1,"), Json::JsonException);
    using Map = std::map<std::string, int>;
    // The copy goes through JSON text and back, so the type must survive both directions.
    EXPECT_EQ(CoreObjectExt::CopyByLibraryJson<Map>(Map{{"a", 1}}), (Map{{"a", 1}}));
    EXPECT_EQ(CoreObjectExt::ToLibraryJson(Map{{"a", 1}}), R"({"a":1})");
}

TEST(ObjectExtensions, RichTextTags) {
    EXPECT_EQ(CoreObjectExt::ToStringColorize(std::string("x"), Color32{255, 128, 0, 255}),
              "<color=#FF8000FF>x</color>");
    EXPECT_EQ(CoreObjectExt::ToStringColorize(std::string("x"), ColorF{1, 0.5f, 0, 1}), "<color=#FF8000FF>x</color>")
        << "127.5 rounds to the even 128";
    // 2 is clamped to FF and -1 to 00, 0.25 * 255 = 63.75 rounds to 64, which is 40 in hex, and
    // NaN becomes 00.
    EXPECT_EQ(CoreObjectExt::ToStringColorize(12, ColorF{2, -1, 0.25f, std::nanf("")}), "<color=#FF004000>12</color>");
    // The cast gives the null a text type; it counts as empty text and the tags are still written.
    EXPECT_EQ(CoreObjectExt::ToStringColorize(static_cast<const char*>(nullptr), Color32{0, 0, 0, 0}),
              "<color=#00000000></color>");
    EXPECT_EQ(CoreObjectExt::ToStringSized(std::string("big"), 1.5f), "<size=1.5>big</size>");
    // A whole size is written without a decimal point.
    EXPECT_EQ(CoreObjectExt::ToStringSized(std::string("x"), 40.0f), "<size=40>x</size>");
}

TEST(DictionaryExtensions, MapsOfLists) {
    std::map<std::string, std::shared_ptr<std::vector<int>>> lists;
    CoreDictionaryExt::AddSafelyToList(lists, "a", 1);
    // Indexing a std::map adds a null pointer for a missing key, so this stops the test before the
    // next line could follow one.
    ASSERT_NE(lists["a"], nullptr);
    EXPECT_EQ(*lists["a"], std::vector<int>{1});
    EXPECT_TRUE(CoreDictionaryExt::RemoveSafelyFromList(lists, "a", 1));
    // Asked with contains, because indexing would itself create the key and hide its loss.
    ASSERT_TRUE(lists.contains("a"));
    EXPECT_TRUE(lists["a"]->empty()) << "an emptied list stays";
    EXPECT_FALSE(CoreDictionaryExt::RemoveSafelyFromList(lists, "b", 1));
    // The key exists but has no list, which is a different case from the unknown "b" above.
    lists["missing"] = nullptr;
    EXPECT_FALSE(CoreDictionaryExt::RemoveSafelyFromList(lists, "missing", 1));
    CoreDictionaryExt::AddSafelyToList(lists, "missing", 5);
    EXPECT_EQ(*lists["missing"], std::vector<int>{5}) << "a missing list is repaired";
    EXPECT_TRUE(CoreDictionaryExt::GetOrAddList(lists, "new")->empty());

    std::map<std::string, bool> switches;
    CoreDictionaryExt::AddSafely(switches, "[Game]", true);
    CoreDictionaryExt::AddSafely(switches, "[Game]", false);
    EXPECT_EQ(switches.size(), 1u);
    // The second call overwrites the value under the existing key.
    EXPECT_FALSE(switches["[Game]"]);
}

TEST(EnumerableExtensions, ExtremeElements) {
    const std::vector<Item> items{{"a", 3}, {"b", 7}, {"c", 7}, {"d", 1}};
    int calls = 0;
    auto key = [&calls](const Item& i) {
        ++calls;
        return i.Key;
    };
    EXPECT_EQ(CoreEnumerableExt::MaxElement(items, key).Name, "b");
    // Four elements give three comparisons with two key calls each.
    EXPECT_EQ(calls, 6) << "twice per element after the first";
    const std::vector<Item> low{{"x", 2}, {"y", 1}, {"z", 1}};
    EXPECT_EQ(CoreEnumerableExt::MinElement(low, [](const Item& i) { return i.Key; }).Name, "y");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 1 is kept against NaN and then gives way to 5; with NaN in front, no later value compares as
    // greater, so NaN stays.
    const std::vector<float> withNan{1.0f, nan, 5.0f};
    const std::vector<float> nanFirst{nan, 5.0f};
    EXPECT_EQ(CoreEnumerableExt::MaxElement(withNan, [](float f) { return f; }), 5.0f);
    EXPECT_TRUE(std::isnan(CoreEnumerableExt::MaxElement(nanFirst, [](float f) { return f; })));

    const std::vector<std::string> texts{"three", "to", "one", "ab"};
    // "to" (2) replaces "three" (5). "one" is longer and "ab" only equally long, so neither
    // replaces it.
    EXPECT_EQ(CoreEnumerableExt::SelectByCondition(
                  texts, [](const std::string& best, const std::string& c) { return c.size() < best.size(); }),
              "to");

    const std::vector<int> empty;
    try {
        CoreEnumerableExt::MaxElement(empty, [](int i) { return i; });
        FAIL();
    } catch (const Base::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "no elements");
    }
    try {
        // The items are not empty, so the missing function is the only reason to throw.
        CoreEnumerableExt::MinElement(items, std::function<int(const Item&)>());
        FAIL();
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "predicate");
    }
    EXPECT_THROW(CoreEnumerableExt::SelectByCondition(texts, std::function<bool(std::string, std::string)>()),
                 Base::ArgumentNullException);
}

TEST(EnumerableExtensions, DistinctByIsLazyAndStartsOverEachTime) {
    const std::vector<Item> items{{"a", 1}, {"b", 2}, {"c", 1}};
    int keyCalls = 0;
    auto distinct = CoreEnumerableExt::DistinctBy(items, [&keyCalls](const Item& i) {
        ++keyCalls;
        return i.Key;
    });
    EXPECT_EQ(keyCalls, 0);
    // Both passes use one sequence object. If the keys met in the first pass were kept, the second
    // would yield nothing.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::string> names;
        for (const auto& item : distinct) {
            names.push_back(item.Name);
        }
        EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    }
}

TEST(ListExtensions, TakeAndRemove) {
    std::vector<int> list{1, 2, 3};
    // Index 3 equals the size and is already outside; like -1 it returns the default and leaves
    // the list alone.
    EXPECT_EQ(CoreListExt::GetValueAndRemove(list, 3, -1), -1);
    EXPECT_EQ(CoreListExt::GetValueAndRemove(list, -1, -1), -1);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    // From here each call works on what the last one left: {1, 2, 3} becomes {1, 3}, then {3},
    // then empty.
    EXPECT_EQ(CoreListExt::GetValueAndRemove(list, 1), 2);
    EXPECT_EQ(CoreListExt::GetFirstAndRemove(list), 1);
    EXPECT_EQ(CoreListExt::GetLastAndRemove(list), 3);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(CoreListExt::GetLastAndRemove(list, 9), 9);

    std::vector<std::shared_ptr<int>> pointers;
    auto one = std::make_shared<int>(1);
    EXPECT_TRUE(CoreListExt::AddOnce(pointers, one));
    EXPECT_FALSE(CoreListExt::AddOnce(pointers, one));
    EXPECT_FALSE(CoreListExt::AddOnce(pointers, std::shared_ptr<int>()));
    EXPECT_EQ(pointers.size(), 1u);

    std::vector<int> numbers{2, 4};
    // 5 is odd, but the condition is asked about the 2 and 4 in the list, so it is refused.
    EXPECT_FALSE(CoreListClassExt::AddOnce(numbers, 5, [](int n) { return n % 2 == 1; }));
    EXPECT_TRUE(CoreListClassExt::AddOnce(numbers, 6, [](int n) { return n % 2 == 0; }));
    std::vector<int> none;
    EXPECT_TRUE(CoreListClassExt::AddOnce(none, 1, [](int) { return false; })) << "an empty list accepts any item";
}

TEST(ListExtensions, RandomPicks) {
    const std::vector<int> one{42};
    const std::vector<int> empty;
    for (int i = 0; i < 20; ++i) {
        // With a single element any draw must lead to it, so the default can't appear.
        EXPECT_EQ(CoreListExt::Random(one, -1), 42);
    }
    EXPECT_EQ(CoreListExt::Random(empty, -1), -1);
    const std::vector<int> many{1, 2, 3, 4, 5, 6};
    // The replacement returns the highest index allowed, here 5 of 0 to 5, which makes the pick
    // the last element. SetSource hands back the source it replaces.
    auto previous = SharedRandom::SetSource([](std::int32_t, std::int32_t max) { return max - 1; });
    EXPECT_EQ(CoreListExt::Random(many, -1), 6) << "drawn from the shared source";
    // The source outlives this test, so without this later picks would go on taking the last
    // element. The check above is an EXPECT, which lets this line run even when it fails.
    SharedRandom::SetSource(std::move(previous));
    for (int i = 0; i < 20; ++i) {
        const int even = CoreListExt::Random(many, [](int n) { return n % 2 == 0; }, -1);
        // The default can't slip through, as -1 % 2 is -1 in C++.
        EXPECT_EQ(even % 2, 0);
    }
    EXPECT_EQ(CoreListExt::Random(many, [](int n) { return n > 10; }, -1), -1);
}

TEST(ListExtensions, SplitListMakesPartsLazily) {
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<std::size_t> sizes;
    for (const auto& part : CoreListClassExt::SplitList(list, 4)) {
        sizes.push_back(part.size());
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{4, 4, 2}));
    const std::vector<int> empty;
    auto parts = CoreListClassExt::SplitList(empty, 3);
    // An empty list gives no part, not one empty part.
    EXPECT_EQ(parts.begin(), parts.end());
    std::vector<int> growing{1, 2, 3};
    std::vector<std::vector<int>> seen;
    for (const auto& part : CoreListClassExt::SplitList(growing, 2)) {
        seen.push_back(part);
        // Grows the list to five elements: 4 arrives in time to fill the second part, and 5 makes
        // a third.
        if (growing.size() < 5) {
            growing.push_back(static_cast<int>(growing.size()) + 1);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{1, 2}, {3, 4}, {5}})) << "appended elements are reached";
    EXPECT_THROW(CoreListClassExt::SplitList(list, 0), Base::ArgumentOutOfRangeException);
}

} // namespace
} // namespace Corvane::Extensions::Testing
