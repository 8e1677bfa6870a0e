/*
 * Converts old JSON records into the module's own types. The public readers check the outer shape
 * and hand nested objects to small converters, which read members through Get and Items. A wrong
 * shape at any depth is thrown and ends the whole record: Guarded turns it into none, while
 * SecondFormResults keeps its message. A saved result that has the right shape but unusable values
 * is merely left out.
 */
#include "tournaments/migration/OldRecords.h"

#include "core/json/JsonForm.h"

#include <charconv>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace Corvane::Tallyrun::Tournaments::Migration::OldRecords {

namespace {

using nlohmann::json;

// A record of another shape than the one kept: the whole key reads as none.
struct WrongShape : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Has to come before members are looked up: find on a value that is not an object reports nothing
// found, so a number or a list would otherwise read as a record with every member absent.
void RequireObject(const json& value, const char* record) {
    if (!value.is_object()) {
        throw WrongShape(std::string(record) + " is not an object");
    }
}

// The member, or null when it is absent.
const json* Member(const json& object, const char* name) {
    // The pointer leads into the given JSON and is valid only as long as that is.
    const auto found = object.find(name);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// An absent or null member gives `fallback`; one of another type throws
// (the integer types refuse numbers outside their range).
template <class T> T Get(const json& object, const char* name, T fallback = T{}) {
    // The fallback covers absence alone. A member that is present with the wrong type is not
    // replaced by it.
    const json* member = Member(object, name);
    return member ? Json::JsonForm<T>::Read(*member) : std::move(fallback);
}

// The present items of a list member, each read by `read`; an absent list
// gives none.
template <class T, class Read> std::vector<T> Items(const json& object, const char* name, const Read& read) {
    std::vector<T> items;
    const json* list = Member(object, name);
    if (!list) {
        return items;
    }
    if (!list->is_array()) {
        throw WrongShape(std::string(name) + " is not a list");
    }
    // Nulls are skipped before the reader sees them, so [a, null, b] gives two items. A reader
    // that returns an empty optional still adds an entry, which its caller has to filter out.
    for (const json& item : *list) {
        if (!item.is_null()) {
            items.push_back(read(item));
        }
    }
    return items;
}

// The number must fill the whole text. Blanks, a leading plus, trailing characters and values
// outside the type's range all give none: "12" reads as 12, but " 12" and "+12" do not read.
template <class Int> std::optional<Int> Whole(const std::string& text) {
    Int value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

// Runs `read`; a wrong shape anywhere gives none.
template <class Read> auto Guarded(const Read& read) -> std::optional<decltype(read())> {
    // When the reader itself returns an optional, the result is an optional inside another. Such
    // callers flatten it with value_or(std::nullopt), so a wrong shape and a deliberate none look
    // the same.
    try {
        return read();
    } catch (const WrongShape&) {
    } catch (const json::exception&) {
    }
    return std::nullopt;
}

TournamentsResponseTournamentTrophyData TrophyOf(const json& old) {
    RequireObject(old, "trophy");
    TournamentsResponseTournamentTrophyData trophy;
    // The award was kept as a text. One that is no number becomes 0 and the trophy stays, whereas
    // an award that is not a text at all fails the whole reply.
    trophy.AwardResourceId = UnsignedOrZero(Get<std::string>(old, "award"));
    trophy.Type = Get<std::string>(old, "type");
    trophy.Medal = Get<std::string>(old, "medal");
    trophy.MaxPlace = Get<std::int32_t>(old, "max_place");
    return trophy;
}

// The max score flag comes from the caller because the old format kept it beside the tournaments,
// in the reply's application, and not in the info.
TournamentsResponseTournamentInfoData InfoOf(const json& old, bool hasMaxScore) {
    RequireObject(old, "info");
    TournamentsResponseTournamentInfoData info;
    info.Name = Get<std::string>(old, "name");
    info.Cgas = Get<std::string>(old, "cgas");
    info.IsSilent = Get<bool>(old, "is_silent");
    info.StartTime = Get<std::int64_t>(old, "start_time");
    info.EndTime = Get<std::int64_t>(old, "end_time");
    info.HasMaxScore = hasMaxScore;
    for (auto& trophy : Items<TournamentsResponseTournamentTrophyData>(old, "trophies", TrophyOf)) {
        info.Trophies.push_back(std::move(trophy));
    }
    return info;
}

TournamentsResponseTournamentLeaderboardData RowOf(const json& old) {
    RequireObject(old, "score");
    TournamentsResponseTournamentLeaderboardData row;
    row.U = Get<std::string>(old, "u");
    row.P = Get<bool>(old, "p");
    row.Ms = Get<std::int32_t>(old, "ms");
    row.Mt = Get<std::int64_t>(old, "mt");
    row.Ts = Get<std::int32_t>(old, "ts");
    row.Tt = Get<std::int64_t>(old, "tt");
    return row;
}

TournamentsResponseTournamentAchievementData AchievementOf(const json& old) {
    RequireObject(old, "achievement");
    TournamentsResponseTournamentAchievementData achievement;
    achievement.Trophy = Get<std::string>(old, "trophy");
    achievement.Award = UnsignedOrZero(Get<std::string>(old, "award"));
    achievement.Type = Get<std::string>(old, "type");
    achievement.Medal = Get<std::string>(old, "medal");
    achievement.IsSilent = Get<bool>(old, "is_silent");
    achievement.ClaimedAt = Get<std::int64_t>(old, "claimed_at");
    return achievement;
}

// Serves both the running tournament and the result, which have the same shape. Absent members
// become zero, empty or false, and an absent info leaves the new one unset.
TournamentsResponseTournamentData TournamentOf(const json& old, bool hasMaxScore) {
    RequireObject(old, "tournament");
    TournamentsResponseTournamentData tournament;
    tournament.Uuid = Get<std::string>(old, "uuid");
    tournament.Status = Get<std::string>(old, "status");
    tournament.GamesLeft = Get<std::int32_t>(old, "games_left");
    tournament.TimeZone = Get<std::int32_t>(old, "timezone");
    tournament.ScoreGroup = Get<std::int32_t>(old, "score_group");
    if (const json* info = Member(old, "info")) {
        // The converted info lives only within this block, so SetInfo must not hold on to the
        // address it is given.
        const auto converted = InfoOf(*info, hasMaxScore);
        tournament.SetInfo(&converted);
    }
    for (auto& row : Items<TournamentsResponseTournamentLeaderboardData>(old, "scores", RowOf)) {
        tournament.Scores.push_back(std::move(row));
    }
    for (auto& achievement :
         Items<TournamentsResponseTournamentAchievementData>(old, "achievements", AchievementOf)) {
        tournament.Achievements.push_back(std::move(achievement));
    }
    return tournament;
}

// What both forms of a saved result keep alike: an id of 1 or more, the
// token and the saved game; none when one is missing.
struct ResultHead {
    std::int64_t Id = 0;
    std::string Token;
    // Points into the JSON the head was read from, so a head must not outlive that document.
    const json* Game = nullptr;
};
std::optional<ResultHead> HeadOf(const json& old, const char* record, const char* gameRecord) {
    RequireObject(old, record);
    ResultHead head{Get<std::int64_t>(old, "ResultId"), Get<std::string>(old, "Token"),
                    Member(old, "Result")};
    // An absent id reads as 0 and an absent token as empty, so this one test covers missing and
    // unusable values. They drop the single result, while a game that is present but not an object
    // throws below.
    if (head.Id < 1 || head.Token.empty() || !head.Game) {
        return std::nullopt;
    }
    RequireObject(*head.Game, gameRecord);
    return head;
}

// Expects a head from HeadOf, with a game that is a checked object. The time and score come in
// separately because the two forms store them differently; the time stamp flag sits in the same
// place in both.
TournamentsSavedGameResultData SavedResult(ResultHead head, std::int64_t time, std::int32_t score) {
    TournamentsSavedGameResultData result;
    result.ResultId = head.Id;
    result.Token = std::move(head.Token);
    result.Result = std::make_shared<SavedGameInfoData>();
    result.Result->GameInfo =
        std::make_shared<TournamentsRequestGameData>(TournamentsRequestGameData{time, score});
    result.Result->HasServerTimeStamp = Get<bool>(*head.Game, "hasServerTimeStamp");
    return result;
}

// A first-form result kept its game as the texts "time" and "score".
std::optional<TournamentsSavedGameResultData> FirstFormResult(const json& old) {
    // An absent head, an absent RequestInfo and a missing text all lead to none, which skips this
    // result and keeps its neighbours.
    auto head = HeadOf(old, "GameResult", "GameInfo");
    const json* texts = head ? Member(*head->Game, "RequestInfo") : nullptr;
    if (!texts) {
        return std::nullopt;
    }
    const auto info = Json::JsonForm<std::map<std::string, std::string>>::Read(*texts);
    const auto time = info.find("time");
    const auto score = info.find("score");
    if (time == info.end() || score == info.end()) {
        return std::nullopt;
    }
    const auto timeValue = Whole<std::int64_t>(time->second);
    const auto scoreValue = Whole<std::int32_t>(score->second);
    // The time must be at least 1 and the score at least 0. The texts "1700" and "0" make a
    // result; a score of "-1" or "7x" drops it.
    if (!timeValue || !scoreValue || *timeValue <= 0 || *scoreValue < 0) {
        return std::nullopt;
    }
    return SavedResult(std::move(*head), *timeValue, *scoreValue);
}

std::optional<TournamentsSavedGameResultData> SecondFormResult(const json& old) {
    auto head = HeadOf(old, "TournamentsSavedGameResult", "SavedGameInfo");
    const json* game = head ? Member(*head->Game, "GameInfo") : nullptr;
    if (!game) {
        return std::nullopt;
    }
    RequireObject(*game, "TournamentsGameRequest");
    // Here both values are JSON numbers. An absent time reads as 0 and is refused, while an absent
    // score reads as 0 and is accepted; in the first form both must be present.
    const auto time = Get<std::int64_t>(*game, "time");
    const auto score = Get<std::int32_t>(*game, "score");
    if (time < 1 || score < 0) {
        return std::nullopt;
    }
    return SavedResult(std::move(*head), time, score);
}

} // namespace

// Negative or too large texts also give 0: "4294967296" is one past the 32-bit range.
std::uint32_t UnsignedOrZero(const std::string& text) {
    return Whole<std::uint32_t>(text).value_or(0);
}

std::optional<std::string> TournamentId(const json& old) {
    auto id = Guarded([&] {
        RequireObject(old, "TournamentInfo");
        return Get<std::string>(old, "id");
    });
    // An object without an id reads as an empty text, so it ends as none here too.
    return id && !id->empty() ? id : std::nullopt;
}

std::optional<std::vector<std::string>> CachedResources(const json& old) {
    return Guarded([&]() -> std::optional<std::vector<std::string>> {
               RequireObject(old, "CachedResources");
               // Tells an absent list from an empty one. An empty list is returned as a value, and
               // StoreCachedResources would replace the stored list with it, while none keeps what
               // is stored.
               if (!Member(old, "Resources")) {
                   return std::nullopt;
               }
               return Items<std::string>(
                   old, "Resources", [](const json& id) { return Json::JsonForm<std::string>::Read(id); });
           })
        .value_or(std::nullopt);
}

std::optional<LastRequest> LastRequestOf(const json& old) {
    return Guarded([&] {
        RequireObject(old, "LastRequestDataOld");
        LastRequest last;
        last.TimeZone = Get<std::int32_t>(old, "timezone");
        // An absent group becomes -1, the same as the struct's default, since 0 would look like a
        // stored group. An empty object still gives a record, with time zone 0 and an empty state.
        last.ScoreGroup = Get<std::int32_t>(old, "score_group", -1);
        last.ServerState = Get<std::string>(old, "serverState");
        return last;
    });
}

std::optional<TournamentsResponseData> Reply(const json& old) {
    return Guarded([&] {
        RequireObject(old, "BackendSingleResponse");
        // Read before the tournaments because both conversions need it; without an application it
        // stays false. A reply with neither tournament still gives a record, not none.
        bool hasMaxScore = false;
        if (const json* application = Member(old, "application")) {
            RequireObject(*application, "ApplicationResponse");
            hasMaxScore = Get<bool>(*application, "has_max_score");
        }
        TournamentsResponseData reply;
        if (const json* tournament = Member(old, "tournament")) {
            const auto converted = TournamentOf(*tournament, hasMaxScore);
            reply.SetTournament(&converted);
        }
        if (const json* result = Member(old, "tournament_result")) {
            const auto converted = TournamentOf(*result, hasMaxScore);
            reply.SetTournamentResult(&converted);
        }
        reply.IsUpdatedFromServer = false;
        return reply;
    });
}

std::optional<Results> FirstFormResults(const json& old) {
    return Guarded([&]() -> std::optional<Results> {
               // A list, as in the second form, is turned away here without an exception. An
               // object whose results are all unusable gives an empty list, which differs from
               // none.
               if (!old.is_object() || !Member(old, "Results")) {
                   return std::nullopt;
               }
               Results valid;
               for (auto& result :
                    Items<std::optional<TournamentsSavedGameResultData>>(old, "Results", FirstFormResult)) {
                   if (result) {
                       valid.push_back(std::move(*result));
                   }
               }
               return valid;
           })
        .value_or(std::nullopt);
}

SecondForm SecondFormResults(const json& old) {
    SecondForm form;
    if (!old.is_array()) {
        return form;
    }
    // Guarded is not used because the reason has to reach the caller.
    try {
        for (const json& item : old) {
            if (item.is_null()) {
                continue;
            }
            if (auto result = SecondFormResult(item)) {
                form.Valid.push_back(std::move(*result));
            }
        }
    } catch (const std::exception& error) {
        // One item of the wrong shape discards the results already read. Two good items followed
        // by the number 5 leave Valid empty and Error as "TournamentsSavedGameResult is not an
        // object".
        form.Valid.clear();
        form.Error = error.what();
    }
    return form;
}

} // namespace Corvane::Tallyrun::Tournaments::Migration::OldRecords
