/*
 * Eight threads write two container roots at the same moment, then one thread writes both roots
 * again and the results must match byte for byte. The roots share Branch and Leaf, so writing
 * either one needs the tables of the same two classes. Nothing may write these roots before the
 * threads start, or the test no longer covers a first use. A last read of one container checks
 * that the agreed bytes also hold the right values.
 */
#include "storage/serialization/GeneratedContainer.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <exception>
#include <gtest/gtest.h>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Corvane::Serialization {
namespace {

// Two roots that no other test writes, sharing the classes they hold: their
// tables are built by the test below, for the first time in the process.
struct Leaf {
    std::int32_t Number = 0;
    List<std::string> Words;
};
struct Branch {
    List<Leaf> Leaves;
};
struct LeftRoot {
    Branch Trunk;
    std::shared_ptr<Leaf> Extra;
};
struct RightRoot {
    List<Branch> Branches;
    Leaf Single;
};

} // namespace

template <> struct RecordTraits<Leaf> {
    static constexpr std::string_view Name = "Leaf";
    static constexpr std::uint8_t ClassId = 3;
    static constexpr auto Fields = FieldList(Field(1, &Leaf::Number), Field(2, &Leaf::Words));
};
template <> struct RecordTraits<Branch> {
    static constexpr std::string_view Name = "Branch";
    static constexpr std::uint8_t ClassId = 2;
    static constexpr auto Fields = FieldList(Field(1, &Branch::Leaves));
};
template <> struct RecordTraits<LeftRoot> {
    static constexpr std::string_view Name = "LeftRoot";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields = FieldList(Field(1, &LeftRoot::Trunk), Field(2, &LeftRoot::Extra));
};
template <> struct ContainerTraits<LeftRoot> : Container<1> {};
template <> struct RecordTraits<RightRoot> {
    static constexpr std::string_view Name = "RightRoot";
    // The same id as LeftRoot is no clash, because class ids have to differ only within one
    // container.
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields = FieldList(Field(1, &RightRoot::Branches), Field(2, &RightRoot::Single));
};
template <> struct ContainerTraits<RightRoot> : Container<2> {};

namespace {

// Threads that write both roots at once build the shared classes' tables
// together: each must write what one thread alone writes, and no build may
// see another's half-built table.
TEST(RecordTablesFirstUse, ThreadsWritingRootsThatShareClassesAtOnceEachWriteWhatOneThreadWrites) {
    const Leaf leaf{7, {"a", "bc"}};
    LeftRoot left;
    left.Trunk.Leaves = {leaf, leaf};
    left.Extra = std::make_shared<Leaf>(leaf);
    RightRoot right;
    right.Branches = {left.Trunk};
    right.Single = leaf;

    constexpr std::size_t Threads = 8;
    // Both vectors get their full size before any thread starts, so each thread assigns only its
    // own element and needs no lock.
    std::vector<std::vector<std::uint8_t>> written(Threads);
    std::vector<std::string> failures(Threads);
    {
        std::vector<std::thread> threads;
        std::latch start(Threads);
        for (std::size_t t = 0; t < Threads; ++t) {
            threads.emplace_back([&, t] {
                // Holds each thread until all eight have arrived, so that the first writes
                // overlap.
                start.arrive_and_wait();
                try {
                    written[t] = t % 2 == 0 ? GeneratedContainer<LeftRoot>::SerializeContainer(left)
                                            : GeneratedContainer<RightRoot>::SerializeContainer(right);
                } catch (const std::exception& e) {
                    // An exception that left the thread function would end the process, so its
                    // text is kept and checked after the joins.
                    failures[t] = e.what();
                }
            });
        }
        // The joins must come before this block ends, since the threads use the latch by
        // reference.
        for (auto& thread : threads) {
            thread.join();
        }
    }
    // The reference bytes are made after the threads: writing them first would build the tables
    // early.
    const auto leftBytes = GeneratedContainer<LeftRoot>::SerializeContainer(left);
    const auto rightBytes = GeneratedContainer<RightRoot>::SerializeContainer(right);
    for (std::size_t t = 0; t < Threads; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(failures[t], "");
        EXPECT_EQ(written[t], t % 2 == 0 ? leftBytes : rightBytes);
    }
    const RightRoot read = GeneratedContainer<RightRoot>::DeserializeContainer(rightBytes);
    ASSERT_EQ(read.Branches.size(), 1u);
    ASSERT_EQ(read.Branches[0].Leaves.size(), 2u);
    EXPECT_EQ(read.Branches[0].Leaves[1].Words, leaf.Words);
    EXPECT_EQ(read.Single.Number, 7);
}

} // namespace
} // namespace Corvane::Serialization
