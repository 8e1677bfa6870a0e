/*
 * Copies a legacy progress record, fetched by tournament id through the caller's getter, field by
 * field into a newly allocated record in the module's own form.
 */
#include "tournaments/migration/TournamentsLegacyProgressDataExtractor.h"

#include "tournaments/data/TournamentsEventProgressData.h"
#include "tournaments/migration/TournamentsEventProgress.h"

namespace Corvane::Tallyrun::Tournaments::Migration::TournamentsLegacyProgressDataExtractor {

std::shared_ptr<TournamentsEventProgressData> Extract(const GetLegacyProgress& legacyGetter,
                                                      const std::string& uuid) {
    if (!legacyGetter || uuid.empty()) {
        return nullptr;
    }
    const std::shared_ptr<TournamentsEventProgress> old = legacyGetter(uuid);
    if (!old) {
        return nullptr;
    }
    auto progress = std::make_shared<TournamentsEventProgressData>();
    progress->SeenPlayerRanks = old->SeenPlayerRanks.value_or(std::vector<std::int32_t>{});
    progress->SeenPlayerScores = old->SeenPlayerScores.value_or(std::vector<std::int32_t>{});
    progress->VisitedTournamentScreen = old->VisitedTournamentScreen;
    progress->VisitedLeaderboards = old->VisitedLeaderboards;
    progress->InitialGamesToCalibrate = old->InitialGamesToCalibrate;
    progress->PendingScore = old->PendingScore;
    progress->CalibrationEventSend = old->CalibrationEventSend;
    progress->NewTournamentEventSend = old->NewTournamentEventSend;
    progress->FinishEventSend = old->FinishEventSend;
    // value_or returns the list by value, and the loop keeps that copy alive until it ends.
    for (const auto& pair :
         old->CustomValues.value_or(std::vector<std::optional<TournamentsEventProgress::SimpleKeyValue>>{})) {
        // The entries are optionals themselves, so presence is tested before the key is read.
        if (pair && !pair->Key.empty()) {
            progress->CustomValues[pair->Key] = pair->Value;
        }
    }
    // The id comes from the argument, the one the getter was asked with, and not from the old
    // record.
    progress->TournamentId = uuid;
    return progress;
}

} // namespace Corvane::Tallyrun::Tournaments::Migration::TournamentsLegacyProgressDataExtractor
