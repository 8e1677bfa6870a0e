/*
 * Tests the support desk module: the ticket payload it sends, when it may ask for the number of
 * unread replies, and how that timing survives a restart. The fixture starts the app module first
 * and then the desk, on a clock that moves when a test says so. Requests are counted from the
 * host's call log, and Answer plays the device's reply. A request is held back by an open
 * question, an unread reply or the interval since the last one, so most tests clear two of these
 * to look at the third.
 */
#include "PlatformTestSupport.h"
#include "core/di/ContextExceptions.h"
#include "core/runtime/CTime.h"
#include "engine/Gamehost.h"
#include "engine/core/RoutineManager.h"
#include "platform/ab/VaneAbController.h"
#include "platform/app/VaneAppController.h"
#include "platform/config/VaneConfig.h"
#include "platform/support/VaneZendesk.h"
#include "platform/utils/VaneUtils.h"

#include <functional>
#include <nlohmann/json.hpp>

namespace Corvane::Platform::Testing {
namespace {

using Core::DateTime;
using Core::DateTimeKind;
using Core::TimeSpan;

// 2024-03-01 10:00:00.123 UTC, as the device gives the install time.
constexpr std::int64_t InstallMilliseconds = 1'709'287'200'123;

// The support desk on a fixed UTC clock, with the app module it reads the
// install date and cuid from, and an engine whose focus the tests move.
class SupportDesk : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Core::CTime::SetUtcNow(DateTime(2024, 3, 7, 14, 5, 9, DateTimeKind::Utc));
        StartModules();
    }
    void TearDown() override {
        // The desk reads from the app module and so goes first, and both go before the base class
        // stops the host.
        desk.reset();
        app.reset();
        PlatformTest::TearDown();
    }

    // A start of the game on the current data folder: the app module, then the desk.
    void StartModules() {
        // Scripted before the modules exist, so the answers are there however early the modules
        // ask.
        Host().Answer("VaneUtils", "GetInstallDate", NativeValue(InstallMilliseconds));
        Host().Answer("IdentificationPlugin", "GetCuid", NativeValue(std::string("cuid-1")));
        app = VaneAppController::Create();
        app->Initialize();
        desk = VaneZendesk::Create();
        desk->Initialize();
    }
    // The next start runs in a runtime of its own; its clock goes on from
    // this one's, as the device's does.
    void Restart() {
        desk.reset();
        app.reset();
        const auto now = Core::CTime::UtcNow();
        // The folder is fetched from the old host before StartHost drops it, and the shared
        // pointer keeps it alive. The new run therefore finds the old run's saves, while its call
        // log starts empty.
        StartHost({}, Host().DataFolder());
        Core::CTime::SetUtcNow(now);
        StartModules();
    }
    void Later(TimeSpan delta) { Core::CTime::Advance(delta); }
    void Answer(const char* count) {
        // The count travels as text, so a test can also send something that is not a number.
        Host().EmitAndWait("CTicketsCountUpdated", count);
        DrainAll();
    }
    // Counts the calls on the current host, so it starts from 0 again after Restart.
    std::size_t CountRequests() const { return _host->CallsOf("CheckTickets").size(); }
    std::string PayloadOf(const char* method) const {
        const auto calls = _host->CallsOf(method);
        return calls.empty() ? std::string() : calls.back().TextArg(0).value_or("");
    }

    Engine::Gamehost engine;
    std::shared_ptr<VaneAppController> app;
    std::shared_ptr<VaneZendesk> desk;
};

TEST_F(SupportDesk, TheTicketPayloadHoldsTheFieldsInTheOrderFirstSet) {
    auto ab = VaneAbController::Create();
    ab->Initialize();
    Host().EmitAndWait("CABTestUpdated", R"({"first":"a","second":"b"})");
    DrainAll();
    // Set before the device utilities start, so this field stands before the disk space in the
    // payload below.
    desk->SetCustomParameter("8490070238106", "en");
    auto utils = VaneUtils::Create();
    utils->Initialize();
    // Scripted after Initialize and still found in the payload, so the value has to be asked for
    // later than the utilities' start. The number 123 is sent as the text "123".
    Host().Answer("StabilityPlugin", "GetAvailableDiskMemoryBytes", NativeValue(std::int64_t{123}));

    desk->ShowHelpCenter(0);
    EXPECT_EQ(
        PayloadOf("ShowHelpCenter"),
        R"({"8490058267802":"2024-03-01T10:00:00.1230000Z","360012974318":"cuid-1","360009076018":"a,b",)"
        R"("8490070238106":"en","8490045950362":"123"})");

    // A value the old cleaning left whole, and one with a control character,
    // still give a JSON object; a second value of a field replaces the first.
    desk->SetCustomParameter("8490070238106", "\"");
    // The tab is removed, while the 0x01 character stays in the value and has to be escaped for
    // the payload to parse.
    desk->SetCustomParameter("1", "tab\there\x01");
    desk->SendTicketWithoutUI(0, std::nullopt);
    const auto sent = Host().CallsOf("SendTicketWithoutUI");
    ASSERT_EQ(sent.size(), 1u);
    const nlohmann::json payload = nlohmann::json::parse(sent[0].TextArg(0).value_or(""));
    EXPECT_EQ(payload.at("8490070238106"), "\"");
    EXPECT_EQ(payload.at("1"), "tabhere\x01");
    EXPECT_EQ(sent[0].TextArg(1), "") << "no description is sent as an empty text";
}

TEST_F(SupportDesk, WithoutGroupsOrDeviceUtilitiesTheirFieldsAreEmptyOrLeftOut) {
    auto ab = VaneAbController::Create();
    ab->Initialize();
    // An empty set of groups still gives the field, with an empty text, unlike the disk space,
    // which is left out altogether.
    Host().EmitAndWait("CABTestUpdated", "{}");
    DrainAll();
    desk->StartNewRequest(0);
    const nlohmann::json payload = nlohmann::json::parse(PayloadOf("StartNewRequest"));
    EXPECT_EQ(payload.at("360009076018"), "");
    EXPECT_FALSE(payload.contains("8490045950362"))
        << "no free storage before the device utilities are ready";
}

TEST_F(SupportDesk, APlayerWhoNeverOpenedItAsksAtOnceAndAtMostOncePerInterval) {
    desk->RequestUnreadMessagesCount();
    EXPECT_EQ(CountRequests(), 1u);
    // The answer ends the wait for a reply, so that the interval alone decides below: 30 s is too
    // early, and 30 + 31 = 61 s is late enough.
    Answer("0");
    Later(TimeSpan::FromSeconds(30));
    desk->RequestUnreadMessagesCount();
    EXPECT_EQ(CountRequests(), 1u) << "30 s after the last request";
    Later(TimeSpan::FromSeconds(31));
    desk->RequestUnreadMessagesCount();
    EXPECT_EQ(CountRequests(), 2u);
}

TEST_F(SupportDesk, AnUnansweredRequestBlocksTheRestOfTheRun) {
    desk->RequestUnreadMessagesCount();
    // Ten minutes are far beyond the 61 s that suffice after an answer, so what holds the second
    // request back is the missing answer.
    Later(TimeSpan::FromMinutes(10));
    desk->RequestUnreadMessagesCount();
    EXPECT_EQ(CountRequests(), 1u);
}

TEST_F(SupportDesk, AnUnreadReplyBlocksRequestsUntilTheDeskIsOpened) {
    std::vector<std::int32_t> counts;
    auto subscription =
        desk->UpdateMessagesCount().Subscribe([&](std::int32_t count) { counts.push_back(count); });
    desk->RequestUnreadMessagesCount();
    Answer("2");
    EXPECT_EQ(desk->MessagesCount(), 2);
    EXPECT_EQ(counts, std::vector<std::int32_t>{2});
    // The interval has long passed by then and the request was answered, which leaves the unread
    // count of 2 as the cause of the block.
    Later(TimeSpan::FromMinutes(5));
    desk->RequestUnreadMessagesCount();
    EXPECT_EQ(CountRequests(), 1u);

    desk->ShowUserTickets(0);
    desk->RequestUnreadMessagesCount();
    EXPECT_EQ(CountRequests(), 2u);
    // Not a number: the count stays, the wait ends.
    Answer("abc");
    // The event is raised again with the old count. The count still reads 2 when the third request
    // goes out, so it is the opening of the desk that lifted the block, not a count of zero.
    EXPECT_EQ(desk->MessagesCount(), 2);
    EXPECT_EQ(counts, (std::vector<std::int32_t>{2, 2}));
    Later(TimeSpan::FromSeconds(61));
    desk->RequestUnreadMessagesCount();
    EXPECT_EQ(CountRequests(), 3u);
}

TEST_F(SupportDesk, ComingBackFromTheHelpCentreAsksAtOnceAndRaisesClosed) {
    int closed = 0;
    auto subscription = desk->ZendeskClosed().Subscribe([&] { ++closed; });
    desk->RequestUnreadMessagesCount();
    Answer("0");
    desk->ShowHelpCenter(0);
    // Losing and regaining focus stands for the help centre covering the game. The second request
    // comes from the return itself: the test makes no call for it, and the clock has not moved.
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_EQ(CountRequests(), 2u) << "the interval does not hold after the desk closes";
    EXPECT_EQ(closed, 1);
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_EQ(closed, 1) << "only a focus that follows a screen";
}

TEST_F(SupportDesk, TheOpeningTimeOutlivesARestartAndTenDaysEndTheRequests) {
    desk->ShowHelpCenter(0);
    EXPECT_TRUE(std::filesystem::exists(WrapperSaveHelper::Directory() / "LastZendeskOpened" / "0.bytes"));
    Later(TimeSpan::FromDays(9));
    // The new run knows of the opening through the saved file alone. After 9 days it still asks.
    Restart();
    desk->RequestUnreadMessagesCount();
    EXPECT_EQ(CountRequests(), 1u);
    Answer("0");
    Later(TimeSpan::FromDays(2));
    Restart();
    desk->RequestUnreadMessagesCount();
    // 9 + 2 = 11 days. The request made on day 9 does not restart the count, or this would be day
    // 2 and a request would go out.
    EXPECT_EQ(CountRequests(), 0u) << "11 days after the last opening";
}

TEST_F(SupportDesk, TheRemoteConfigurationSetsTheIntervalAndTheDays) {
    auto config = VaneConfig::Create("1.0", Corvane::Utils::RoutineManager::Instance());
    config->Initialize();
    // The settings travel as a text inside another JSON object, hence the two dumps. The "x" is no
    // number of days, and it must not keep the interval beside it from being taken over.
    const nlohmann::json settings{{"config_app_version", "1.0"},
                                  {"zendesk_requests_interval_sec", 10},
                                  {"zendesk_days_after_ticket", "x"}};
    Host().EmitAndWait("CConfigReceived", nlohmann::json{{"config", settings.dump()}}.dump());
    DrainAll();
    desk->RequestUnreadMessagesCount();
    Answer("0");
    // 15 s lies above the configured 10 s but below the 30 s that were still too early without a
    // configuration, so the second request proves the new interval.
    Later(TimeSpan::FromSeconds(15));
    desk->RequestUnreadMessagesCount();
    EXPECT_EQ(CountRequests(), 2u);
}

TEST_F(SupportDesk, CallsBeforeInitialisationNameTheModule) {
    desk.reset();
    app.reset();
    // A new run without any modules, so the desk made next has not been initialised and finds no
    // app module either.
    StartHost();
    auto fresh = VaneZendesk::Create();
    const std::vector<std::pair<const char*, std::function<void()>>> calls{
        {"ShowUserTickets", [&] { fresh->ShowUserTickets(0); }},
        {"ShowHelpCenter", [&] { fresh->ShowHelpCenter(0); }},
        {"StartNewRequest", [&] { fresh->StartNewRequest(0); }},
        {"SendTicketWithoutUI", [&] { fresh->SendTicketWithoutUI(0, "d"); }},
        {"RequestUnreadMessagesCount", [&] { fresh->RequestUnreadMessagesCount(); }},
    };
    for (const auto& [name, call] : calls) {
        try {
            call();
            // ADD_FAILURE lets the loop go on to the remaining calls, where FAIL would leave the
            // test at the first one. An exception of another type is not caught here and fails the
            // test.
            ADD_FAILURE() << name << " did not throw";
        } catch (const Core::CNotInitializedException& e) {
            EXPECT_EQ(e.Message(), "VaneZendesk") << name;
        }
    }
}

} // namespace
} // namespace Corvane::Platform::Testing
