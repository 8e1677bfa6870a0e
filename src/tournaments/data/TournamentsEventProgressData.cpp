/*
 * Tracks what the player last saw on each leaderboard in two parallel lists, and keeps a
 * dictionary of text values beside them. A list position stands for a leaderboard, so the code
 * that creates, grows and reads entries must agree on the positions. The dictionary methods do not
 * touch the lists.
 */
#include "tournaments/data/TournamentsEventProgressData.h"

#include "base/Exceptions.h"

#include <cstddef>

namespace Corvane::Tallyrun::Tournaments {

namespace {

void RequireKey(const std::string& key) {
    if (key.empty()) {
        throw Base::ArgumentException("key");
    }
}

} // namespace

// Ranks {3, 7} without scores give scores {0, 0}. When any score is present nothing changes, so a
// repeated call has no effect.
void TournamentsEventProgressData::TryPopulateSeen() {
    if (!SeenPlayerRanks.empty() && SeenPlayerScores.empty()) {
        SeenPlayerScores.assign(SeenPlayerRanks.size(), 0);
    }
}

// Existing entries stay: two calls with 2 leave four new entries. A zero or negative count adds
// none.
void TournamentsEventProgressData::CreateSeenData(std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        SeenPlayerRanks.push_back(-1);
        SeenPlayerScores.push_back(-1);
    }
}

void TournamentsEventProgressData::ModifySeenData(std::int32_t index, std::int32_t rank, std::int32_t score) {
    if (index < 0) {
        return;
    }
    const auto position = static_cast<std::size_t>(index);
    if (position >= SeenPlayerRanks.size()) {
        SeenPlayerRanks.resize(position + 1, -1);
    }
    // The lists are grown separately because their lengths can differ.
    if (position >= SeenPlayerScores.size()) {
        SeenPlayerScores.resize(position + 1, -1);
    }
    // A negative rank or score means "keep the entry". With one entry in each list, index 2, rank
    // 5 and score -1 give ranks {old, -1, 5} and scores {old, -1, -1}.
    if (rank >= 0) {
        SeenPlayerRanks[position] = rank;
    }
    if (score >= 0) {
        SeenPlayerScores[position] = score;
    }
}

std::int32_t TournamentsEventProgressData::GetSeenPlayerRanks(LeaderboardType type) const {
    std::size_t position = 0;
    switch (type) {
    case LeaderboardType::total_score:
        position = 0;
        break;
    case LeaderboardType::max_score:
        position = 1;
        break;
    default:
        return -1;
    }
    return position < SeenPlayerRanks.size() ? SeenPlayerRanks[position] : -1;
}

bool TournamentsEventProgressData::TrySetCustomValue(const std::string& key, const std::string& value) {
    RequireKey(key);
    // A missing key counts as a change even when the new value is empty.
    if (const std::string* stored = CustomValues.Find(key); stored != nullptr && *stored == value) {
        return false;
    }
    CustomValues[key] = value;
    return true;
}

bool TournamentsEventProgressData::IsCustomValue(const std::string& key) const {
    return CustomValues.ContainsKey(key);
}

std::optional<std::string> TournamentsEventProgressData::TryGetCustomValue(const std::string& key) const {
    RequireKey(key);
    const std::string* stored = CustomValues.Find(key);
    // The caller gets a copy, so later changes to the dictionary do not reach it.
    return stored == nullptr ? std::nullopt : std::optional<std::string>(*stored);
}

} // namespace Corvane::Tallyrun::Tournaments
