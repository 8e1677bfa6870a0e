/*
 * Roots and records that break a limit of the format go through each safe call, which must return
 * a failure with the expected reason and text. The record types at the top are built to break one
 * limit each, by their shape alone. SafeWriters and SafeReaders wrap the direct and the facade
 * calls as functions that give an Outcome, and ExpectFailures runs them and compares. The first
 * test covers roots that can never be written, the second writable roots that hold a record past a
 * limit.
 */
#include "storage/serialization/GeneratedContainer.h"
#include "storage/serialization/SerializationFacade.h"
#include "storage/serialization/TestRecords.h"
#include "storage/serialization/VaneSerializer.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Every safe entry point of the record format answers with a failure, never
// an exception, for every record and state: roots that cannot be written at
// all, and records past each limit of the writer.
namespace Corvane::Serialization {
namespace {

// List<List<... int>> of Levels lists: its type descriptor nests Levels
// deep and takes Levels + 1 bytes.
template <int Levels> struct NestedList { using Type = List<typename NestedList<Levels - 1>::Type>; };
// Ends the recursion: NestedList<2> is a list of lists of int, with a descriptor of 3 bytes.
template <> struct NestedList<0> { using Type = std::int32_t; };
// As deep as a reader takes: 65 bytes of descriptor, 66 with the index.
using Deepest = NestedList<ReadLimits::MaxDepth>::Type;

// Twelve Deepest fields per layer, with the indices 12N - 11 to 12N: 21
// layers are 252 fields.
template <int N> struct Layer : Layer<N - 1> { Deepest A, B, C, D, E, F, G, H, I, J, K, L; };
// Ends the chain of bases. Each layer inherits the one below, so Layer<21> holds 21 x 12 lists.
template <> struct Layer<0> {};

// 252 fields under the class id Id: 16,634 description bytes.
template <int Id> struct Wide : Layer<21> {};

// 252 fields and three Wide classes: 66,542 bytes of description.
struct Oversized : Layer<21> {
    // A description lists each class once, so three different ids are needed to add three Wide
    // blocks. With the root's own that makes 4 x 16,634 = 66,536 bytes, and these three fields add
    // an index and a class id each: 66,542.
    Wide<2> Second;
    Wide<3> Third;
    Wide<4> Fourth;
};

// One level deeper than a reader takes.
struct TooDeep {
    // The descriptor is one level past the limit even though the list stays empty: the type alone
    // makes the root unwritable.
    NestedList<ReadLimits::MaxDepth + 1>::Type Values;
};

// Two classes under one id in one container.
struct LeftHalf {
    std::int32_t Number = 0;
};
struct RightHalf {
    std::string Text;
};
// Holding both halves brings their equal ids into one container; neither half is at fault alone.
struct SharedIds {
    LeftHalf Left;
    RightHalf Right;
};

} // namespace

template <int N> struct RecordTraits<Layer<N>> {
    using Base = Layer<N - 1>;
    // For N = 1 the indices run from 1 to 12, for N = 21 from 241 to 252. No two layers may
    // overlap, since a derived record carries the fields of all its bases.
    static constexpr auto Fields = FieldList(
        Field(12 * N - 11, &Layer<N>::A), Field(12 * N - 10, &Layer<N>::B), Field(12 * N - 9, &Layer<N>::C),
        Field(12 * N - 8, &Layer<N>::D), Field(12 * N - 7, &Layer<N>::E), Field(12 * N - 6, &Layer<N>::F),
        Field(12 * N - 5, &Layer<N>::G), Field(12 * N - 4, &Layer<N>::H), Field(12 * N - 3, &Layer<N>::I),
        Field(12 * N - 2, &Layer<N>::J), Field(12 * N - 1, &Layer<N>::K), Field(12 * N, &Layer<N>::L));
};
template <> struct RecordTraits<Layer<0>> { static constexpr auto Fields = FieldList(); };

// Adds no fields of its own: the 252 come through Base, and only the class id differs between the
// three uses.
template <int Id> struct RecordTraits<Wide<Id>> {
    using Base = Layer<21>;
    static constexpr std::string_view Name = "Wide";
    static constexpr std::uint8_t ClassId = Id;
    static constexpr auto Fields = FieldList();
};

template <> struct RecordTraits<Oversized> {
    using Base = Layer<21>;
    static constexpr std::string_view Name = "Oversized";
    static constexpr std::uint8_t ClassId = 1;
    // Continues after the 252 inherited indices and ends at 255, the highest that fits the one
    // index byte.
    static constexpr auto Fields = FieldList(Field(253, &Oversized::Second), Field(254, &Oversized::Third),
                                             Field(255, &Oversized::Fourth));
};
template <> struct ContainerTraits<Oversized> : Container<1> {};

template <> struct RecordTraits<TooDeep> {
    static constexpr std::string_view Name = "TooDeep";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields = FieldList(Field(1, &TooDeep::Values));
};
template <> struct ContainerTraits<TooDeep> : Container<1> {};

template <> struct RecordTraits<LeftHalf> {
    static constexpr std::string_view Name = "LeftHalf";
    static constexpr std::uint8_t ClassId = 2;
    static constexpr auto Fields = FieldList(Field(1, &LeftHalf::Number));
};
template <> struct RecordTraits<RightHalf> {
    static constexpr std::string_view Name = "RightHalf";
    // The same id as LeftHalf on purpose; a different one would make SharedIds writable.
    static constexpr std::uint8_t ClassId = 2;
    static constexpr auto Fields = FieldList(Field(1, &RightHalf::Text));
};
template <> struct RecordTraits<SharedIds> {
    static constexpr std::string_view Name = "SharedIds";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields = FieldList(Field(1, &SharedIds::Left), Field(2, &SharedIds::Right));
};
template <> struct ContainerTraits<SharedIds> : Container<1, RecordProfile::ObjectForm> {};

namespace {

// One facade serves both tests, built on the first call and kept until the process ends. Its list
// has to name each root that the tests pass to it.
const SerializationFacade& LimitsSerializer() {
    // Made before any of its roots is used: a root that cannot be written
    // must not stop the facade from being built.
    static const auto facade =
        SerializationFacade::Of<Oversized, TooDeep, SharedIds, Testing::Catalog, Testing::TreeNode,
                                Testing::GameAvatars, Testing::MarkHolder>("LimitsSerializer");
    return facade;
}

// Reason and Message mean something only when Succeeded is false; a success leaves them at their
// default values.
struct Outcome {
    bool Succeeded;
    RecordFailureReason Reason;
    std::string Message;
};

// Brings results of different value types into one form, so that calls returning bytes and calls
// returning records can share a list.
template <class T> Outcome OutcomeOf(const RecordResult<T>& result) {
    if (result) {
        return {true, {}, {}};
    }
    // The failure holds its text twice, directly and inside the exception, and both must agree.
    EXPECT_EQ(result.Error().message, VaneSerializer::MessageOf(result.Error().exception));
    return {false, result.Error().reason, VaneSerializer::MessageOf(result.Error().exception)};
}

// Each safe writer of T, called with the record.
template <class T>
std::vector<std::pair<const char*, std::function<Outcome()>>> SafeWriters(const T& record) {
    // The functions hold the record by reference, so it must outlive the returned list.
    return {
        {"SerializeContainerSafe",
         [&] { return OutcomeOf(GeneratedContainer<T>::SerializeContainerSafe(record)); }},
        {"TrySerialize", [&] { return OutcomeOf(LimitsSerializer().TrySerialize(record)); }},
        {"TrySerializeObject",
         [&] { return OutcomeOf(LimitsSerializer().TrySerializeObject(typeid(T), &record)); }},
    };
}

// Each safe reader of T, called with the bytes.
template <class T>
std::vector<std::pair<const char*, std::function<Outcome()>>>
SafeReaders(std::span<const std::uint8_t> bytes) {
    // The span is copied into each function but the bytes are not; their owner must outlive the
    // list.
    return {
        {"DeserializeContainerSafe",
         [bytes] { return OutcomeOf(GeneratedContainer<T>::DeserializeContainerSafe(bytes)); }},
        {"TryDeserialize", [bytes] { return OutcomeOf(LimitsSerializer().TryDeserialize<T>(bytes)); }},
        {"TryDeserializeObject",
         [bytes] {
             // Each call fills a new record, so nothing left by an earlier one can affect it.
             auto record = std::make_unique<T>();
             return OutcomeOf(LimitsSerializer().TryDeserializeObject(typeid(T), bytes, record.get()));
         }},
    };
}

void ExpectFailures(const std::vector<std::pair<const char*, std::function<Outcome()>>>& calls,
                    RecordFailureReason reason, const std::string& message) {
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        // Starts as a success, so a call that throws also fails the checks below instead of
        // passing on an unset value.
        Outcome outcome{true, {}, {}};
        EXPECT_NO_THROW(outcome = call());
        EXPECT_FALSE(outcome.Succeeded);
        EXPECT_EQ(outcome.Reason, reason);
        EXPECT_EQ(outcome.Message, message);
    }
}

// Roots that cannot be written fail in every safe call, every time.
template <class T> void ExpectUnwritable(const std::string& message) {
    const auto record = std::make_unique<T>();
    // A proper container of another root. The expected message speaks of T and not of these bytes,
    // so the readers must fail on T itself.
    const std::vector<std::uint8_t> someContainer =
        GeneratedContainer<Testing::MarkHolder>::SerializeContainer({});
    // The second round shows that a failed first use leaves nothing behind that would let a later
    // call succeed or change its message.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ExpectFailures(SafeWriters(*record), RecordFailureReason::SerializeError, message);
        // The text is the same as for the writers; only the reason tells a read from a write.
        ExpectFailures(SafeReaders<T>(someContainer), RecordFailureReason::ParseError, message);
    }
}

TEST(SafeCalls, ARootThatCannotBeWrittenFailsInEverySafeCall) {
    {
        SCOPED_TRACE("description over 65,535 bytes");
        ExpectUnwritable<Oversized>(
            "[Serializer] The description of 'Oversized' takes 66542 bytes; the limit is 65535");
    }
    {
        SCOPED_TRACE("type descriptor 65 levels deep");
        ExpectUnwritable<TooDeep>(
            "[Serializer] The type of field 1 of 'TooDeep' nests deeper than 64 levels");
    }
    {
        SCOPED_TRACE("two classes under one id");
        ExpectUnwritable<SharedIds>(
            "[Serializer] 'LeftHalf' and 'RightHalf' both use class id 2 in a container of 'SharedIds'");
    }
    // The call without "Safe" in its name throws where the safe ones return a failure.
    EXPECT_THROW(GeneratedContainer<Oversized>::SerializeContainer({}), Base::InvalidOperationException);
}

TEST(SafeCalls, EveryWriterLimitIsAFailureOfEverySafeWriter) {
    Testing::TreeNode tooDeep;
    Testing::TreeNode* last = &tooDeep;
    // Each step adds a list and a node, two levels. After 32 steps there are 33 nodes, and the
    // last one sits at level 65, one past the limit.
    for (int node = 1; node <= ReadLimits::MaxDepth / 2; ++node) {
        last->Children = {std::make_shared<Testing::TreeNode>()};
        // Moves down to the new node, which stays alive because its parent's list owns it.
        last = last->Children.front().get();
    }
    // The first avatar is valid, so the writer meets the null only at the second entry.
    Testing::GameAvatars nullAvatar;
    nullAvatar.Avatars = {std::make_shared<Testing::Avatar>(), nullptr};
    Testing::MarkHolder overBudget;
    // 129 rows of 65,535 marks give 8,454,015 marks; the 129 rows and the 5 fields bring the count
    // to 8,454,149.
    overBudget.Rows.assign(129, List<Testing::Mark>(65535));

    // Each catalog brings its own expected message, and all of them must fail with the same
    // reason.
    for (const auto& c : Testing::CatalogsPastTheLimits()) {
        SCOPED_TRACE(c.Name);
        ExpectFailures(SafeWriters(c.Record), RecordFailureReason::SerializeError, c.Message);
    }
    {
        SCOPED_TRACE("nesting");
        ExpectFailures(
            SafeWriters(tooDeep), RecordFailureReason::SerializeError,
            "[Serializer] Records and collections nest deeper than 64 levels while writing 'TreeNode'");
    }
    {
        SCOPED_TRACE("null record");
        ExpectFailures(SafeWriters(nullAvatar), RecordFailureReason::SerializeError,
                       "[Serializer] Try serialize null object of type 'Avatar'");
    }
    {
        SCOPED_TRACE("read budget");
        ExpectFailures(
            SafeWriters(overBudget), RecordFailureReason::SerializeError,
            "[Serializer] A container of 'MarkHolder' would hold 8454149 values in 311 bytes; a reader "
            "takes at most 8428416");
    }
}

} // namespace
} // namespace Corvane::Serialization
