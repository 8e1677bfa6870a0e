/*
 * Drives the controller's public API against fake event types and checks which types hear a call,
 * in what order, and how their answers are joined. RecordingFeatures writes into the log of the
 * type it was made for; a test then compares what Take returns with an exact list, so an extra,
 * missing or misplaced call fails. The fixture leaves types 107 and 101 enabled, and 107 is asked
 * before 101. Flags that steer start-up, such as Enabled, must be set before Initialize. A Take
 * right after it drops the notes made so far, leaving later lists to the test's own calls.
 */
#include "EventsFixture.h"

#include <any>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core::Testing {
namespace {

// Every feature at once, each call written to its type's log.
class RecordingFeatures final : public IEventTypeFeatureAnyLevels,
                                public IEventTypeFeatureDeeplink,
                                public IEventTypeFeatureNotifications,
                                public IEventTypeFeatureScorePoints,
                                public IEventTypeFeatureWinScreenWidgets {
public:
    // Keeps a bare pointer, so the FakeEventType must outlive this object. Note puts the type's id
    // in front of the text: "link events" is logged as "107 link events".
    explicit RecordingFeatures(FakeEventType& type) : _type(&type) {}
    // While this is false a link is noted and then declined, so the search moves on and the log
    // shows the whole order of asking.
    bool TakesLinks = false;

    using IEventTypeFeatureAnyLevels::AnyLevelCompleted;
    void AnyLevelStarted(const std::string& id, std::int32_t, std::int32_t) override {
        _type->Note("started " + id);
    }
    void AnyLevelCompleted(const std::string& id, std::int32_t, std::int32_t, const std::any& data) override {
        // Data that is set must hold a std::string, as any_cast throws std::bad_any_cast for
        // another type. Unset data is written as "null".
        _type->Note("completed " + id + " " + (data.has_value() ? std::any_cast<std::string>(data) : "null"));
    }
    bool TryOpenByDeeplink(const EventDeeplink& link) override {
        _type->Note("link " + link.Target());
        return TakesLinks;
    }
    std::optional<std::vector<EventNotificationData>> GetNotifications() override {
        // The type's own id serves as the notification id, so a joined list shows which types
        // contributed.
        return std::vector<EventNotificationData>{{.NotificationId = std::to_string(_type->EventTypeId())}};
    }
    bool TryOpenFromNotification(const EventNotificationIntent& intent) override {
        _type->Note("notification " + std::to_string(intent.EventId()));
        return true;
    }
    void LevelScorePointsAchieved(const std::string&, std::int32_t, std::int32_t, std::uint32_t points,
                                  const std::any&) override {
        _type->Note("points " + std::to_string(points));
    }
    std::optional<WinScreenWidgetPairs> GetWidgets(std::int32_t) override {
        // One real pair and one null: the null checks that stamping the type's id on the pairs
        // copes with an empty entry and keeps it.
        return WinScreenWidgetPairs{
            std::make_shared<WinScreenWidgetPair>(Engine::TemplateReference(), std::any()), nullptr};
    }
    // A single null entry is enough, since the wallets test counts entries without reading them.
    std::optional<WalletDataPairs> GetWalletsList(std::int32_t) override { return WalletDataPairs{nullptr}; }

private:
    FakeEventType* _type;
};

class EventsPublicApi : public EventsFixture {
protected:
    EventsPublicApi() {
        for (const auto& type : types) {
            // Runs when the type registers its features, which a disabled type does not do. One
            // shared object goes in under five interfaces, so calls through different features
            // land in one log in the order they were made.
            type->RegisterFeatures = [](FakeEventType& t) {
                auto features = std::make_shared<RecordingFeatures>(t);
                t.Add<IEventTypeFeatureAnyLevels>(features);
                t.Add<IEventTypeFeatureDeeplink>(features);
                t.Add<IEventTypeFeatureNotifications>(features);
                t.Add<IEventTypeFeatureScorePoints>(features);
                t.Add<IEventTypeFeatureWinScreenWidgets>(features);
            };
        }
        // This happens before a test body calls Initialize, so a test can still change Enabled for
        // its own needs.
        for (const std::uint32_t id : {103u, 106u, 111u, 104u}) {
            Type(id).Enabled = false;
        }
    }
    EventsPublicApiUi& Ui() { return controller.PublicApi().Ui(); }
    EventsPublicApiEvents& Events() { return controller.PublicApi().Events(); }
    EventsPublicApiLevels& Levels() { return controller.PublicApi().Levels(); }
};

TEST_F(EventsPublicApi, TheFirstOpenTypeThatTakesAPopupOrLinkWins) {
    Type(107).TakesPopup = true;
    Type(101).TakesPopup = true;
    Initialize();
    Take();
    EXPECT_TRUE(Ui().TryShowPopup({}));
    // 101 would take the popup too, but the search ends at the first taker, so it is not asked.
    EXPECT_EQ(Take(), std::vector<std::string>{"107 TryShowPopup"});
    EXPECT_FALSE(Ui().TryShowPopupOnWinScreen({})) << "the default takes nothing";

    // The query is not part of the target: both types note plain "events".
    EXPECT_FALSE(Events().TryOpenByDeeplink("myapp://events?eventid=3"));
    EXPECT_EQ(Take(), (std::vector<std::string>{"107 link events", "101 link events"}));
    // A link with another scheme is refused before a type is asked, hence the empty log.
    EXPECT_FALSE(Events().TryOpenByDeeplink("https://events"));
    EXPECT_TRUE(Take().empty());

    // The intent text carries both numbers: 107 picks the type to call and 5 reaches it as the
    // event id.
    EXPECT_TRUE(Events().TryOpenFromNotification(EventNotificationIntent::GetIntentString(107, 5)));
    EXPECT_EQ(Take(), std::vector<std::string>{"107 notification 5"});
    // Three refusals that reach no type: a disabled type, a foreign prefix and a type id that is
    // not a number.
    EXPECT_FALSE(Events().TryOpenFromNotification("events_core:103:5")) << "disabled";
    EXPECT_FALSE(Events().TryOpenFromNotification("foo:107:5"));
    EXPECT_FALSE(Events().TryOpenFromNotification("events_core:x:5"));
    EXPECT_TRUE(Take().empty());
}

TEST_F(EventsPublicApi, ATemporarilyDisabledTypeIsSkippedByWhatAsksEveryTypeButAnswersByItsId) {
    Type(107).TakesPopup = true;
    Type(107).Title = "Postcards";
    Type(107).Finished = 4;
    Type(101).Finished = 2;
    auto m = Managers();
    // 107 stays enabled but starts out temporarily disabled. The two states differ: a disabled
    // type gives no title and opens no screen, while this one still does both.
    m.TemporarilyDisabledSubs = {107};
    controller.Initialize(std::move(m));
    Take();

    EXPECT_FALSE(Ui().TryShowPopup({}));
    Levels().AnyLevelStarted("default", 0, 0);
    Levels().LevelScorePointsAchieved("default", 0, 0, 7, nullptr);
    EXPECT_FALSE(Events().TryOpenByDeeplink("myapp://events"));
    // A notification names its type by id, yet it is refused here like the calls that go round the
    // types, and 107 notes nothing.
    EXPECT_FALSE(Events().TryOpenFromNotification("events_core:107:1"));
    EXPECT_EQ(Take(), (std::vector<std::string>{"101 TryShowPopup", "101 started default", "101 points 7",
                                                "101 link events"}));
    ASSERT_TRUE(Events().GetNotifications());
    ASSERT_EQ(Events().GetNotifications()->size(), 1u);
    EXPECT_EQ(Events().GetNotifications()->front().NotificationId, "101");
    EXPECT_EQ(Ui().GetWalletsList(0)->size(), 1u);
    // 101 alone answers with two entries, so a size of 2 shows both that 107 was left out and that
    // the null pair was kept.
    ASSERT_EQ(Ui().GetWinScreenWidgets(0)->size(), 2u);
    EXPECT_EQ(Ui().GetWinScreenWidgets(0)->front()->EventTypeId, 101u) << "stamped with the type's id";

    // From here the request names type 107 itself, and the temporary state no longer matters.
    const EventPlayRequest request{.EventType = 107, .EventId = 9};
    EXPECT_EQ(Ui().GetEventTitle(request), "Postcards");
    EXPECT_TRUE(Ui().OpenEventScreen(request, Analytics::OpenPlacement::g_startscreen, true));
    Levels().EventLevelStarted(request);
    Levels().EventLevelCompleted(request, 30, {{"hints", "1"}}, {});
    Levels().EventLevelLose(request, 40, {{"hints", "1"}}, std::any(5));
    // The completed note ends in the number of boosters used, 1, and not in the 30 passed before
    // them; the lose note ends in its second argument, 40.
    EXPECT_EQ(Take(), (std::vector<std::string>{"107 GetEventTitle 9", "107 OpenEventScreen 9 g_startscreen",
                                                "107 EventLevelStarted", "107 EventLevelCompleted 1",
                                                "107 EventLevelLose 40"}));
    const auto finished = Events().GetFinishedEventsCount(EventFinishFilter::All);
    ASSERT_TRUE(finished);
    // 101's 2 and 107's 4 make 6: finishes of a temporarily disabled type still count.
    EXPECT_EQ(finished->Total, 6u);
    EXPECT_EQ(finished->FinishesBySubs, (std::map<std::uint32_t, std::uint32_t>{{101, 2}, {107, 4}}));

    // Lifted, the type is open again.
    Events().SetSubsTemporarilyDisabledState(std::vector<std::uint32_t>{107}, true);
    // 107 is the type that takes popups and 101 declined above, so true means 107 is being asked
    // again.
    EXPECT_TRUE(Ui().TryShowPopup({}));
}

TEST_F(EventsPublicApi, FinishCountsWithNoTypeEnabledAreZeroAndEmpty) {
    Type(107).Enabled = false;
    Type(101).Enabled = false;
    Initialize();
    const auto finished = Events().GetFinishedEventsCount(EventFinishFilter::Win);
    // With no type to ask, the result is still present and holds zeros; it is not an empty
    // optional.
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->Total, 0u);
    EXPECT_TRUE(finished->FinishesBySubs.empty());
    EXPECT_EQ(Ui().GetEventTitle(107, 1), std::nullopt);
    EXPECT_FALSE(Ui().OpenEventScreen(107, 1, "g_startscreen", false));
}

TEST_F(EventsPublicApi, LevelPackTextsAndPerTypeResultData) {
    Type(107).PackFile = LevelPackBytes{'{', '}'};
    Initialize();
    Take();
    // The two bytes of the pack file come back unchanged as text.
    EXPECT_EQ(Levels().GetStringFromLevelPack(107, 1, "levels"), "{}");
    EXPECT_EQ(Levels().GetStringFromLevelPack(101, 1, "levels"), "") << "a missing file is empty, not none";
    EXPECT_EQ(Levels().GetStringFromLevelPack(555, 1, 7u), "");
    // The bytes variant does tell a missing file apart: it gives no value, where the text variant
    // gives an empty string.
    EXPECT_EQ(Levels().GetBytesFromLevelPack(EventPlayRequest{.EventType = 101}, "levels"), std::nullopt);

    // Result data is looked up by type id. 107 has no entry and gets unset data, the same as both
    // types get when the whole map is null.
    const SubsData data{{101, std::any(std::string("holiday's"))}};
    Levels().AnyLevelCompleted("lvl", 0, 0, &data);
    Levels().AnyLevelCompleted("none", 0, 0, nullptr);
    EXPECT_EQ(Take(), (std::vector<std::string>{"107 completed lvl null", "101 completed lvl holiday's",
                                                "107 completed none null", "101 completed none null"}));
}

TEST_F(EventsPublicApi, PlayRequestsAndLifeEventsOfEveryTypeReachTheGame) {
    Initialize();
    std::vector<std::uint32_t> finished;
    // Packs type and event into one number, so 104 and 2 give 104002 and one comparison checks
    // both arguments.
    const auto watching = Events().EventFinished().Subscribe(
        [&](std::uint32_t type, std::uint32_t id, std::uint32_t) { finished.push_back(type * 1000 + id); });
    // 104 is disabled, yet its provider's signals stay connected: both the play request and the
    // finish get through.
    Type(104).ProviderLevels().RequestLevelStart().Invoke(EventPlayRequest{.EventType = 104, .LevelNum = 3});
    Type(104).ProviderEventsStates().EventFinished().Invoke(104, 2, 0);
    ASSERT_EQ(adapters->LevelStarts.size(), 1u) << "a disabled type's play request still reaches the game";
    EXPECT_EQ(adapters->LevelStarts[0].LevelNum, 3u);
    EXPECT_EQ(finished, std::vector<std::uint32_t>{104002});
}

// What a module inherits from the contract.
TEST_F(EventsPublicApi, TheContractsDefaultsForwardAndFeaturesAreFoundByInterface) {
    FakeEventType& type = Type(107);
    Initialize();
    Take();
    EXPECT_EQ(Type(103).GetFeature<IEventTypeFeatureAnyLevels>(), nullptr)
        << "a disabled type registers nothing";
    EXPECT_EQ(type.GetFeature<IEventTypeFeaturePreWinScreenAnimation>(), nullptr);
    // Adding a second object under an interface already registered replaces the first, and lookup
    // then returns the new one.
    const auto replacement = std::make_shared<RecordingFeatures>(type);
    type.Add<IEventTypeFeatureAnyLevels>(replacement);
    EXPECT_EQ(type.GetFeature<IEventTypeFeatureAnyLevels>().get(), replacement.get());

    IEventTypeProviderLevels& levels = type.ProviderLevels();
    const EventPlayRequest request{.EventType = 107};
    levels.EventLevelLose(request, 12, BoostersUsed{{"hints", "2"}}, std::any(1));
    levels.EventLevelCompleted(request, 12, BoostersUsed{}, std::any(1));
    // This overload takes the event id and the placement as plain values; the note has the same
    // form as for a call with a request.
    EXPECT_TRUE(type.ProviderUi().OpenEventScreen(3, "g_event_winscreen", true));
    EXPECT_EQ(Take(), (std::vector<std::string>{"107 EventLevelLose 12", "107 EventLevelCompleted 0",
                                                "107 OpenEventScreen 3 g_event_winscreen"}));

    EventPlayRequest universal{.LevelMode = EventLevelMode::Universal};
    EXPECT_FALSE(universal.UseAnyLevel());
    // Setting false is not a no-op: it moves Universal to Self, although UseAnyLevel was already
    // false before the call.
    universal.SetUseAnyLevel(false);
    EXPECT_EQ(universal.LevelMode, EventLevelMode::Self);
    universal.SetUseAnyLevel(true);
    EXPECT_TRUE(universal.UseAnyLevel());

    // The type would ask for its config to be cleared, but being disabled it returns false from
    // Initialize all the same.
    Type(104).AskClearConfig = true;
    EXPECT_FALSE(Type(104).Initialize({})) << "a disabled type asks no clear";
    EXPECT_FALSE(Type(104).IsEnabled());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core::Testing
