/*
 * Turns a tournament's state into plain values the card can draw: which face to show, how wide the
 * retry button is and how the player's row moves. FaceOf first has PlacesOf choose between
 * calibration, the animated board and the places. Only a places result then goes through Waiting,
 * when the tournament waits for the server or has a pending score. RetryButtonWidth and
 * PlanRankChange work from their numbers alone.
 */
#include "tournaments/ui/widget/TournamentsWidgetRules.h"

#include "tournaments/core/TournamentsSettings.h"
#include "tournaments/event/TournamentEvent.h"

namespace Corvane::Tallyrun::Tournaments::TournamentsWidgetRules {

namespace {

Row PlaceRow(Events::TournamentEvent& t, const char* key, std::int32_t board) {
    return {true, key, t.GetPlayerRank(board) + 1, t.GetRankDelta(board), std::nullopt};
}

// The first row shows the first board's place.
bool FirstBoardIsTotal(const Events::TournamentEvent& t) {
    // The empty test has to come first, since reading Leaderboards[0] of an empty list is
    // undefined.
    return !t.Leaderboards.empty() && t.Leaderboards[0].type == LeaderboardType::total_score;
}

// The places as the server last counted them, or the score of games it has
// not counted yet, which stands in the score row as waiting. The places
// wait with it: they come with the reply that counts the score. The total's
// row shows the total with the waiting games counted, as the banner does.
Face Waiting(Face face, std::int32_t pending, std::optional<std::int32_t> total) {
    face.WaitingForUpdate = true;
    // Without a total, because the first board is of another type, a visible first row keeps its
    // name and place.
    if (total && face.First.Visible) {
        face.First.NameKey = "tournaments_widget_total_score";
        face.First.WaitingScore = total;
    }
    // A second row in the lower half gives way to the score row, which takes the same space. A
    // lone max_score board has its row in the upper half and keeps it.
    if (!face.SecondInUpperHalf) {
        face.Second.Visible = false;
    }
    face.ScoreVisible = true;
    face.ScoreNameKey = "tournaments_widget_score_waiting";
    face.Score = pending;
    face.Star = false;
    return face;
}

Face PlacesOf(Events::TournamentEvent& t, const TournamentsSettings& settings, bool isNewWidget) {
    Face face;
    face.TitleKey =
        t.Leaderboards.size() > 1 && !isNewWidget ? "tournaments_widget_title_1" : "tournaments_widget_title";
    face.WaitingForUpdate = t.WaitingForUpdate;
    if (!t.IsCalibrated()) {
        face.Calibration = true;
        // Waiting wins over the games left: with one game to go, the no-internet text still shows
        // until the reply is in.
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
    if (isNewWidget) {
        face.Animated = true;
        return face;
    }
    // With no boards both rows and the score stay hidden, though Waiting can still switch the
    // score row on.
    if (t.Leaderboards.empty()) {
        return face;
    }
    // With several boards the rows go by index, whatever the boards' types, and the score row
    // stays hidden because Second fills the lower half.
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
    // A custom key wins even when the star shows; the star only chooses between the two default
    // texts.
    face.ScoreNameKey = !settings.WidgetSecondRowTotalCustomKey.empty()
                            ? settings.WidgetSecondRowTotalCustomKey
                        : face.Star ? std::string("tournaments_widget_total_stars")
                                    : std::string("tournaments_widget_total_score");
    face.Score = t.LocalTotalScore();
    return face;
}

} // namespace

Face FaceOf(Events::TournamentEvent& t, const TournamentsSettings& settings, bool isNewWidget) {
    Face face = PlacesOf(t, settings, isNewWidget);
    const std::int32_t pending = t.Data.Progress().PendingScore;
    const bool waiting = t.WaitingForUpdate || pending > 0;
    if (face.Calibration || face.Animated || !waiting) {
        return face;
    }
    return Waiting(std::move(face), pending,
                   FirstBoardIsTotal(t) ? std::optional<std::int32_t>(t.LocalTotalScore()) : std::nullopt);
}

// A text of 40 gives 60 and is raised to 72; 70 gives 90; 95 gives 115, so the button stops at 110
// and the text shrinks. Exactly 110 still counts as fitting.
RetryButtonSize RetryButtonWidth(float textPreferredWidth) {
    constexpr float Min = 72;
    constexpr float Max = 110;
    constexpr float Offset = 20;
    const float width = textPreferredWidth + Offset;
    if (width > Max) {
        return {Max, true};
    }
    return {width < Min ? Min : width, false};
}

// From 5 to 2 the rows keep their old order, row 5 is hidden and the list scrolls to 1. From 2 to
// 5 the final order comes first, row 5 is hidden, the list is centred by rank 2 and scrolls to 4.
// From 3 to 0 row 0 is hidden, the centre is index 4 and the target is 1. From 0 to 3 row 0 is
// hidden, the centre is rank 2 and the target is 4.
RankChangePlan PlanRankChange(std::int32_t oldRank, std::int32_t newRank) {
    RankChangePlan plan;
    if (oldRank == -1 && newRank == -1) {
        return plan;
    }
    plan.Plays = true;
    plan.FirstDown = newRank > oldRank && oldRank == 0;
    plan.FinalOrderFirst = newRank == 0 || (oldRank != 0 && oldRank < newRank);
    plan.HiddenRow = plan.FinalOrderFirst ? newRank : oldRank;
    if (plan.FinalOrderFirst && newRank != 0) {
        plan.CentreRank = oldRank;
    } else if (plan.FinalOrderFirst) {
        plan.CentreIndex = oldRank + 1;
    } else if (plan.FirstDown) {
        // Two rows further, so that the rows the player drops past show.
        plan.CentreRank = oldRank + 2;
    }
    plan.MaskUp = newRank == 0 || oldRank == 0;
    const std::int32_t offset = newRank >= 1 && oldRank != 0 ? -1 : 1;
    plan.ScrollTarget = newRank + offset;
    return plan;
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsWidgetRules
