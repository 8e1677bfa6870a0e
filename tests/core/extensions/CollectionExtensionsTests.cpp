/*
 * Checks how the collection helpers choose, filter, take, add, split and store elements, mostly
 * through tables of cases whose names or inputs are printed on failure. Lazy sequences are drained
 * into vectors with Collect, so that a whole enumeration can be compared at once and repeated on
 * the same sequence. Several tests change the source between or during enumerations, which makes
 * the order of their statements part of what is tested. Random picks are checked either against a
 * twin generator with the same seed or by the set of allowed results.
 */
#include "base/Exceptions.h"
#include "base/Random.h"
#include "core/extensions/CoreDictionaryExt.h"
#include "core/extensions/CoreEnumerableExt.h"
#include "core/extensions/CoreListClassExt.h"
#include "core/extensions/CoreListExt.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Corvane::Extensions {
namespace {

// The key is a float so that a row can carry a NaN, which no comparison ever finds greater, less
// or equal.
struct Item {
    std::string Name;
    float Key = 0;
    bool operator==(const Item&) const = default;
};

// Walks the range once from begin to end and copies each element out, so an input range with a
// move-only iterator will do. The forwarding reference lets a non-const sequence be enumerated in
// place and then collected again.
template <std::ranges::input_range R> auto Collect(R&& range) {
    std::vector<std::ranges::range_value_t<R>> out;
    for (auto&& item : range) {
        out.push_back(item);
    }
    return out;
}

TEST(CoreEnumerableExt, ExtremeElementsAndPairwiseChoice) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct ExtremeCase {
        const char* Name;
        std::vector<Item> Source;
        std::string Max, Min;
    };
    // A later element replaces the choice only when its key is strictly greater (or less), so ties
    // keep the earlier one. For keys 1, NaN, 5 the maximum goes 1, still 1, then 5. With NaN
    // first, 5 > NaN and 5 < NaN are both false, so "a" is both maximum and minimum.
    for (const ExtremeCase& c : std::vector<ExtremeCase>{
             {"first of equal greatest keys", {{"a", 3}, {"b", 7}, {"c", 7}, {"d", 1}}, "b", "d"},
             {"first of equal least keys", {{"a", 2}, {"b", 1}, {"c", 1}}, "a", "b"},
             {"a NaN after the first is passed over", {{"a", 1}, {"b", nan}, {"c", 5}}, "c", "a"},
             {"a first NaN is never replaced", {{"a", nan}, {"b", 5}}, "a", "a"},
             {"one element", {{"a", 4}}, "a", "a"},
         }) {
        const auto key = [](const Item& item) { return item.Key; };
        EXPECT_EQ(CoreEnumerableExt::MaxElement(c.Source, key).Name, c.Max) << c.Name;
        EXPECT_EQ(CoreEnumerableExt::MinElement(c.Source, key).Name, c.Min) << c.Name;
    }

    // Integer keys over a lazy sequence whose iterator only moves; the key
    // function runs for the choice again at every step.
    int calls = 0;
    // Keys are last digits: 9 has key 9, while 10 to 13 fall back to 0 to 3, so the greatest
    // element and the greatest key differ.
    const auto counted = [&calls](int v) {
        ++calls;
        return v % 10;
    };
    // A separate key function for DistinctBy keeps its calls out of the counter.
    const auto same = [](int v) { return v; };
    const std::vector<int> oneToThirteen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    EXPECT_EQ(CoreEnumerableExt::MaxElement(CoreEnumerableExt::DistinctBy(oneToThirteen, same), counted), 9);
    // Thirteen elements give twelve comparisons after the first, each asking for two keys, so 24
    // calls. Remembering the key of the choice would give 13.
    EXPECT_EQ(calls, 2 * 12);

    const std::vector<std::string> texts{"three", "one", "seven", "two", "six"};
    // The condition gets the current choice and the next element, and true makes the next one the
    // choice. "one" (3) replaces "three" (5); "seven" is longer, and "two" and "six" only tie, so
    // "one" stays.
    EXPECT_EQ(CoreEnumerableExt::SelectByCondition(texts,
                                                   [](const std::string& choice, const std::string& next) {
                                                       return next.size() < choice.size();
                                                   }),
              "one");

    const std::vector<Item> none;
    const auto key = [](const Item& item) { return item.Key; };
    // Fails the test when the call returns normally, and otherwise checks both the message and the
    // parameter name. An exception of an unrelated type isn't caught here and fails the test by
    // itself.
    const auto expectArgument = [](const std::function<void()>& call, const std::string& message,
                                   const std::string& param) {
        try {
            call();
            ADD_FAILURE() << "no error for " << message;
        } catch (const Base::ArgumentException& e) {
            EXPECT_EQ(e.Message(), message);
            EXPECT_EQ(e.ParamName(), param);
        }
    };
    expectArgument([&] { CoreEnumerableExt::MaxElement(none, key); }, "no elements", "");
    expectArgument([&] { CoreEnumerableExt::MinElement(none, key); }, "no elements", "");
    expectArgument(
        [&] { CoreEnumerableExt::SelectByCondition(none, [](const Item&, const Item&) { return true; }); },
        "no elements", "");
    // The source has elements here, so the error can come only from the empty std::function and
    // not from the check for an empty source.
    expectArgument([&] { CoreEnumerableExt::MaxElement(texts, std::function<int(const std::string&)>()); },
                   "Value cannot be null.", "predicate");
    // A plain function pointer can be null as well, and must be refused before it is called.
    bool (*noCondition)(const std::string&, const std::string&) = nullptr;
    expectArgument([&] { CoreEnumerableExt::SelectByCondition(texts, noCondition); }, "Value cannot be null.",
                   "condition");
}

TEST(CoreEnumerableExt, DistinctByStartsOverOnEachEnumeration) {
    // Not const, because an element is appended further down and the sequence has to see it.
    std::vector<std::pair<std::string, int>> source{{"a", 1}, {"b", 2}, {"c", 1}};
    int keys = 0;
    auto distinct = CoreEnumerableExt::DistinctBy(source, [&keys](const auto& entry) {
        ++keys;
        return entry.second;
    });
    EXPECT_EQ(keys, 0) << "nothing is read before an enumeration";
    const std::vector<std::pair<std::string, int>> expected{{"a", 1}, {"b", 2}};
    // "c" has key 1, which "a" has already used, so it is dropped.
    EXPECT_EQ(Collect(distinct), expected);
    EXPECT_EQ(Collect(distinct), expected) << "the second enumeration has its own keys";

    // Two enumerations at once keep apart.
    auto first = distinct.begin();
    // This enumeration has now met the keys 1 and 2. If the set of keys belonged to the sequence,
    // the next begin() would find nothing new and couldn't stand on "a".
    ++first;
    auto second = distinct.begin();
    EXPECT_EQ((*first).first, "b");
    EXPECT_EQ((*second).first, "a");
    // Only "c" is left, and its key 1 is known to this enumeration, so the step runs to the end.
    ++first;
    EXPECT_TRUE(first == std::default_sentinel);
    // Key 2 is still new to the second enumeration, although the first has passed it.
    ++second;
    EXPECT_EQ((*second).first, "b");
    // A new enumeration reads the source as it is then.
    source.push_back({"d", 3});
    // The keys are now 1, 2, 1, 3, which leaves "a", "b" and "d". Iterators taken before the
    // append must not be used any more, since push_back may have moved the elements.
    EXPECT_EQ(Collect(distinct).size(), 3u);

    auto copy = distinct;
    EXPECT_EQ(Collect(copy).size(), 3u) << "a copy reads the same source";

    // A source handed over by value is kept by the sequence.
    auto owned =
        CoreEnumerableExt::DistinctBy(std::vector<int>{5, 15, 6, 25, 16}, [](int v) { return v % 10; });
    // The last digits are 5, 5, 6, 5, 6, so the first elements with 5 and with 6 remain.
    EXPECT_EQ(Collect(owned), (std::vector<int>{5, 6}));
    // After the move the sequence must read the elements it now holds, not a place inside the old
    // object.
    auto moved = std::move(owned);
    EXPECT_EQ(Collect(moved), (std::vector<int>{5, 6}));
#if !defined(__clang__) || __clang_major__ >= 15
    // The standard adaptors take the sequence (clang before 15 cannot
    // compile them over GCC 12's library).
    EXPECT_EQ(Collect(distinct | std::views::take(2)), expected);
    // Handing the sequence over as an rvalue gives the adaptor its own elements; nothing may read
    // it afterwards.
    EXPECT_EQ(Collect(std::move(moved) | std::views::take(1)), (std::vector<int>{5}));
#endif
}

TEST(CoreListExt, TakesPicksAndAddOnce) {
    // Each row has its own list, which Take changes in place, so the result and the remaining
    // elements can both be checked.
    struct TakeCase {
        const char* Name;
        std::vector<int> List;
        std::function<int(std::vector<int>&)> Take;
        int Taken;
        std::vector<int> Left;
    };
    using CoreListExt::GetFirstAndRemove;
    using CoreListExt::GetLastAndRemove;
    using CoreListExt::GetValueAndRemove;
    // The reference isn't const because Take needs a list it can change. The temporary table lives
    // until the loop ends.
    for (TakeCase& c : std::vector<TakeCase>{
             {"first", {1, 2, 3}, [](auto& l) { return GetFirstAndRemove(l); }, 1, {2, 3}},
             {"last of one", {4}, [](auto& l) { return GetLastAndRemove(l); }, 4, {}},
             {"at an index", {1, 2, 3}, [](auto& l) { return GetValueAndRemove(l, 1); }, 2, {1, 3}},
             {"index equal to the count",
              {1, 2},
              [](auto& l) { return GetValueAndRemove(l, 2, -1); },
              -1,
              {1, 2}},
             {"negative index", {1, 2}, [](auto& l) { return GetValueAndRemove(l, -1, -1); }, -1, {1, 2}},
             {"first of none", {}, [](auto& l) { return GetFirstAndRemove(l, 9); }, 9, {}},
             {"last of none", {}, [](auto& l) { return GetLastAndRemove(l); }, 0, {}},
         }) {
        // This has to run before the next check, which looks at what the call left behind. Without
        // a default, an empty list of ints gives 0.
        EXPECT_EQ(c.Take(c.List), c.Taken) << c.Name;
        EXPECT_EQ(c.List, c.Left) << c.Name;
    }
    // A default that holds more than an element: none for a list of texts.
    std::vector<std::string> texts;
    EXPECT_EQ(GetFirstAndRemove(texts, std::optional<std::string>()), std::nullopt);

    std::vector<std::string> names{"a"};
    EXPECT_FALSE(CoreListExt::AddOnce(names, "a"));
    EXPECT_TRUE(CoreListExt::AddOnce(names, std::string("b")));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    std::vector<std::shared_ptr<int>> owners;
    // A null pointer is refused even by an empty list, so the refusal doesn't depend on a
    // duplicate.
    EXPECT_FALSE(CoreListExt::AddOnce(owners, std::shared_ptr<int>()));
    int value = 0;
    std::vector<int*> pointers;
    EXPECT_FALSE(CoreListExt::AddOnce(pointers, static_cast<int*>(nullptr)));
    // A bare nullptr has a type of its own and must be accepted as an argument, then refused like
    // a typed null pointer.
    EXPECT_FALSE(CoreListExt::AddOnce(pointers, nullptr));
    EXPECT_TRUE(CoreListExt::AddOnce(pointers, &value));
    // Pointers count as duplicates by address.
    EXPECT_FALSE(CoreListExt::AddOnce(pointers, &value));
    EXPECT_EQ(pointers.size(), 1u);

    // The pick is the element at the source's Next(count): one draw.
    const std::vector<std::string> seeds{"s0", "s1", "s2", "s3", "s4"};
    // Equal seeds give equal sequences, so the second generator foretells each index that the
    // first one will draw.
    Base::Random picks(42);
    Base::Random draws(42);
    for (int i = 0; i < 20; ++i) {
        // The two generators stay in step only while each pick takes exactly one draw; one extra
        // draw would shift the later picks.
        EXPECT_EQ(CoreListExt::Random(seeds, picks), seeds[static_cast<std::size_t>(draws.Next(5))]);
    }
    EXPECT_EQ(CoreListExt::Random(std::vector<std::string>{}, picks, std::optional<std::string>()),
              std::nullopt);
    EXPECT_EQ(picks.Next(), draws.Next()) << "an empty list draws nothing";
    EXPECT_EQ(CoreListExt::Random(std::vector<int>{8}, picks), 8);

    const auto even = [](int v) { return v % 2 == 0; };
    for (int i = 0; i < 20; ++i) {
        // The generator isn't under the test's control here, so the result is checked against the
        // allowed values. A -1 would show that no match was found although 2 and 4 are there.
        const int picked = CoreListExt::Random(std::vector<int>{1, 2, 3, 4, 5}, even, -1);
        EXPECT_TRUE(picked == 2 || picked == 4) << picked;
    }
    // The distinct sequence can be read only by enumerating it and yields 1, 2, 3. Only 3 passes
    // the condition, so the pick is certain whatever is drawn.
    EXPECT_EQ(CoreListExt::Random(
                  CoreEnumerableExt::DistinctBy(std::vector<int>{1, 2, 3, 3}, [](int v) { return v; }),
                  [](int v) { return v == 3; }),
              3);
    EXPECT_EQ(CoreListExt::Random(std::vector<int>{1, 3}, even, -1), -1);
}

TEST(CoreListClassExt, ConditionalAddAndSplitting) {
    std::vector<int> list;
    const auto smallerThanThree = [](int element) { return element < 3; };
    EXPECT_TRUE(CoreListClassExt::AddOnce(list, 5, smallerThanThree)) << "an empty list takes anything";
    // The condition is asked about the elements already in the list: 1 itself is below three, but
    // the 5 in the list is not, so nothing is added.
    EXPECT_FALSE(CoreListClassExt::AddOnce(list, 1, smallerThanThree));
    EXPECT_EQ(list, (std::vector<int>{5}));
    std::vector<std::shared_ptr<int>> owners;
    // Neither the empty list nor a condition that accepts everything lets a null pointer in.
    EXPECT_FALSE(CoreListClassExt::AddOnce(owners, std::shared_ptr<int>(), [](const auto&) { return true; }));

    struct SplitCase {
        int Count, PartSize;
        std::vector<std::size_t> Sizes;
    };
    // Only the last part may be shorter: 10 by 4 gives 4, 4 and the remaining 2, while 8 by 4
    // leaves no empty part at the end. An empty source gives no parts at all.
    for (const SplitCase& c : std::vector<SplitCase>{
             {10, 4, {4, 4, 2}}, {8, 4, {4, 4}}, {3, 5, {3}}, {0, 4, {}}, {3, 1, {1, 1, 1}}}) {
        std::vector<int> source(static_cast<std::size_t>(c.Count));
        for (int i = 0; i < c.Count; ++i) {
            source[static_cast<std::size_t>(i)] = i;
        }
        std::vector<std::size_t> sizes;
        // Runs on across the parts, so a lost, repeated or misplaced element shows up as a wrong
        // number.
        int next = 0;
        for (const std::vector<int>& part : CoreListClassExt::SplitList(source, c.PartSize)) {
            sizes.push_back(part.size());
            for (const int v : part) {
                EXPECT_EQ(v, next++);
            }
        }
        EXPECT_EQ(sizes, c.Sizes) << c.Count << " by " << c.PartSize;
    }

    // Each enumeration starts at the front; elements appended meanwhile are
    // reached.
    std::vector<int> growing{1, 2, 3};
    auto parts = CoreListClassExt::SplitList(growing, 2);
    EXPECT_EQ(Collect(parts), (std::vector<std::vector<int>>{{1, 2}, {3}}));
    std::vector<std::vector<int>> seen;
    // While {1, 2} is handled 4 is appended, so the next part is {3, 4}; then 5 is appended and
    // forms {5}. The 6 appended during that short part isn't reached. Since push_back may move the
    // elements, the sequence can't rely on iterators into the vector between parts.
    for (const std::vector<int>& part : parts) {
        seen.push_back(part);
        if (growing.size() < 6) {
            growing.push_back(static_cast<int>(growing.size()) + 1);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{1, 2}, {3, 4}, {5}}));
    // The part size is checked by the call itself, without waiting for an enumeration.
    EXPECT_THROW(CoreListClassExt::SplitList(growing, 0), Base::ArgumentOutOfRangeException);
}

// Runs the same steps on a keyed map and on a vector of pairs, so both must behave alike. The
// steps build on each other through the one map, and their order matters.
template <typename Map> void ListsUnderKeys() {
    Map map;
    CoreDictionaryExt::AddSafelyToList(map, "a", 1);
    EXPECT_EQ(*Detail::FindValue(map, "a"), (std::vector<int>{1}));
    EXPECT_TRUE(CoreDictionaryExt::RemoveSafelyFromList(map, "a", 1));
    EXPECT_EQ(*Detail::FindValue(map, "a"), std::vector<int>{}) << "an emptied list stays";
    // The key is still there but its list no longer holds 1; the next line covers a key that was
    // never added.
    EXPECT_FALSE(CoreDictionaryExt::RemoveSafelyFromList(map, "a", 1));
    EXPECT_FALSE(CoreDictionaryExt::RemoveSafelyFromList(map, "b", 1));
    // The result refers to the stored list, so the push_back changes the map. It is used at once,
    // because adding a key to a vector of pairs may move the lists.
    CoreDictionaryExt::GetOrAddList(map, "b").push_back(7);
    CoreDictionaryExt::AddSafelyToList(map, "b", 7);
    EXPECT_TRUE(CoreDictionaryExt::RemoveSafelyFromList(map, "b", 7));
    EXPECT_EQ(CoreDictionaryExt::GetOrAddList(map, "b"), (std::vector<int>{7})) << "one occurrence goes";
    // A vector of pairs could hold a key twice, so the size shows that each key was added only
    // once.
    EXPECT_EQ(std::ranges::size(map), 2u);
}

TEST(CoreDictionaryExt, SetOrAddAndListsUnderKeys) {
    // Keyed maps and lists of pairs alike; a list of pairs keeps the first
    // place of a key.
    std::map<std::string, int> keyed;
    std::vector<std::pair<std::string, int>> ordered;
    // "b" comes twice: its second value replaces 1 by 3. The map then sorts its keys, while the
    // vector leaves "b" in front of "a".
    for (const auto& [key, value] : std::vector<std::pair<std::string, int>>{{"b", 1}, {"a", 2}, {"b", 3}}) {
        CoreDictionaryExt::AddSafely(keyed, key, value);
        CoreDictionaryExt::AddSafely(ordered, key, value);
    }
    EXPECT_EQ(keyed, (std::map<std::string, int>{{"a", 2}, {"b", 3}}));
    EXPECT_EQ(ordered, (std::vector<std::pair<std::string, int>>{{"b", 3}, {"a", 2}}));

    ListsUnderKeys<std::unordered_map<std::string, std::vector<int>>>();
    ListsUnderKeys<std::vector<std::pair<std::string, std::vector<int>>>>();
}

} // namespace
} // namespace Corvane::Extensions
