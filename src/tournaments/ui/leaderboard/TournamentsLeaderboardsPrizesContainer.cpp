#include "tournaments/ui/leaderboard/TournamentsLeaderboardsPrizesContainer.h"

#include "engine/CopyDescription.h"
#include "engine/tween/Tweens.h"
#include "tournaments/ui/TournamentsTextUtils.h"
#include "tournaments/ui/leaderboard/LeaderboardPrizesElement.h"

namespace Corvane::Tallyrun::Tournaments::UI {

void TournamentsLeaderboardsPrizesContainer::DescribeCopy(
    Engine::CopyDescription<TournamentsLeaderboardsPrizesContainer>& d) {
    d.Base<Engine::Behaviour>();
}

void TournamentsLeaderboardsPrizesContainer::Init(
    std::array<LeaderboardPrizesElement*, Count> goldSilverBronze, Texts texts) {
    for (int i = 0; i < Count; ++i) {
        _places[static_cast<std::size_t>(i)] = goldSilverBronze[static_cast<std::size_t>(i)];
    }
    _texts = std::move(texts);
}

LeaderboardPrizesElement* TournamentsLeaderboardsPrizesContainer::Place(int index) const {
    return index >= 0 && index < Count ? _places[static_cast<std::size_t>(index)].Get() : nullptr;
}

void TournamentsLeaderboardsPrizesContainer::SetLeaderboard(
    const std::vector<Events::LeaderboardUserData>& data) {
    for (int i = 0; i < Count && i < static_cast<int>(data.size()); ++i) {
        auto* place = Place(i);
        if (!place) {
            continue;
        }
        const auto& row = data[static_cast<std::size_t>(i)];
        place->SetUserName(row.IsPlayer() ? _texts.PlayerPointerText
                                          : TournamentsTextUtils::GetTwoLinesUsername(row.Name()));
        place->SetScore(row.Score());
        place->SetIsPlayer(row.IsPlayer());
        place->SetGiftBoxState(_texts.EarnsPrize && _texts.EarnsPrize(row));
    }
}

Engine::Sequence TournamentsLeaderboardsPrizesContainer::CreatePrizesAnimation(
    const std::vector<Events::LeaderboardUserData>& data, bool needFlareAnimation) {
    auto sequence = Engine::Tweens::NewSequence();
    for (int i = 0; i < Count; ++i) {
        if (auto* place = Place(i)) {
            sequence.Join(place->CreateFadeAnimation());
        }
    }
    sequence.AppendCallback([this] {
        for (int i = 0; i < Count; ++i) {
            if (auto* place = Place(i)) {
                place->SetScale(0.5f);
            }
        }
    });
    // A copy: the caller's rows may change before the callback runs.
    sequence.AppendCallback([this, rows = data] { SetLeaderboard(rows); });
    sequence.AppendInterval(0.1f);
    constexpr std::array<float, Count> delays = {0.28f, 0.14f, 0};
    bool appended = false;
    for (int i = Count - 1; i >= 0; --i) {
        auto* place = Place(i);
        if (!place) {
            continue;
        }
        auto step = place->CreateUnFadeAndScaleAnimation(delays[static_cast<std::size_t>(i)]);
        if (appended) {
            sequence.Join(step);
        } else {
            sequence.Append(step);
            appended = true;
        }
    }
    sequence.AppendInterval(0.3f);
    if (needFlareAnimation) {
        for (int i = 0; i < Count && i < static_cast<int>(data.size()); ++i) {
            if (data[static_cast<std::size_t>(i)].IsPlayer()) {
                if (auto* place = Place(i)) {
                    sequence.Append(place->CreateFlareAnimation());
                }
                break;
            }
        }
    }
    return sequence;
}

} // namespace Corvane::Tallyrun::Tournaments::UI
