/*
 * Draws a place number and its medal on one of two stacked pairs and builds the cross-fade between
 * them. A place change needs three steps in order: SetStateAnimated writes the new place on the
 * second pair, the sequence from CreateRankAlphaChangeAnimation swaps the two alphas, and SetState
 * then writes the same place on the main pair and puts the alphas back to 1 and 0, ready for the
 * next change.
 */
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryViewRank.h"

#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "tournaments/ui/TournamentsCurves.h"
#include "tournaments/ui/leaderboard/PlayerEntryConfig.h"

#include <string>

namespace Corvane::Tallyrun::Tournaments::UI {

namespace {

// `index` counts from zero, so index 0 reads "1" and index 12 reads "13". For a ranked place it
// must be a valid subscript of RanksData, which gives both the medal and the number's colour; an
// unranked place reads nothing from the table.
void ShowPlace(Engine::Image* image, Engine::TextComponent* text, bool isRanked, int index,
               const PlayerEntryConfig& config) {
    if (image) {
        image->SetEnabled(isRanked);
        if (isRanked) {
            image->SetSprite(config.RanksData[static_cast<std::size_t>(index)].RankSprite);
        }
    }
    if (text) {
        text->SetText(std::to_string(index + 1));
        if (isRanked) {
            text->SetColor(ColorOfRgba(config.RanksData[static_cast<std::size_t>(index)].Color));
        }
    }
}

} // namespace

void LeaderboardPlayerEntryViewRank::DescribeCopy(
    Engine::CopyDescription<LeaderboardPlayerEntryViewRank>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&LeaderboardPlayerEntryViewRank::_rankImage)
        .Reference(&LeaderboardPlayerEntryViewRank::_rankText)
        .Reference(&LeaderboardPlayerEntryViewRank::_canvasGroup)
        .Reference(&LeaderboardPlayerEntryViewRank::_rankImageAnimated)
        .Reference(&LeaderboardPlayerEntryViewRank::_rankTextAnimated)
        .Reference(&LeaderboardPlayerEntryViewRank::_canvasGroupAnimated);
}

Engine::TextComponent* LeaderboardPlayerEntryViewRank::RankText() const {
    return _rankText.Get();
}

Engine::TextComponent* LeaderboardPlayerEntryViewRank::RankTextAnimated() const {
    return _rankTextAnimated.Get();
}

void LeaderboardPlayerEntryViewRank::SetState(bool isRanked, int index, const PlayerEntryConfig& config) {
    ShowPlace(_rankImage.Get(), _rankText.Get(), isRanked, index, config);
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(1);
    }
    if (auto* group = _canvasGroupAnimated.Get()) {
        group->SetAlpha(0);
    }
}

void LeaderboardPlayerEntryViewRank::SetStateAnimated(bool isRanked, int index,
                                                      const PlayerEntryConfig& config) {
    ShowPlace(_rankImageAnimated.Get(), _rankTextAnimated.Get(), isRanked, index, config);
}

Engine::Sequence LeaderboardPlayerEntryViewRank::CreateRankAlphaChangeAnimation(bool fromZeroFade) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    const auto curve = TournamentsCurves::DefaultAnimationCurve();
    auto* main = _canvasGroup.Get();
    // This alpha is set while the sequence is being built, not when it plays, so call this only
    // when the old place may vanish.
    if (main && fromZeroFade) {
        main->SetAlpha(0);
    }
    if (auto* animated = _canvasGroupAnimated.Get()) {
        sequence.Append(Engine::Tweens::Alpha(animated, 1, FadeSeconds).SetEase(curve));
    }
    // Joined, not appended: both fades run together and the change takes 0.4 seconds, not 0.8.
    if (main && !fromZeroFade) {
        sequence.Join(Engine::Tweens::Alpha(main, 0, FadeSeconds).SetEase(curve));
    }
    return sequence;
}

} // namespace Corvane::Tallyrun::Tournaments::UI
