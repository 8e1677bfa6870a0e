#include "tournaments/ui/widget/TournamentsWidgetRules.h"

#include "tournaments/core/TournamentsSettings.h"
#include "tournaments/event/TournamentEvent.h"

namespace Corvane::Tallyrun::Tournaments::TournamentsWidgetRules {

namespace {

Row PlaceRow(Events::TournamentEvent& t, const char* key, std::int32_t board) {
    return {true, key, t.GetPlayerRank(board) + 1, t.GetRankDelta(board)};
}

} // namespace

Face FaceOf(Events::TournamentEvent& t, const TournamentsSettings& settings) {
    Face face;
    face.TitleKey = t.Leaderboards.size() > 1 ? "tournaments_widget_title_1" : "tournaments_widget_title";
    face.WaitingForUpdate = t.WaitingForUpdate;
    if (!t.IsCalibrated()) {
        face.Calibration = true;
        if (t.WaitingForUpdate) {
            face.CalibrationKey = "tournaments_widget_calibration_no_internet";
        } else if (t.CalibrationGamesLeft == 1) {
            face.CalibrationKey = settings.WidgetCalibrationSingleLevelKey;
        } else {
            face.CalibrationKey = settings.WidgetCalibrationLevelKey;
            face.CalibrationCount = t.CalibrationGamesLeft;
        }
        return face;
    }
    if (t.Leaderboards.empty()) {
        return face;
    }
    if (t.Leaderboards.size() > 1) {
        face.First = PlaceRow(t, "tournaments_widget_total_score", 0);
        face.Second = PlaceRow(t, "tournaments_widget_best_score", 1);
        return face;
    }
    face.ScoreVisible = true;
    if (t.Leaderboards[0].type == LeaderboardType::max_score) {
        face.Second = PlaceRow(t, "tournaments_widget_position", 0);
        face.SecondInUpperHalf = true;
        face.ScoreNameKey = settings.WidgetSecondRowMaxCustomKey.empty()
                                ? std::string("tournaments_widget_best_score")
                                : settings.WidgetSecondRowMaxCustomKey;
        face.Score = t.LocalMaxScore();
        return face;
    }
    face.First = PlaceRow(t, "tournaments_widget_position", 0);
    face.Star = settings.UseStarIconOnWidget;
    face.ScoreNameKey = !settings.WidgetSecondRowTotalCustomKey.empty()
                            ? settings.WidgetSecondRowTotalCustomKey
                        : face.Star ? std::string("tournaments_widget_total_stars")
                                    : std::string("tournaments_widget_total_score");
    face.Score = t.LocalTotalScore();
    return face;
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsWidgetRules
