#pragma once

#include "tournaments/data/TournamentsDataWrappers.h"
#include "tournaments/data/TournamentsEventProgressData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Tournaments::Events {

// The saved progress of one tournament ("events_progress"): the file holds
// the current tournament's only; opening it for another id discards it.
// Writes run in the background.
class TournamentEventData {
public:
    // `legacy` gives the old save's progress of the id when the file is
    // missing; it may be empty.
    TournamentEventData(const std::string& tournamentId, TournamentsPaths& paths,
                        GetEventProgressData legacy);

    TournamentsEventProgressData& Progress();
    void OnProgressChanged();
    // Deletes the file and its backups; the next Progress() starts over.
    void DeleteProgress();

    bool IsCustomValue(const std::string& key) { return Progress().IsCustomValue(key); }
    std::optional<std::string> TryGetCustomValue(const std::string& key) {
        return Progress().TryGetCustomValue(key);
    }
    // Stores and writes only a missing or different value. An empty key
    // throws ArgumentException "key".
    bool TrySetCustomValue(const std::string& key, const std::string& value);

    // Presence flags: only ever set.
    bool AchievementsApplied() { return IsCustomValue(Keys::RewardsApplied); }
    void SetAchievementsApplied() { SetFlag(Keys::RewardsApplied); }
    bool IsPromotionShownTotal() { return IsCustomValue(Keys::PromotionShownTotal); }
    void SetPromotionShownTotal() { SetFlag(Keys::PromotionShownTotal); }
    bool IsPromotionShownMax() { return IsCustomValue(Keys::PromotionShownMax); }
    void SetPromotionShownMax() { SetFlag(Keys::PromotionShownMax); }
    bool IsBannerShown() { return IsCustomValue(Keys::BannerShown); }
    void SetBannerShown() { SetFlag(Keys::BannerShown); }
    bool IsParticipant() { return IsCustomValue(Keys::Participant); }
    // Holds the tournament's id while set.
    bool NeedShowCalibration();
    void SetNeedShowCalibration(bool value);

    bool VisitedLeaderboards() { return Progress().VisitedLeaderboards; }
    // The first setting also gives both seen lists one -1 per board.
    void SetVisitedLeaderboards(bool value, std::int32_t boards);
    bool VisitedTournamentScreen() { return Progress().VisitedTournamentScreen; }
    void SetVisitedTournamentScreen(bool value);

    struct Keys {
        static constexpr const char* RewardsApplied = "RewardsApplied";
        static constexpr const char* PromotionShownTotal = "IsPromotionShownTotal";
        static constexpr const char* PromotionShownMax = "IsPromotionShownMax";
        static constexpr const char* BannerShown = "BannerShowed";
        static constexpr const char* Participant = "IsParticipant";
        static constexpr const char* NeedShowCalibration = "NeedShowCalibration";
    };

private:
    void SetFlag(const char* key) { TrySetCustomValue(key, "True"); }
    void Open();

    std::string _tournamentId;
    std::shared_ptr<TournamentsEventProgressDataWrapper> _progressDataWrapper;
    bool _opened = false;
};

} // namespace Corvane::Tallyrun::Tournaments::Events
