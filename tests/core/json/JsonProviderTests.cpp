/*
 * Checks two JSON providers by writing small records to text and reading them back. The same
 * records show which input is read leniently, with unknown or absent members, and which input ends
 * in a JsonException. A subclass replaces the hook for failed reads, so the same reading call
 * hands back an empty value instead of throwing.
 */
#include "core/json/JsonForm.h"
#include "core/json/LibraryJsonProvider.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Json {
namespace {

struct Reward {
    std::string Kind = "coins";
    int Amount = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Reward, Kind, Amount)
};

struct EventRecord {
    int Id = -1;
    std::string Title = "untitled";
    std::vector<Reward> Rewards;
    // Rewards are compared by count alone, so records whose single rewards differ still compare
    // equal. The round trip test pins the reward's contents through the exact text instead.
    bool operator==(const EventRecord& o) const {
        return Id == o.Id && Title == o.Title && Rewards.size() == o.Rewards.size();
    }
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(EventRecord, Id, Title, Rewards)
};

// A provider that reports a failed read and goes on with the empty value.
class ForgivingProvider : public LibraryJsonProvider {
public:
    // Mutable because ReadFailed is const and still has to add to the list.
    mutable std::vector<std::string> Reports;

protected:
    // Returning normally, without rethrowing, is what lets FromJson go on and return the empty
    // value.
    void ReadFailed(std::exception_ptr error) const override {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Reports.push_back(e.what());
        }
    }
};

TEST(JsonProviders, RecordsRoundTripCompactly) {
    LibraryJsonProvider library;
    const EventRecord record{7, "Spring", {{"hints", 3}}};
    const std::string text = library.ToJson(record);
    // Members come out sorted by name, not in declaration order: Kind is declared before Amount
    // but written after it.
    EXPECT_EQ(text, R"({"Id":7,"Rewards":[{"Amount":3,"Kind":"hints"}],"Title":"Spring"})");
    EXPECT_EQ(library.FromJson<EventRecord>(text), record);
    GamehostJsonProvider gamehost;
    EXPECT_EQ(gamehost.FromJson<EventRecord>(gamehost.ToJson(record)), record);
}

TEST(JsonProviders, UnknownMembersAreToleratedAndMissingOnesKeepTheirDefaults) {
    LibraryJsonProvider library;
    const auto record =
        library.FromJson<EventRecord>(R"({"Id":3,"Extra":{"deep":[1,2]},"Rewards":[{"Amount":2}]})");
    EXPECT_EQ(record.Id, 3);
    EXPECT_EQ(record.Title, "untitled");
    ASSERT_EQ(record.Rewards.size(), 1u);
    EXPECT_EQ(record.Rewards[0].Kind, "coins");
    EXPECT_EQ(record.Rewards[0].Amount, 2);
}

TEST(JsonProviders, BadTextFailsWithAJsonErrorNeverACrash) {
    LibraryJsonProvider library;
    GamehostJsonProvider gamehost;
    struct Case {
        const char* Name;
        std::function<void()> Read;
    };
    // Each read sits in a lambda so that it runs, and throws, inside EXPECT_THROW. The garbage
    // bytes carry an explicit length of 3, since a string built from the bare literal would stop
    // at its zero byte.
    const std::vector<Case> cases = {
        {"truncated", [&] { (void)library.FromJson<EventRecord>(R"({"Id":3,)"); }},
        {"empty", [&] { (void)library.FromJson<EventRecord>(""); }},
        {"wrong kind", [&] { (void)library.FromJson<EventRecord>(R"({"Id":"three"})"); }},
        {"not an object", [&] { (void)library.FromJson<EventRecord>("[1,2]"); }},
        {"garbage bytes", [&] { (void)library.FromJson<int>(std::string("\xFF\xFE\x00", 3)); }},
        {"simple form wants an object", [&] { (void)gamehost.FromJson<int>("5"); }},
        {"untyped", [&] { (void)library.Parse("{"); }},
        {"text that is no UTF-8", [&] { (void)library.ToJson(std::string("\xC3")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_THROW(c.Read(), JsonException);
    }
    // The same text "5" that the gamehost provider refuses above is a plain int for the library
    // provider.
    EXPECT_EQ(library.FromJson<int>("5"), 5);
}

TEST(JsonProviders, AProviderCanReportAndGoOnWithTheEmptyValue) {
    ForgivingProvider provider;
    const auto record = provider.FromJson<EventRecord>("{broken");
    EXPECT_EQ(record, EventRecord{});
    EXPECT_EQ(provider.Reports.size(), 1u);
}

} // namespace
} // namespace Corvane::Json
