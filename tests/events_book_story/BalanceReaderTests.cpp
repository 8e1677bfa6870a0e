/*
 * Drives the book event's balance controller against a pretend disk and checks which names it
 * looks up, what it writes to the event, what it reports and when it announces validity. Cases put
 * packed bytes under the Levels package's key, start a reading through TrySetBalance or a variant
 * change, then compare the door's lookups and the recorded reports. A controller keeps the balance
 * it has read, so a case that needs another reading may build a second controller on a fresh
 * event.
 */
#include "BookEventFake.h"
#include "BookTestSupport.h"
#include "events/book_story/balance/BalanceController.h"
#include "events/book_story/balance/SubControllerVariants.h"
#include "events/framework/common/SubControllerClient.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/events/FakePackagesDoor.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;
using Events::Testing::FakePackagesDoor;

// The event's Levels package 17 on a pretend disk, its controller, and the
// module's reports as "reason object: message".
class BookBalanceReaderTest : public testing::Test {
public: // the cases' arrangements reach in
    // The package counts as downloaded from the start, so Removed() turning true means that a
    // failed reading took it off the disk.
    BookBalanceReaderTest() {
        door.Downloaded.insert(Events::Testing::Key(levels));
        validity.emplace_back(
            controller.BalanceValidationChanged().Subscribe([this](bool v) { seen.push_back(v); }));
    }
    // Files go under "4:17", the type and id of the fixture's Levels package. A name put twice
    // keeps the later bytes, which the level id case uses to change the mode alone.
    void Put(const std::string& name, std::vector<std::uint8_t> bytes) {
        door.Resources["4:17"][name] = std::move(bytes);
    }
    void PutBook(const std::string& balance, const std::string& segment,
                 LevelsMode mode = LevelsMode::Default, const SegmentBalance& book = Book(2)) {
        Put(balance, Bytes(EventBalance{mode}));
        Put(segment, Bytes(book));
    }
    void PutVariants(Core::BalanceVariantsUtils::VariantsTable table) {
        Put("variants_table", *Core::BalanceVariantsUtils::TryPackVariantsTable(table));
    }
    std::vector<std::string> Reports() const {
        std::vector<std::string> texts;
        for (const auto& sent : analytics->EventsNamed("game_handled_exception")) {
            texts.push_back(*sent.Param("source") + " " + *sent.Param("reason") + " " +
                            *sent.Param("object") + ": " + *sent.Param("message"));
        }
        return texts;
    }
    bool Removed() const { return !door.Downloaded.contains(Events::Testing::Key(levels)); }

    // Members are built in this order and destroyed in reverse: the door, event and package must
    // precede the controller made from them, and the subscription goes first, while `seen` and the
    // controller still exist.
    Fakes::ScopedRecordingAnalytics analytics;
    FakePackagesDoor door;
    BookEventFake event;
    Core::Records::MasterConfigEventPackage levels = Package(4, 17);
    BalanceController controller{event, door, levels};
    std::vector<bool> seen;
    std::vector<Base::Subscription> validity;
};

// Variant 0 needs no variants table, as the two lookups show: the names carry no variant number,
// and the selected segment 2 gives "segment2".
TEST_F(BookBalanceReaderTest, VariantZeroReadsTheShortNames) {
    event.SelectedSegment = 2;
    PutBook("balance", "segment2");
    ASSERT_TRUE(controller.TrySetBalance());
    EXPECT_EQ(door.LookedUp, (std::vector<std::string>{"balance", "segment2"}));
    EXPECT_TRUE(controller.IsValid());
    EXPECT_EQ(controller.Segment()->LevelsByChapter.size(), 2U);
    EXPECT_EQ(event.Balance, 0U);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_TRUE(controller.TrySetBalance()); // in force: nothing read again
    EXPECT_EQ(door.LookedUp.size(), 2U);
}

// The table maps variant 4 to balance 7, and it is the 7 that goes into the names: "balance_7",
// then "segment_7_2". Lookups are compared in order, so the table has to be read first.
TEST_F(BookBalanceReaderTest, MappedVariantReadsItsOwnNamesAndFallsBackToTheDefaultSegment) {
    event.Variant = 4;
    event.SelectedSegment = 2;
    PutVariants({{4, 7}});
    PutBook("balance_7", "segment_7_2");
    ASSERT_TRUE(controller.TrySetBalance());
    EXPECT_EQ(door.LookedUp, (std::vector<std::string>{"variants_table", "balance_7", "segment_7_2"}));
    EXPECT_EQ(event.Balance, 7U);
    EXPECT_TRUE(Reports().empty());

    BookEventFake other;
    other.Variant = 4;
    other.SelectedSegment = 2;
    // With its own segment gone, the reading still succeeds from "segment0", a name without the 7,
    // and the miss is reported. Six levels tell this one-chapter book from the earlier two-chapter
    // one.
    door.Resources["4:17"].erase("segment_7_2");
    Put("segment0", Bytes(Book(1)));
    BalanceController fallback{other, door, levels};
    ASSERT_TRUE(fallback.TrySetBalance());
    EXPECT_EQ(fallback.Segment()->Levels.size(), 6U);
    EXPECT_EQ(
        Reports(),
        (std::vector<std::string>{
            "package_4_17 invalid_value segment_7_2: event_id: 17, variant: 7, error: 'missing segment'"}));
}

TEST_F(BookBalanceReaderTest, LevelIdsAreOptionalOnlyInAnyLevelMode) {
    SegmentBalance noIds = Book(1);
    for (auto& level : noIds.Levels) {
        level->LevelId.clear();
    }
    PutBook("balance", "segment0", LevelsMode::AnyLevel, noIds);
    EXPECT_TRUE(controller.TrySetBalance());

    // The bytes of "segment0" stay as they are and the mode alone changes. The first controller
    // has its balance in force and would not read again, hence the second.
    BookEventFake other;
    BalanceController strict{other, door, levels};
    Put("balance", Bytes(EventBalance{LevelsMode::Default}));
    EXPECT_FALSE(strict.TrySetBalance());
    ASSERT_EQ(Reports().size(), 1U);
    EXPECT_TRUE(
        Reports()[0].starts_with("package_4_17 invalid_value segment0: event_id: 17, variant: 0, error: "
                                 "'level_0_level_id_null,"))
        << Reports()[0];
    EXPECT_TRUE(Removed());
}

TEST_F(BookBalanceReaderTest, EveryFailureIsReportedRemovesThePackageAndSaysInvalid) {
    struct Case {
        const char* Name;
        std::function<void(BookBalanceReaderTest&)> Arrange;
        std::string Report;
    };
    // A segment that claims more than it holds: the count lies at 19 + 24 + 1 = 44, and two bytes
    // of 0xff there make 65,535 in either byte order. A description of another length would move
    // that offset.
    SegmentBalance one;
    one.Levels = Levels("c");
    ByteList oneLevel = Bytes(one);
    // The levels count sits after the 19-byte header, the description and the marker.
    const std::size_t count = 19 + 24 + 1;
    oneLevel[count] = 0xff;
    oneLevel[count + 1] = 0xff;
    const std::vector<Case> cases = {
        {"no balance", [](auto& t) { t.Put("segment0", Bytes(Book(1))); },
         "package_4_17 no_data balance: event_id: 17, variant: 0"},
        {"no variants table", [](auto& t) { t.event.Variant = 3; },
         "package_4_17 invalid_value balance_variant_table"},
        {"segment claiming 65,535 levels in 10 bytes",
         [oneLevel](auto& t) {
             t.Put("balance", Bytes(EventBalance{}));
             t.Put("segment0", oneLevel);
         },
         "package_4_17 parse_error segment0: event_id: 17, variant: 0, error: '"},
        {"no default segment",
         [](auto& t) {
             t.event.SelectedSegment = 3;
             t.Put("balance", Bytes(EventBalance{}));
         },
         "package_4_17 no_data segment0: event_id:17, variant: 0, error: 'missing default segment'"},
    };
    // One controller serves all the cases, so each begins by undoing what the last one left: its
    // resources, the removed package, the reports and the noted validity.
    for (const Case& c : cases) {
        door.Resources.clear();
        door.Downloaded.insert(Events::Testing::Key(levels));
        analytics->Clear();
        seen.clear();
        // Assigned in place, because the controller was built on this very object and goes on
        // using it.
        event = BookEventFake{};
        c.Arrange(*this);
        EXPECT_FALSE(controller.TrySetBalance()) << c.Name;
        EXPECT_TRUE(Removed()) << c.Name;
        EXPECT_EQ(seen, (std::vector<bool>{false})) << c.Name;
        ASSERT_FALSE(Reports().empty()) << c.Name;
        // The last report is compared because a case can send several: a chosen segment that is
        // absent is reported before the fallback to "segment0" is tried.
        EXPECT_TRUE(Reports().back().starts_with(c.Report)) << c.Name << ": " << Reports().back();
    }
}

// With no package there is nothing to look up or remove, yet the failure is still announced and
// reported, with "package_Levels" as the source in place of type and id.
TEST_F(BookBalanceReaderTest, WithoutALevelsPackageReadingFailsTouchingNothing) {
    BalanceController none{event, door, std::nullopt};
    std::vector<bool> seenHere;
    auto subscription = none.BalanceValidationChanged().Subscribe([&](bool v) { seenHere.push_back(v); });
    EXPECT_FALSE(none.TrySetBalance());
    EXPECT_EQ(seenHere, (std::vector<bool>{false}));
    EXPECT_TRUE(door.LookedUp.empty());
    EXPECT_TRUE(door.Calls.empty());
    EXPECT_EQ(Reports(),
              (std::vector<std::string>{
                  "package_Levels no_data balance: event_id:17. error: 'levels package is null'"}));
}

TEST_F(BookBalanceReaderTest, VariantChangesRereadOnlyAValidIncompleteEvent) {
    controller.TrySetNewBalance(); // never valid: nothing
    EXPECT_TRUE(door.LookedUp.empty());
    EXPECT_EQ(event.BalanceWrites, 0);

    PutBook("balance", "segment0");
    PutVariants({{4, 7}});
    PutBook("balance_7", "segment_7_0");
    ASSERT_TRUE(controller.TrySetBalance());
    // Passing on the index is enough to start a reading: 4 is saved, the table gives 7, and
    // "balance_7" with "segment_7_0" replaces the book in force. Validity is announced as true
    // again, with no false in between.
    controller.UpdateVariantIndex(4);
    EXPECT_EQ(event.Variant, 4U);
    EXPECT_EQ(event.Balance, 7U);
    EXPECT_EQ(event.BalanceWrites, 3); // 0, then 0 again before the new read, then 7
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));

    // A completed event keeps its book: even the new variant index is not saved.
    event.Completed = true;
    controller.UpdateVariantIndex(0);
    EXPECT_EQ(event.Variant, 4U);
    EXPECT_EQ(event.Balance, 7U);
}

TEST_F(BookBalanceReaderTest, AnActiveEventReportsItsStateOnceTheBalanceIsSet) {
    PutBook("balance", "segment0");
    event.Downloaded = {Core::Records::EventPackageType::Banner, Core::Records::EventPackageType::Resources,
                        Core::Records::EventPackageType::Levels};
    ASSERT_TRUE(controller.TrySetBalance());
    const auto states = analytics->EventsNamed("lo_state");
    ASSERT_EQ(states.size(), 1U);
    EXPECT_EQ(states[0].Param("state"), "active");
}

// The game's side of the variants: the active variant per event type.
class VariantAdapter final : public Core::IEventsAdapterLevels {
public:
    std::uint32_t Active = 0;
    std::vector<std::uint32_t> Asked;
    Base::Event<> Changed;

    std::uint32_t CompletedLevelsCount() const override { return 0; }
    Base::Event<std::uint32_t>& CompletedLevelsCountChanged() override { return _completed; }
    Base::Event<>& ActiveVariantsChanged() override { return Changed; }
    std::int32_t GetSegment() override { return 0; }
    std::int32_t GetSegmentationParameter(std::uint32_t) override { return 0; }
    std::uint32_t GetActiveVariant(std::uint32_t eventTypeId) override {
        Asked.push_back(eventTypeId);
        return Active;
    }
    void RequestLevelStart(const EventPlayRequest&) override {}

private:
    Base::Event<std::uint32_t> _completed;
};

TEST_F(BookBalanceReaderTest, TheGamesVariantChangeReachesEveryEventsController) {
    BookEventFake other;
    BalanceController second{other, door, std::nullopt};
    VariantAdapter adapter;
    Core::SubControllerClient client;
    client.Initialize(adapter);
    // The controllers are handed over through a callback. Declared last, `variants` is destroyed
    // first, before the client and adapter it is connected to.
    SubControllerVariants variants([&]() { return std::vector<BalanceController*>{&controller, &second}; });
    variants.Initialize(client);

    adapter.Active = 5;
    adapter.Changed.Invoke();
    // One question to the game serves both controllers.
    EXPECT_EQ(adapter.Asked, (std::vector<std::uint32_t>{103}));
    EXPECT_EQ(event.Variant, 5U);
    EXPECT_EQ(other.Variant, 5U);
    EXPECT_TRUE(door.LookedUp.empty()); // neither was valid: the next read uses the new index
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
