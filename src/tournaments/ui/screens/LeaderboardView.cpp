/*
 * Shows one leaderboard and plays the player's move from the rank last seen to the new one. A
 * board arrives in its final order in `_shown`; FillLeaderboardData puts the player's row back at
 * the old rank, ScrollToPlayer animates from there, and the move's completion restores the final
 * order. Setup wires the parts and must run before Init, which hands the list its data and config;
 * showing, updating and hiding follow. `Kill(true)` on a tween runs its completion at once, which
 * changes rows and state, so where each kill stands among the other steps matters.
 */
#include "tournaments/ui/screens/LeaderboardView.h"

#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/RoutineDelays.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "tournaments/ui/TournamentsCurves.h"
#include "tournaments/ui/leaderboard/InnerScrollRect.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGift.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryView.h"
#include "tournaments/ui/leaderboard/TournamentsFlyGiftAnimation.h"
#include "tournaments/ui/leaderboard/TournamentsLeaderboardsPrizesContainer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace Corvane::Tallyrun::Tournaments {

namespace {
// Seconds the shadows take to fade in or out.
constexpr float ShadowFade = 0.25f;
// Seconds the shadows stay up after the last vertical move.
constexpr float ShadowHold = 1;
} // namespace

// Lists the parts Setup wires and the prizes container. The rows, the config, the tweens and a
// pending move are not listed: they are run-time state that Init and the later calls fill.
void LeaderboardView::DescribeCopy(Engine::CopyDescription<LeaderboardView>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&LeaderboardView::_viewport)
        .Reference(&LeaderboardView::_content)
        .Reference(&LeaderboardView::_list)
        .Reference(&LeaderboardView::_scroll)
        .Reference(&LeaderboardView::_layout)
        .Reference(&LeaderboardView::_shadows)
        .Reference(&LeaderboardView::_flyGiftAnimation)
        .Reference(&LeaderboardView::_prizesContainer)
        .Field(&LeaderboardView::_itemHeight)
        .Field(&LeaderboardView::_buildRow);
}

void LeaderboardView::Setup(Parts parts) {
    _viewport = parts.Viewport;
    _content = parts.Content;
    _list = parts.List;
    _scroll = parts.Scroll;
    _layout = parts.Layout;
    _shadows = parts.Shadows;
    _flyGiftAnimation = parts.FlyGift;
    _itemHeight = parts.ItemHeight;
    _buildRow = std::move(parts.BuildRow);
    // Needs `_shadows` set above; without animation the alpha drops to 0 at once.
    ShowShadow(false, false);
}

// Fills the board in its last-seen order and jumps to the old rank without playing anything; the
// move itself starts in ShowLeaderboard. An `oldRank` of -1 means no earlier place, so the rows
// stay in the board's order and no jump is made.
void LeaderboardView::Init(UI::PlayerEntryConfig config, int oldRank, int newRank,
                           const Events::LeaderboardData& board, bool isScoreChangeAnimated,
                           bool needPlayParticlesAnimation, std::function<bool()> blocksScrollAnimation,
                           UI::TournamentsLeaderboardsPrizesContainer* prizesContainer) {
    _config = std::move(config);
    // Set before KeepBoardRows below, which copies the rows only when there is a container.
    _prizesContainer = prizesContainer;
    _blocksScrollAnimation = std::move(blocksScrollAnimation);
    if (auto* list = _list.Get()) {
        // The list gets the address of `_config`, not a value, so the member has to stay in place;
        // UpdateTheme later writes into the same object.
        list->Initialize({_viewport.Get(), _content.Get(), _scroll.Get(), _itemHeight, _buildRow}, &_config);
    }
    _needPlayParticlesAnimation = needPlayParticlesAnimation;
    Reset();
    _shown = board.data;
    KeepBoardRows(board);
    _leaderboardType = board.type;
    FillLeaderboardData(true, true, oldRank, newRank);
    if (oldRank != -1) {
        if (auto* list = _list.Get()) {
            list->ForceScrollToIndexCentered(oldRank);
        }
    }
    _animateScore = isScoreChangeAnimated;
    _isInited = true;
}

// Gives the list `_shown`, in final order or, with `shouldRevertPlayerPosition`, with the player's
// row back at `oldRank`. `PlayerPosFinal` is the new rank either way, while `_playerPos` follows
// the row as it is shown.
void LeaderboardView::FillLeaderboardData(bool resetScroll, bool shouldRevertPlayerPosition, int oldRank,
                                          int newRank) {
    auto* list = _list.Get();
    if (!list) {
        return;
    }
    list->PlayerPosFinal = newRank;
    _playerPos = newRank;
    // Shown as the player last saw it: the player's row back at the old place.
    if (oldRank != -1 && shouldRevertPlayerPosition &&
        LeaderboardsScreenRules::MoveRow(_shown, newRank, oldRank)) {
        // Moving one row shifts those between the two ranks, so just that range is renumbered.
        // From old rank 5 to new rank 2, the player's row goes from index 2 to 5, the rows at 3 to
        // 5 slide to 2 to 4, and places 2 to 5 are rewritten.
        for (int i = std::min(oldRank, newRank); i <= std::max(oldRank, newRank); ++i) {
            _shown[static_cast<std::size_t>(i)].Pos = i;
        }
        _playerPos = oldRank;
    }
    // The list is handed a pointer to the vector, so later changes to `_shown` are followed by
    // OnDataUpdated to bring the rows in line.
    list->SetData(&_shown, resetScroll);
}

// Undoes the reordering of FillLeaderboardData by moving the player's row from the old rank to the
// new. It writes no places itself; ApplyNewPosForModifiedEntries does that beforehand, while the
// rows still stand in the old order.
void LeaderboardView::RevertLeaderboardChange(int oldRank, int newRank) {
    // Rows that arrived while the move played are in their final order
    // already: only the player's row at its old place is moved.
    const bool playerAtOldPlace = oldRank >= 0 && static_cast<std::size_t>(oldRank) < _shown.size() &&
                                  _shown[static_cast<std::size_t>(oldRank)].IsPlayer();
    if (playerAtOldPlace && LeaderboardsScreenRules::MoveRow(_shown, oldRank, newRank)) {
        _playerPos = newRank;
    }
}

void LeaderboardView::ApplyNewPosForModifiedEntries(int oldRank, int newRank) {
    LeaderboardsScreenRules::ApplyNewPosForModifiedEntries(_shown, oldRank, newRank);
}

void LeaderboardView::Reset() {
    ShowShadow(false, false);
    if (auto* list = _list.Get()) {
        list->StopScroll();
    }
}

// ScrollToPlayer starts no wait while the object is inactive, so a move stored then gets its wait
// here.
void LeaderboardView::OnEnable() {
    if (_pendingRankChange) {
        WaitForRows();
    }
}

void LeaderboardView::WaitForRows() {
    // Stopping the earlier wait keeps at most one running, so enabling the board again does not
    // queue a second.
    StopCoroutine(_waitForRows);
    _waitForRows = StartCoroutine(Engine::RoutineDelays::AfterFrames(1, [this] {
        if (auto* list = _list.Get()) {
            list->OnOrientationChanged();
        }
        PlayPendingRankChange();
    }));
}

void LeaderboardView::PlayPendingRankChange() {
    auto* list = _list.Get();
    // Still no rows: the screen's next layout of its boards brings them.
    if (!_pendingRankChange || !list || list->ItemViews().empty()) {
        return;
    }
    // The pending move is taken out before it is played, because ScrollToPlayer may store it again
    // if the rows are still not there; clearing it afterwards would lose that.
    const PendingRankChange pending = *std::exchange(_pendingRankChange, std::nullopt);
    ScrollToPlayer(pending.Data, pending.DelayOnComplete);
}

void LeaderboardView::DropPendingRankChange() {
    StopCoroutine(_waitForRows);
    _pendingRankChange.reset();
}

void LeaderboardView::ShowLeaderboard(const LeaderboardsOpenData& data,
                                      const Events::LeaderboardData& board) {
    // A move left over from an earlier opening must not play on the new rows.
    DropPendingRankChange();
    Reset();
    _shown = board.data;
    KeepBoardRows(board);
    _leaderboardType = board.type;
    FillLeaderboardData(true, true, data.OldRank, data.NewRank);
    // Runs after the fill, so the strip starts from the last-seen order; the change to the board's
    // own order plays at the end of the move.
    ShowPrizes();
    if (CanPlayScrollAnimation()) {
        ScrollToPlayer(data, false);
    }
    if (auto* scroll = _scroll.Get()) {
        // Each vertical move restarts the one-second hold that Update counts down, and the fade-in
        // starts only if the shadows are not already up.
        _verticalMove = scroll->OnVerticalMove().Subscribe([this] {
            _timeDelta = ShadowHold;
            if (!_isShadowVisible) {
                ShowShadow(true, true);
            }
        });
    }
}

void LeaderboardView::OnLeaderboardUpdated(int oldRank, int newRank, const Events::LeaderboardData& board) {
    // A move still playing ends on the rows it started from: finished later,
    // it would move the player's row a second time in the new rows.
    _positionChangeAnimation.Kill(true);
    _shown = board.data;
    KeepBoardRows(board);
    _leaderboardType = board.type;
    if (auto* list = _list.Get()) {
        list->PlayerPosFinal = newRank;
    }
    // With a move to play, the rows go back to the old order first and the scroll position is
    // kept. Otherwise they take the final order at once and the strip follows directly.
    if (oldRank != newRank && CanPlayScrollAnimation()) {
        FillLeaderboardData(false, true, oldRank, newRank);
        ScrollToPlayer(LeaderboardsOpenData(oldRank, newRank), false);
    } else {
        FillLeaderboardData(false, false, oldRank, newRank);
        ShowPrizes();
    }
}

void LeaderboardView::KeepBoardRows(const Events::LeaderboardData& board) {
    // Only the strip's change reads them: a board without one copies nothing.
    if (_prizesContainer.Get()) {
        _boardRows = board.data;
    }
}

void LeaderboardView::ShowPrizes() const {
    if (auto* prizes = _prizesContainer.Get()) {
        prizes->SetLeaderboard(_shown, _config.PlayerWaitingScore);
    }
}

void LeaderboardView::HideLeaderboard() {
    DropPendingRankChange();
    _verticalMove.Reset();
    if (auto* list = _list.Get()) {
        list->HidePopovers();
    }
    // Completing restores the board's order and the hidden row, and takes
    // the flying gifts away.
    _flyGiftAnimationSequence.Kill(true);
    // Comes second because completing the flight starts a scroll to the player, which is stored in
    // this very tween; the other way round, that scroll would go on after hiding.
    _positionChangeAnimation.Kill(true);
    Reset();
}

// An empty callback blocks nothing. A running gift flight also holds the move back, since it ends
// with its own scroll to the player.
bool LeaderboardView::CanPlayScrollAnimation() const {
    return !(_blocksScrollAnimation && _blocksScrollAnimation()) && !IsFlyAnimationPlaying();
}

bool LeaderboardView::CanPlayFlyGiftAnimation() const {
    // The items fly the gifts' prize pictures: each must be there.
    const auto* list = _list.Get();
    if (!list) {
        return false;
    }
    // One row without a gift or without its picture is enough for false, while a list with no
    // prize rows gives true.
    return std::ranges::all_of(list->GetPrizesElements(), [](const UI::LeaderboardPlayerEntryView* row) {
        const UI::LeaderboardPlayerEntryGift* gift = row->Gift();
        return gift && gift->HasAvatarSprite();
    });
}

void LeaderboardView::RevealGifts() {
    if (const auto* list = _list.Get()) {
        for (UI::LeaderboardPlayerEntryView* row : list->GetPrizesElements()) {
            if (UI::LeaderboardPlayerEntryGift* gift = row->Gift()) {
                gift->SetAlpha(1);
            }
        }
    }
}

bool LeaderboardView::IsFlyAnimationPlaying() const {
    return _flyGiftAnimationSequence.IsActive() && _flyGiftAnimationSequence.IsPlaying();
}

// Plays the flight, then the scroll to the prize places, then the scroll to the player. Without a
// flight object the sequence starts empty and goes straight to the scroll.
void LeaderboardView::PlayFlyGiftAnimation(int sortingOrder, int prizePlaces) {
    // The scroll the last flight ends with gives way to this one's.
    _flyGiftAnimationSequence.Kill(true);
    _positionChangeAnimation.Kill(true);
    auto* list = _list.Get();
    if (!list) {
        return;
    }
    std::vector<UI::LeaderboardPlayerEntryGift*> gifts;
    for (UI::LeaderboardPlayerEntryView* row : list->GetPrizesElements()) {
        if (UI::LeaderboardPlayerEntryGift* gift = row->Gift()) {
            gifts.push_back(gift);
        }
    }
    EnterAnimating();
    UI::TournamentsFlyGiftAnimation* fly = _flyGiftAnimation.Get();
    Engine::Sequence sequence =
        fly ? fly->CreateFlyAnimation(gifts, sortingOrder) : Engine::Tweens::NewSequence();
    if (Engine::Tween scroll = list->AnimateScrollToIndexBottomed(prizePlaces + 1, 1); scroll.IsActive()) {
        sequence.Append(scroll);
    }
    // The finished flight is forgotten before the scroll to the player starts, so it no longer
    // counts as playing. The old rank of -1 picks the plain scroll, with no row lifted.
    sequence.SetLink(gameObject()).OnComplete([this] {
        LeaveAnimating();
        _flyGiftAnimationSequence = {};
        ScrollToPlayer(LeaderboardsOpenData(-1, _playerPos), false);
    });
    _flyGiftAnimationSequence = sequence;
}

bool LeaderboardView::Animating() const {
    const auto* list = _list.Get();
    return list && list->Animating();
}

// The flag is set before the event, so a listener that asks Animating() gets the new state;
// LeaveAnimating keeps the same order.
void LeaderboardView::EnterAnimating() {
    if (auto* list = _list.Get()) {
        list->SetAnimating(true);
    }
    OnAnimatingStateChanged.Invoke();
}

void LeaderboardView::LeaveAnimating() {
    if (auto* list = _list.Get()) {
        list->SetAnimating(false);
    }
    _positionChangeAnimation = {};
    OnAnimatingStateChanged.Invoke();
}

// Jumps without a tween and ends the animating state, which makes it the way out for those
// branches of ScrollToPlayer that have nothing to play.
void LeaderboardView::ForceScrollToRank(int rank) {
    if (auto* list = _list.Get()) {
        list->ForceScrollToIndexCentered(rank);
    }
    LeaveAnimating();
}

void LeaderboardView::ScrollToPlayer(const LeaderboardsOpenData& data, bool delayOnComplete) {
    // Must precede EnterAnimating: the old tween's completion calls LeaveAnimating and would
    // otherwise switch the new state off.
    _positionChangeAnimation.Kill(true);
    auto* list = _list.Get();
    if (!list) {
        return;
    }
    EnterAnimating();
    if (data.OldRank == -1) {
        ScrollFirstVisit(data.NewRank, delayOnComplete);
        return;
    }
    // A board without the player's row (migrated data) has no move to play:
    // a row that is not the player's would lift.
    if (data.OldRank == data.NewRank || data.NewRank < 0) {
        ForceScrollToRank(data.NewRank);
        return;
    }
    // The old rank is brought into view first, because the row to lift is copied from there.
    list->ForceScrollToIndexCentered(data.OldRank);
    UI::LeaderboardPlayerEntryView* copy = list->CreateEntryCopy(data.OldRank);
    if (!copy && list->ItemViews().empty()) {
        // A board opened before its viewport was laid out (or while it is
        // hidden) has built no row to lift yet: the move waits until it has,
        // a frame after the board shows or at the screen's next layout of
        // its boards, which measure the viewport again.
        _pendingRankChange = PendingRankChange{data, delayOnComplete};
        if (gameObject()->activeInHierarchy()) {
            WaitForRows();
        }
        return;
    }
    if (!copy) {
        // The rows end as the move would leave them: in the new order with
        // the new places.
        ApplyNewPosForModifiedEntries(data.OldRank, data.NewRank);
        RevertLeaderboardChange(data.OldRank, data.NewRank);
        list->OnDataUpdated();
        ShowPrizes();
        ForceScrollToRank(data.NewRank);
        return;
    }
    PlayRankChange(data, copy);
}

// ScrollToPlayer has checked the list before calling this. The scroll takes 1 s, and with
// `delayOnComplete` an empty second follows, so the board counts as animating for 2 s.
void LeaderboardView::ScrollFirstVisit(int newRank, bool delayOnComplete) {
    auto* list = _list.Get();
    if (!list->CanAnimateScrollToIndexCentered(newRank)) {
        ForceScrollToRank(newRank);
        return;
    }
    Engine::Tween scroll = list->AnimateScrollToIndexCentered(newRank, 1);
    if (delayOnComplete) {
        Engine::Sequence held = Engine::Tweens::NewSequence();
        held.Append(scroll).AppendInterval(1);
        scroll = held;
    }
    scroll.SetLink(gameObject()).OnComplete([this] { LeaveAnimating(); });
    _positionChangeAnimation = scroll;
}

// Builds the move as one sequence: the score counts up, the copy grows, travels to the new rank
// and shrinks back, then the prize strip changes. The real row stays hidden meanwhile, and the
// completion removes the copy and shows the row again.
void LeaderboardView::PlayRankChange(const LeaderboardsOpenData& data, UI::LeaderboardPlayerEntryView* copy) {
    auto* list = _list.Get();
    const int from = data.OldRank;
    const int to = data.NewRank;
    list->SetEntryEnabledAtIndex(from, false);
    // The tween callbacks outlive this call, so they hold a handle and check it, as the copy may
    // be gone by then.
    Engine::Handle<UI::LeaderboardPlayerEntryView> held = copy;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // A negative old score means there is nothing to count from.
    if (_animateScore && data.OldScore >= 0) {
        copy->SetScore(data.OldScore, data.NewScore);
        // A quarter second per point, at most 2 s: 3 points take 0.75 s, 8 or more take the full 2
        // s.
        const float duration =
            std::min(static_cast<float>(std::abs(data.NewScore - data.OldScore)) * 0.25f, 2.0f);
        const std::int32_t last = data.NewScore;
        sequence.Append(Engine::Tweens::Value(
                            static_cast<float>(data.OldScore), static_cast<float>(data.NewScore), duration,
                            [held, last](float value) {
                                if (auto* row = held.Get()) {
                                    row->SetScore(static_cast<std::int32_t>(std::lround(value)), last);
                                }
                            })
                            .SetEase(Engine::Ease::OutSine));
    }
    if (data.Diff > 1) {
        // The rows passed show their new numbers from the start.
        ApplyNewPosForModifiedEntries(from, to);
        list->OnDataUpdated();
    }
    sequence.AppendInterval(0.3f);
    sequence.Append(Engine::Tweens::LocalScale(copy->transform(), 1.02f, 0.4f));
    // With the lift, the places change: the copy's medal and gift become
    // those of its new place and, on a swap, the neighbour's those of the old.
    const auto& rows = list->ItemViews();
    const auto at = rows.find(to);
    // The row at the new rank may have no view; then a move by one place plays without the
    // neighbour's part.
    UI::LeaderboardPlayerEntryView* neighbour = at != rows.end() ? at->second : nullptr;
    const bool swap = data.Diff == 1 && neighbour;
    // Read before the animations below are created. On a swap the flag is true for the copy when
    // only the neighbour has a gift, and for the neighbour's gift when only the copy has one.
    const bool fromZero =
        data.Diff > 1 || (swap && neighbour->HasGiftToReceive() && !copy->HasGiftToReceive());
    sequence.Join(copy->CreateGiftStateChangeAnimation(to, fromZero));
    sequence.Join(copy->CreateMedalStateChangeAnimation(to, fromZero));
    if (swap) {
        sequence.Join(neighbour->CreateGiftStateChangeAnimation(from, !neighbour->HasGiftToReceive() &&
                                                                          copy->HasGiftToReceive()));
        sequence.Join(neighbour->CreateMedalStateChangeAnimation(from, false));
    }
    if (data.Diff == 1) {
        // For a move by one place the numbers change after the lift, not at the start as in the
        // longer moves, so each case applies them once.
        sequence.AppendCallback([this, from, to] {
            ApplyNewPosForModifiedEntries(from, to);
            if (auto* shown = _list.Get()) {
                shown->OnDataUpdated();
            }
        });
    }
    const float duration = data.Diff == 1 ? 0.6f : 1.0f;
    // When the list offers no replacement animation, the travel and its scroll are left out, and
    // the completion still puts the rows in their final order.
    if (auto move = list->AnimateEntryReplacement(from, to, duration)) {
        sequence.Append(*move);
        sequence.Join(list->AnimateScrollToIndexCentered(to, duration));
        const float target = list->Geometry().AnchoredPositionForIndexCentered(to);
        // The copy gets its own vertical tween only when it is not already at the target, within
        // 0.001.
        if (std::fabs(copy->rectTransform()->anchoredPosition().y - target) > 0.001f) {
            sequence.Join(Engine::Tweens::AnchoredPositionY(copy->rectTransform(), target, duration));
        }
    }
    sequence.Append(Engine::Tweens::LocalScale(copy->transform(), 1.0f, 0.3f));
    // Ranks count from 0, so with three places a move from 5 to 2 changes the strip, while one
    // from 6 to 4 leaves it alone.
    if (auto* prizes = _prizesContainer.Get();
        prizes && (to < UI::TournamentsLeaderboardsPrizesContainer::Count ||
                   from < UI::TournamentsLeaderboardsPrizesContainer::Count)) {
        sequence.Append(prizes->CreatePrizesAnimation(_boardRows, to < from, _config.PlayerWaitingScore));
    }
    sequence.SetEase(TournamentsCurves::DefaultAnimationCurve());
    sequence.SetLink(gameObject()).OnComplete([this, held, from, to] {
        UI::LeaderboardPlayerEntryView* row = held.Get();
        if (row) {
            row->SetRank(to, true);
            // The stand-in row goes with the list's update below: the
            // particles take its place while it is still there.
            if (_needPlayParticlesAnimation && to < from) {
                OnParticles.Invoke(row->transform());
            }
            Engine::Object::Destroy(row->gameObject());
        }
        // Listeners run here, before the order is restored. If one sets a new board,
        // RevertLeaderboardChange finds another row at the old rank and leaves the new order as it
        // is.
        LeaveAnimating();
        RevertLeaderboardChange(from, to);
        if (auto* shown = _list.Get()) {
            // The row was hidden by its index `from`, so that index is shown again, and the update
            // after it draws the restored order.
            shown->SetEntryEnabledAtIndex(from, true);
            shown->OnDataUpdated();
        }
    });
    _positionChangeAnimation = sequence;
}

void LeaderboardView::UpdateTheme(const UI::LeaderboardPlayerEntryTheme& theme) {
    _config.Theme = theme;
    if (auto* list = _list.Get()) {
        list->UpdateItemsInTheList(true);
    }
}

void LeaderboardView::HidePopovers() {
    if (auto* list = _list.Get()) {
        list->HidePopovers();
    }
}

void LeaderboardView::InitOuterScroll(Engine::ScrollRect* parentScroll,
                                      Scroll::ScrollSnap* parentScrollSnap) {
    if (auto* scroll = _scroll.Get()) {
        scroll->InitOuterScroll(parentScroll, parentScrollSnap);
    }
}

void LeaderboardView::SetMinWidth(float minWidth) {
    if (auto* layout = _layout.Get()) {
        layout->SetMinWidth(minWidth);
    }
}

void LeaderboardView::OnOrientationChanged() {
    if (auto* list = _list.Get()) {
        // The list measures first, so that a pending move can find rows right after.
        list->OnOrientationChanged();
    }
    PlayPendingRankChange();
}

void LeaderboardView::ShowShadow(bool visible, bool animated) {
    // Stops the running fade where it is without completing it, so the next one goes on from the
    // current alpha.
    _shadowFade.Kill();
    _isShadowVisible = visible;
    auto* shadows = _shadows.Get();
    if (!shadows) {
        return;
    }
    if (animated) {
        _shadowFade = Engine::Tweens::Alpha(shadows, visible ? 1.0f : 0.0f, ShadowFade);
        _shadowFade.SetLink(gameObject());
    } else {
        shadows->SetAlpha(visible ? 1.0f : 0.0f);
    }
}

void LeaderboardView::Update() {
    // A negative value means no hold is running; it is set back to -1 once the hold ends.
    if (_timeDelta < 0) {
        return;
    }
    _timeDelta -= Engine::Time::deltaTime();
    if (_timeDelta <= 0) {
        if (_isShadowVisible) {
            ShowShadow(false, true);
        }
        _timeDelta = -1;
    }
}

void LeaderboardView::OnDestroy() {
    // Nothing is restored on a board that goes: its rows go with it.
    _verticalMove.Reset();
    // Killed without `true`, so no completion runs and no listener is called during teardown.
    _positionChangeAnimation.Kill();
    _flyGiftAnimationSequence.Kill();
    _shadowFade.Kill();
}

} // namespace Corvane::Tallyrun::Tournaments
