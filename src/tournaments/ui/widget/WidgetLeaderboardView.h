#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "tournaments/event/LeaderboardUserData.h"
#include "tournaments/ui/leaderboard/PlayerEntryConfig.h"
#include "tournaments/ui/leaderboard/TournamentUsersInfoDataList.h"
#include "tournaments/ui/screens/LeaderboardsScreenRules.h"

#include <optional>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
class ScrollRect;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Tournaments::Events {
class TournamentEvent;
}

namespace Corvane::Tallyrun::Tournaments {

// The result card's small live board: a few rows around the player's, and
// the player's move from the place last seen to the new one, played when the
// host asks (`TryPlayAnimation`). A copy of the player's row stands still
// over the list while the list scrolls under it. Main thread.
class WidgetLeaderboardView : public Engine::Behaviour {
public:
    struct Parts {
        Engine::RectTransform* Viewport = nullptr;
        Engine::RectTransform* Content = nullptr;
        Engine::ScrollRect* Scroll = nullptr;
        Scroll::TournamentUsersInfoDataList* List = nullptr;
        float ItemHeight = 52;
        Scroll::TournamentUsersInfoDataListPool::Builder BuildRow;
    };

    static void DescribeCopy(Engine::CopyDescription<WidgetLeaderboardView>& d);

    void Setup(Parts parts);
    // Ranks are 0-based rows of `board`; `oldRank` -1: never seen.
    void Init(UI::PlayerEntryConfig config, int oldRank, int newRank, const Events::LeaderboardData& board);
    // Shows the board as last seen, ready for the move; without a move to
    // play (nothing seen, no change, `isNeedAnimate` false, or played
    // already) in its final order, the visit recorded on board `index`.
    void ShowLeaderboard(int oldRank, int newRank, const Events::LeaderboardData& board,
                         Events::TournamentEvent& tournament, bool isNeedAnimate, int index);
    // Plays the move ShowLeaderboard prepared: 1.3 s.
    void TryPlayAnimation();
    // Off: a running move jumps to its end.
    void SetAnimating(bool animating);

    bool Animating() const;
    Scroll::TournamentUsersInfoDataList* List() const { return _list.Get(); }
    const std::vector<Events::LeaderboardUserData>& Rows() const { return _rows; }
    const Engine::Tween& PositionChangeAnimation() const { return _positionChangeAnimation; }
    // The row standing in for the player's while it moves (it stays after).
    UI::LeaderboardPlayerEntryView* Copy() const { return _copy.Get(); }

    Base::Event<bool> OnAnimatingStateChanged;

protected:
    void OnDestroy() override;

private:
    // The board's rows in their final order, or (without `isForce`) as last
    // seen: the player's row back at `oldRank`. `centre` centres `newRank`.
    void FillLeaderboardData(bool resetScroll, int oldRank, int newRank, bool isForce, bool centre);
    void ForceScrollToRank(int rank);
    void RevertLeaderboardChange(int oldRank, int newRank);
    void ApplyNewPosForModifiedEntries(int oldRank, int newRank);
    void MiddleStep(int oldRank, int newRank);

    Engine::Handle<Engine::RectTransform> _viewport;
    Engine::Handle<Engine::RectTransform> _content;
    Engine::Handle<Engine::ScrollRect> _scroll;
    Engine::Handle<Scroll::TournamentUsersInfoDataList> _list;
    float _itemHeight = 52;
    Scroll::TournamentUsersInfoDataListPool::Builder _buildRow;
    UI::PlayerEntryConfig _config;
    // The board as the tournament holds it, and as shown.
    std::vector<Events::LeaderboardUserData> _final;
    std::vector<Events::LeaderboardUserData> _rows;
    bool _updateLeaderboardsDuringAnimation = false;
    std::optional<LeaderboardsOpenData> _data;
    Engine::Tween _positionChangeAnimation;
    Engine::Handle<UI::LeaderboardPlayerEntryView> _copy;
    bool _isAnimateCompleted = false;
};

} // namespace Corvane::Tallyrun::Tournaments
