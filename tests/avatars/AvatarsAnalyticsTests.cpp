/*
 * Checks the events that the static AvatarsAnalytics functions send: the event id, and the
 * parameters with their exact text and order. A table pairs a call with what it should record, and
 * one loop runs each call against a recorder of its own, so no case sees the events of another.
 */
#include "avatars/core/AvatarsAnalytics.h"
#include "fakes/RecordingAnalytics.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Avatars::Testing {
namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

TEST(AvatarsAnalytics, EventsCarryTheirParametersInOrder) {
    struct Case {
        const char* name;
        // The call is stored and not made here, because it has to run after the loop has set up
        // the recorder.
        std::function<void()> send;
        const char* eventId;
        Params params;
    };
    // Parameters without a value are left out: avatar id -1 and an empty last argument of
    // AvatarGet add no pair, while id 0 is a real avatar and is sent. The kind is "Special" in
    // avatar_get but "special" in avatar_change, and the comparison is case-sensitive.
    const Case cases[] = {
        {"screen",
         [] { AvatarsAnalytics::Screen("avatars_basic", "me_screen"); },
         "avatar_screen",
         {{"screen", "avatars_basic"}, {"placement", "me_screen"}}},
        {"action without avatar",
         [] { AvatarsAnalytics::Action("avatar_screen", "back", -1); },
         "avatar_screen_action",
         {{"type", "avatar_screen"}, {"action", "back"}}},
        {"action on a cell",
         [] { AvatarsAnalytics::Action("avatars_basic", "avatar_locked", 0); },
         "avatar_screen_action",
         {{"type", "avatars_basic"}, {"action", "avatar_locked"}, {"avatar_id", "0"}}},
        {"basic unlock",
         [] { AvatarsAnalytics::AvatarGet(4, 500, AvatarType::Basic, ""); },
         "avatar_get",
         {{"avatar_id", "4"}, {"avatar_score", "500"}, {"type", "Basic"}}},
        {"special claim",
         [] { AvatarsAnalytics::AvatarGet(12, 0, AvatarType::Special, "book"); },
         "avatar_get",
         {{"avatar_id", "12"}, {"avatar_score", "0"}, {"type", "Special"}, {"lo_type", "book"}}},
        {"change",
         [] { AvatarsAnalytics::AvatarChange(12, 4, AvatarType::Special); },
         "avatar_change",
         {{"avatar_id", "12"}, {"previous_id", "4"}, {"type", "special"}}},
        {"handled exception",
         [] { AvatarsAnalytics::SendGameHandledException("ModuleData", "no_data"); },
         "game_handled_exception",
         {{"module", "avatars"}, {"version", "1.1.5"}, {"source", "ModuleData"}, {"reason", "no_data"}}},
        {"handled exception with object and message",
         [] { AvatarsAnalytics::SendGameHandledException("default", "invalid_value", "T", "cdn is null"); },
         "game_handled_exception",
         {{"module", "avatars"},
          {"version", "1.1.5"},
          {"source", "default"},
          {"reason", "invalid_value"},
          {"object", "T"},
          {"message", "cdn is null"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the count of one below covers this call alone.
        Fakes::ScopedRecordingAnalytics analytics;
        c.send();
        const auto events = (*analytics).Events();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].EventId, c.eventId);
        EXPECT_EQ(events[0].Params, c.params);
        EXPECT_FALSE(events[0].WithConsentParams);
    }
}

} // namespace
} // namespace Corvane::Avatars::Testing
