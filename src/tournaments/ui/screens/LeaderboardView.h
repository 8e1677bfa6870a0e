#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "tournaments/event/LeaderboardUserData.h"
#include "tournaments/ui/leaderboard/PlayerEntryConfig.h"
#include "tournaments/ui/leaderboard/TournamentUsersInfoDataList.h"
#include "tournaments/ui/screens/LeaderboardsScreenRules.h"

#include <functional>
#include <optional>
#include <vector>

namespace Corvane::Engine {
class CanvasGroup;
class LayoutElement;
class Transform;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Tournaments::UI {
class TournamentsFlyGiftAnimation;
class TournamentsLeaderboardsPrizesContainer;
} // namespace Corvane::Tallyrun::Tournaments::UI
namespace Corvane::Tallyrun::Tournaments::Scroll {
class InnerScrollRect;
class ScrollSnap;
} // namespace Corvane::Tallyrun::Tournaments::Scroll

namespace Corvane::Tallyrun::Tournaments {

// One board of the leaderboards screen: its pooled rows, opened centred on
// the player's row, and the player's move since the board was last seen
// (the row lifts, the rows it passes slide by one, it counts its score up in
// the modal sheet and drops into its new place). While it animates the list
// cannot be dragged and the screen defers data updates. Main thread.
class LeaderboardView : public Engine::Behaviour {
public:
    struct Parts {
        Engine::RectTransform* Viewport = nullptr;
        Engine::RectTransform* Content = nullptr;
        Scroll::InnerScrollRect* Scroll = nullptr;
        Scroll::TournamentUsersInfoDataList* List = nullptr;
        Engine::LayoutElement* Layout = nullptr; // may be null
        Engine::CanvasGroup* Shadows = nullptr;  // may be null
        // Flies the prize gifts in; null: they appear without a flight.
        UI::TournamentsFlyGiftAnimation* FlyGift = nullptr;
        float ItemHeight = 56;
        Scroll::TournamentUsersInfoDataListPool::Builder BuildRow;
    };

    static void DescribeCopy(Engine::CopyDescription<LeaderboardView>& d);

    void Setup(Parts parts);
    // `blocksScrollAnimation` answers true while a promotion popup is up or
    // due: the board then opens in its last-seen order and plays no move.
    // `prizesContainer` (may be null; it outlives this) shows the board's
    // first three places and plays their change when the player's move
    // starts or ends among them.
    void Init(UI::PlayerEntryConfig config, int oldRank, int newRank, const Events::LeaderboardData& board,
              bool isScoreChangeAnimated, bool needPlayParticlesAnimation,
              std::function<bool()> blocksScrollAnimation,
              UI::TournamentsLeaderboardsPrizesContainer* prizesContainer = nullptr);
    void ShowLeaderboard(const LeaderboardsOpenData& data, const Events::LeaderboardData& board);
    void OnLeaderboardUpdated(int oldRank, int newRank, const Events::LeaderboardData& board);
    void HideLeaderboard();
    // `OldRank` -1 centres `NewRank` over 1 s (then holds 1 s with
    // `delayOnComplete`); otherwise plays the move from `OldRank`.
    void ScrollToPlayer(const LeaderboardsOpenData& data, bool delayOnComplete);
    void ForceScrollToRank(int rank);
    bool CanPlayScrollAnimation() const;
    // Every prize row's gift holds its prize picture, which the items fly.
    bool CanPlayFlyGiftAnimation() const;
    // The prize rows' gifts that waited for a flight show at once.
    void RevealGifts();
    bool IsFlyAnimationPlaying() const;
    // The shown prize rows' gifts fly in (a running flight completes first),
    // then the board scrolls the last of its `prizePlaces` to its bottom and
    // centres the player's row as on a first visit.
    void PlayFlyGiftAnimation(int sortingOrder, int prizePlaces);
    const Engine::Sequence& FlyGiftAnimationSequence() const { return _flyGiftAnimationSequence; }
    void UpdateTheme(const UI::LeaderboardPlayerEntryTheme& theme);
    void HidePopovers();
    void InitOuterScroll(Engine::ScrollRect* parentScroll, Scroll::ScrollSnap* parentScrollSnap);
    void SetMinWidth(float minWidth);
    void OnOrientationChanged();

    bool IsInited() const { return _isInited; }
    bool Animating() const;
    Scroll::TournamentUsersInfoDataList* List() const { return _list.Get(); }
    const std::vector<Events::LeaderboardUserData>& ShownRows() const { return _shown; }
    const Engine::Tween& PositionChangeAnimation() const { return _positionChangeAnimation; }

    // The transform to play particles on: a row that moved up.
    Base::Event<Engine::Transform*> OnParticles;
    Base::Event<> OnAnimatingStateChanged;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void WaitForRows();
    void PlayPendingRankChange();
    void DropPendingRankChange();
    void FillLeaderboardData(bool resetScroll, bool shouldRevertPlayerPosition, int oldRank, int newRank);
    void RevertLeaderboardChange(int oldRank, int newRank);
    void ApplyNewPosForModifiedEntries(int oldRank, int newRank);
    void Reset();
    void EnterAnimating();
    void LeaveAnimating();
    void ScrollFirstVisit(int newRank, bool delayOnComplete);
    void PlayRankChange(const LeaderboardsOpenData& data, UI::LeaderboardPlayerEntryView* copy);
    void ShowShadow(bool visible, bool animated);
    void ShowPrizes() const;
    void KeepBoardRows(const Events::LeaderboardData& board);

    Engine::Handle<Engine::RectTransform> _viewport;
    Engine::Handle<Engine::RectTransform> _content;
    Engine::Handle<Scroll::TournamentUsersInfoDataList> _list;
    Engine::Handle<Scroll::InnerScrollRect> _scroll;
    Engine::Handle<Engine::LayoutElement> _layout;
    Engine::Handle<Engine::CanvasGroup> _shadows;
    Engine::Handle<UI::TournamentsFlyGiftAnimation> _flyGiftAnimation;
    Engine::Handle<UI::TournamentsLeaderboardsPrizesContainer> _prizesContainer;
    float _itemHeight = 56;
    Scroll::TournamentUsersInfoDataListPool::Builder _buildRow;
    UI::PlayerEntryConfig _config;
    std::function<bool()> _blocksScrollAnimation;
    std::vector<Events::LeaderboardUserData> _shown;
    // The board's rows in its own order, which the strip's change ends on.
    std::vector<Events::LeaderboardUserData> _boardRows;
    LeaderboardType _leaderboardType = LeaderboardType::None;
    bool _isInited = false;
    bool _animateScore = false;
    bool _needPlayParticlesAnimation = false;
    float _timeDelta = -1;
    bool _isShadowVisible = false;
    Engine::Tween _shadowFade;
    Engine::Tween _positionChangeAnimation;
    // A move asked for before the board had rows to lift, and the frame's
    // wait for them.
    struct PendingRankChange {
        LeaderboardsOpenData Data;
        bool DelayOnComplete = false;
    };
    std::optional<PendingRankChange> _pendingRankChange;
    Engine::Coroutine _waitForRows;
    Engine::Sequence _flyGiftAnimationSequence;
    // The player's row in the shown order.
    int _playerPos = -1;
    Base::Subscription _verticalMove;
};

} // namespace Corvane::Tallyrun::Tournaments
