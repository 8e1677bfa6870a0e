/*
 * Keeps finished games in a saved list until they are reported as sent with success. A game enters
 * with an increasing id and either a server time or a device time; once a server time is known,
 * device times are shifted onto the server's clock, and only then is a game offered for sending.
 * Callers mark the offered games with AppToPending before a request and pass the same games to
 * RemoveFromPending after it, which frees them for another try or deletes them. Changes to the
 * list are followed by an asynchronous write.
 */
#include "tournaments/backend/SavedGamesProvider.h"

#include "core/runtime/CTime.h"
#include "tournaments/backend/Optimize.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/data/TournamentsDataWrappers.h"

#include <algorithm>

namespace Corvane::Tallyrun::Tournaments {

SavedGamesProvider::SavedGamesProvider(std::shared_ptr<TournamentsSavedGameResultsDataWrapper> wrapper,
                                       TimeStampController& clock)
    : _dataWrapper(std::move(wrapper)), _timestampController(&clock) {}

TournamentsSavedGameResultsData& SavedGamesProvider::Saved() {
    return *_dataWrapper->Data();
}

void SavedGamesProvider::WriteAsync() {
    _dataWrapper->WriteAsync();
}

bool SavedGamesProvider::HasSavedGameResults() {
    return !Saved().GameResults.empty();
}

void SavedGamesProvider::SavePassedLevel(std::int32_t score, const std::string& token) {
    if (score < 0) {
        return;
    }
    // Strictly increasing, so games saved within one clock tick all stay.
    if (!_lastResultIdRead) {
        // The highest saved id is read once, at the first save, so new ids continue above those of
        // an earlier run even when the device's clock was set back.
        for (const auto& entry : Saved().GameResults) {
            _lastResultId = std::max(_lastResultId, entry.ResultId);
        }
        _lastResultIdRead = true;
    }
    // With a last id of 500, a clock reading of 480 gives 501 and a reading of 900 gives 900.
    const std::int64_t id = std::max(Core::CTime::UtcNow().Ticks(), _lastResultId + 1);
    _lastResultId = id;
    auto result = std::make_shared<SavedGameInfoData>();
    result->HasServerTimeStamp = _timestampController->HasServerTimeStamp;
    // Without a server time the device's own clock is stored: the offset is
    // applied once, when the games move onto the server's clock.
    const std::int64_t time =
        result->HasServerTimeStamp ? _timestampController->ServerTimeStamp() : Optimize::UtcNowUnixSeconds();
    result->GameInfo = std::make_shared<TournamentsRequestGameData>(TournamentsRequestGameData{time, score});
    SaveGameResult(id, token, std::move(result));
}

void SavedGamesProvider::SaveGameResult(std::int64_t resultId, const std::string& token,
                                        std::shared_ptr<SavedGameInfoData> result) {
    auto& list = Saved().GameResults;
    TournamentsSavedGameResultData entry{resultId, token, std::move(result)};
    // An entry with the same id is replaced where it stands, so it keeps its place in the saving
    // order.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.ResultId == resultId; });
    if (it != list.end()) {
        *it = std::move(entry);
    } else {
        list.push_back(std::move(entry));
    }
    WriteAsync();
}

void SavedGamesProvider::TryApplyServerTimestamp() {
    auto& list = Saved().GameResults;
    if (list.empty() || !_timestampController->HasServerTimeStamp) {
        return;
    }
    const std::int64_t deviceNow = Optimize::UtcNowUnixSeconds();
    bool changed = false;
    for (auto& entry : list) {
        // Entries already on the server's clock are skipped, because a second shift would subtract
        // the offset twice.
        if (!entry.Result || !entry.Result->GameInfo || entry.Result->HasServerTimeStamp) {
            continue;
        }
        std::int64_t time = _timestampController->ApplyServerTimeStamp(entry.Result->GameInfo->Time);
        // With a device time of 1000 and an offset of 100, a game stamped 1200 shifts to 1100;
        // that is later than 1000, so the server's present time, 900, is stored instead.
        if (time > deviceNow) {
            time = _timestampController->ServerTimeStamp();
        }
        entry.Result->GameInfo->Time = time;
        entry.Result->HasServerTimeStamp = true;
        changed = true;
    }
    if (changed) {
        WriteAsync();
    }
}

std::optional<SavedGamesProvider::PerUser> SavedGamesProvider::GetGameResultsToSendPerUser() {
    if (Saved().GameResults.empty()) {
        return std::nullopt;
    }
    // The shift comes first because the loop below admits only games with a server time.
    TryApplyServerTimestamp();
    // This map can stay empty when the saved games are pending, invalid or without a server time;
    // nullopt means that nothing is saved.
    PerUser perUser;
    for (const auto& entry : Saved().GameResults) {
        if (entry.IsValid() && !IsPending(entry.ResultId) && entry.Result->HasServerTimeStamp) {
            perUser[entry.Token].GameResults.push_back(entry);
        }
    }
    return perUser;
}

void SavedGamesProvider::AppToPending(const TournamentsSavedGameResultsData& results) {
    for (const auto& entry : results.GameResults) {
        // A game marked by two requests has a count of 2 and stays pending until both have ended.
        ++_pendingForResponse[entry.ResultId];
    }
}

void SavedGamesProvider::RemoveFromPending(bool success, const TournamentsSavedGameResultsData& results) {
    for (const auto& entry : results.GameResults) {
        auto it = _pendingForResponse.find(entry.ResultId);
        if (it != _pendingForResponse.end() && --it->second <= 0) {
            _pendingForResponse.erase(it);
        }
    }
    // A success deletes the games even if another request still counts them as pending.
    if (success) {
        RemoveFromCache(results);
    }
}

void SavedGamesProvider::RemoveFromCache(const TournamentsSavedGameResultsData& results) {
    auto& list = Saved().GameResults;
    if (list.empty() || results.GameResults.empty()) {
        return;
    }
    // Each given id removes the first saved entry with it, in one pass.
    std::unordered_map<std::int64_t, std::int32_t> toRemove;
    // The count limits the removal: id 7 given once removes one entry with id 7, given twice at
    // most two.
    for (const auto& entry : results.GameResults) {
        ++toRemove[entry.ResultId];
    }
    const auto before = list.size();
    std::erase_if(list, [&](const TournamentsSavedGameResultData& entry) {
        auto it = toRemove.find(entry.ResultId);
        if (it == toRemove.end() || it->second == 0) {
            return false;
        }
        --it->second;
        return true;
    });
    if (list.size() != before) {
        WriteAsync();
    }
}

void SavedGamesProvider::OverrideEmptyTokensForSavedGameResults(const std::string& token) {
    if (token.empty()) {
        return;
    }
    bool changed = false;
    for (auto& entry : Saved().GameResults) {
        // Only entries without a token are claimed; a game won under another user keeps that
        // user's token.
        if (entry.Token.empty()) {
            entry.Token = token;
            changed = true;
        }
    }
    if (changed) {
        WriteAsync();
    }
}

} // namespace Corvane::Tallyrun::Tournaments
