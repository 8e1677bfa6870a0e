/*
 * Adjusts stored files after a module update when the saved version calls for it. IsNeeded parses
 * versions with ParseVersion and compares them with IsBelow; Execute asks it first and changes
 * nothing when the answer is no. The two adjustments are independent, and each is skipped when its
 * file is not on disk.
 */
#include "tournaments/migration/TournamentsMigrateTo21Command.h"

#include "tournaments/data/TournamentsDataWrappers.h"

#include <charconv>

namespace Corvane::Tallyrun::Tournaments::Migration {

namespace {

// Every present info of every tournament the reply keeps.
void MarkTotalScore(Serialization::Array<TournamentsResponseTournamentData>& tournaments) {
    for (auto& tournament : tournaments) {
        for (auto& info : tournament.InfoOptionalField) {
            info.HasTotalScore = true;
        }
    }
}

} // namespace

std::optional<std::vector<std::int64_t>> TournamentsMigrateTo21Command::ParseVersion(std::string_view text) {
    std::vector<std::int64_t> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part =
            text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        std::int64_t value = 0;
        const auto [at, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character that is not part of a number, so the end
        // position is checked too: "2.1b" gives none. Overflow comes back as an error, and "2.1."
        // fails on its empty last part.
        if (part.empty() || error != std::errc() || at != part.data() + part.size() || value < 0) {
            return std::nullopt;
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) {
            return parts;
        }
        start = dot + 1;
    }
}

bool TournamentsMigrateTo21Command::IsBelow(const std::vector<std::int64_t>& version,
                                            const std::vector<std::int64_t>& bound) {
    for (std::size_t i = 0; i < bound.size(); ++i) {
        if (i >= version.size()) {
            return true;
        }
        if (version[i] != bound[i]) {
            return version[i] < bound[i];
        }
    }
    return false;
}

bool TournamentsMigrateTo21Command::IsNeeded(std::string_view savedVersion, std::string_view currentVersion) {
    // With no saved version the running one decides: 2.1.2 qualifies, 2.1.1 does not.
    if (savedVersion.empty()) {
        const auto current = ParseVersion(currentVersion);
        return current && !IsBelow(*current, {2, 1, 2});
    }
    // Of the saved versions only the 2.1 ones below 2.1.8 qualify: 2.1 and 2.1.7 do, 2.0.9 and
    // 2.1.8 do not. Text that does not parse means no migration.
    const auto saved = ParseVersion(savedVersion);
    return saved && saved->size() >= 2 && (*saved)[0] == 2 && (*saved)[1] == 1 && IsBelow(*saved, {2, 1, 8});
}

void TournamentsMigrateTo21Command::Execute() {
    if (!IsNeeded(_persistent.Data()->ModuleVersion, _currentVersion)) {
        return;
    }
    if (const auto last = _paths.Wrapper<LastRequestDataWrapper>(); last->IsExistsOnDisk()) {
        last->Data()->ServerState.clear();
        (void)last->Write();
        _persistent.Data()->ShouldUpgradeEvent = true;
        (void)_persistent.Write();
    }
    if (const auto reply = _paths.Wrapper<TournamentsResponseDataWrapper>(); reply->IsExistsOnDisk()) {
        MarkTotalScore(reply->Data()->TournamentOptionalField);
        MarkTotalScore(reply->Data()->TournamentResultOptionalField);
        (void)reply->Write();
    }
}

} // namespace Corvane::Tallyrun::Tournaments::Migration
