/*
 * Shows the small board and plays the player's move from the old row to the new one. Init hands
 * the list its parts, ShowLeaderboard either settles on the final order or prepares the move in
 * `_data`, and TryPlayAnimation then runs it as a timed sequence. `_final` keeps the tournament's
 * order, while `_rows` is the working copy the list is pointed at, rearranged by
 * FillLeaderboardData and RevertLeaderboardChange. Once a move has ended, `_isAnimateCompleted`
 * sends later ShowLeaderboard calls straight to the final order.
 */
#include "tournaments/ui/widget/WidgetLeaderboardView.h"

#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/tween/Tweens.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryView.h"
#include "tournaments/ui/widget/TournamentsWidgetRules.h"

#include <algorithm>
#include <utility>

namespace Corvane::Tallyrun::Tournaments {

namespace {
// Seconds: the scroll starts 0.3 into the sequence and MiddleStep falls at 0.3 + 1.0 = 1.3, as the
// scroll ends.
constexpr float ScrollDelay = 0.3f;
constexpr float ScrollDuration = 1.0f;
constexpr float RankDelay = 0.01f;
} // namespace

// Only the wiring is described; rows, move data and the tween are not, so a copy gets them through
// Init and ShowLeaderboard.
void WidgetLeaderboardView::DescribeCopy(Engine::CopyDescription<WidgetLeaderboardView>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WidgetLeaderboardView::_viewport)
        .Reference(&WidgetLeaderboardView::_content)
        .Reference(&WidgetLeaderboardView::_scroll)
        .Reference(&WidgetLeaderboardView::_list)
        .Field(&WidgetLeaderboardView::_itemHeight)
        .Field(&WidgetLeaderboardView::_buildRow);
}

void WidgetLeaderboardView::Setup(Parts parts) {
    _viewport = parts.Viewport;
    _content = parts.Content;
    _scroll = parts.Scroll;
    _list = parts.List;
    _itemHeight = parts.ItemHeight;
    _buildRow = std::move(parts.BuildRow);
}

bool WidgetLeaderboardView::Animating() const {
    const auto* list = _list.Get();
    return list && list->Animating();
}

void WidgetLeaderboardView::Init(UI::PlayerEntryConfig config, int oldRank, int newRank,
                                 const Events::LeaderboardData& board) {
    _config = std::move(config);
    auto* list = _list.Get();
    if (!list) {
        return;
    }
    // The list gets the address of `_config`, so the member is filled first and must stay in place
    // while the list uses it.
    list->Initialize({_viewport.Get(), _content.Get(), _scroll.Get(), _itemHeight, _buildRow}, &_config);
    _final = board.data;
    FillLeaderboardData(true, oldRank, newRank, false, true);
    if (oldRank != -1) {
        ForceScrollToRank(oldRank);
    }
}

void WidgetLeaderboardView::FillLeaderboardData(bool resetScroll, int oldRank, int newRank, bool isForce,
                                                bool centre) {
    auto* list = _list.Get();
    if (!list) {
        return;
    }
    list->PlayerPosFinal = newRank;
    _rows = _final;
    // Undoes the change on a fresh copy of the final order: with oldRank 5 and newRank 2 the
    // player's row goes from index 2 back to 5, rows 3 to 5 slide to 2 to 4, and Pos is rewritten
    // for indices 2 to 5. Rows outside that range keep their Pos.
    if (!isForce && oldRank != -1 && LeaderboardsScreenRules::MoveRow(_rows, newRank, oldRank)) {
        for (int i = std::min(oldRank, newRank); i <= std::max(oldRank, newRank); ++i) {
            _rows[static_cast<std::size_t>(i)].Pos = i;
        }
    }
    list->SetData(&_rows, resetScroll);
    if (centre) {
        list->ForceScrollToIndexCentered(newRank);
    }
}

void WidgetLeaderboardView::ForceScrollToRank(int rank) {
    if (auto* list = _list.Get()) {
        // Centres the row above the rank: rank 4 centres index 3, while 0 and -1 pass unchanged.
        list->ForceScrollToIndexCentered(rank > 0 ? rank - 1 : rank);
    }
}

void WidgetLeaderboardView::RevertLeaderboardChange(int oldRank, int newRank) {
    if (oldRank != -1) {
        // The ranks are swapped compared with FillLeaderboardData, so the player's row must be at
        // oldRank in `_rows` when this runs.
        LeaderboardsScreenRules::MoveRow(_rows, oldRank, newRank);
    }
}

void WidgetLeaderboardView::ApplyNewPosForModifiedEntries(int oldRank, int newRank) {
    LeaderboardsScreenRules::ApplyNewPosForModifiedEntries(_rows, oldRank, newRank);
}

void WidgetLeaderboardView::ShowLeaderboard(int oldRank, int newRank, const Events::LeaderboardData& board,
                                            Events::TournamentEvent& tournament, bool isNeedAnimate,
                                            int index) {
    auto* list = _list.Get();
    if (!list) {
        return;
    }
    list->OnOrientationChanged();
    _final = board.data;
    if (oldRank == 0 || newRank == 0) {
        list->AddOffsetViewPort();
    }
    if (oldRank == -1 || oldRank == newRank || !isNeedAnimate || list->Animating() || _isAnimateCompleted) {
        FillLeaderboardData(false, oldRank, newRank, true, true);
        tournament.OnLeaderboardVisited(index);
        return;
    }
    _updateLeaderboardsDuringAnimation = true;
    // The move's ranks and score come from the tournament here, not from the arguments, and
    // TryPlayAnimation reads the same `_data`.
    _data = LeaderboardsOpenData(tournament, index);
    // As last seen until the move plays.
    FillLeaderboardData(false, _data->OldRank, _data->NewRank, false, false);
    list->ForceScrollToIndexCentered(_data->OldRank);
}

void WidgetLeaderboardView::SetAnimating(bool animating) {
    if (auto* list = _list.Get()) {
        list->SetAnimating(animating);
    }
    // Emptied before the kill because completing the sequence runs its OnComplete, which calls
    // SetAnimating(false) again; that inner call then finds no tween left to kill.
    Engine::Tween running = std::exchange(_positionChangeAnimation, {});
    running.Kill(true);
    if (!animating) {
        _isAnimateCompleted = true;
    }
}

void WidgetLeaderboardView::MiddleStep(int oldRank, int newRank) {
    // Puts the player's row back at oldRank in case the final order was laid out first, since
    // RevertLeaderboardChange moves it from there when the sequence completes.
    if (_updateLeaderboardsDuringAnimation) {
        FillLeaderboardData(false, oldRank, newRank, false, false);
        _updateLeaderboardsDuringAnimation = false;
    }
    ApplyNewPosForModifiedEntries(oldRank, newRank);
    if (auto* list = _list.Get()) {
        list->PlayerPosFinal = newRank;
    }
}

void WidgetLeaderboardView::TryPlayAnimation() {
    auto* list = _list.Get();
    if (!list || !_data) {
        return;
    }
    const int from = _data->OldRank;
    const int to = _data->NewRank;
    const TournamentsWidgetRules::RankChangePlan plan = TournamentsWidgetRules::PlanRankChange(from, to);
    if (!plan.Plays) {
        return;
    }
    // Copied while `_rows` is still in the last seen order: after the FinalOrderFirst refill
    // below, index `from` would hold another row.
    UI::LeaderboardPlayerEntryView* copy = list->CreateEntryCopy(from, true);
    if (!copy) {
        FillLeaderboardData(false, from, to, true, false);
        ForceScrollToRank(to);
        return;
    }
    copy->SetScore(_data->NewScore, _data->NewScore);
    _copy = copy;
    if (plan.FinalOrderFirst) {
        FillLeaderboardData(false, from, to, true, false);
    }
    if (plan.CentreRank && !plan.FirstDown) {
        ForceScrollToRank(*plan.CentreRank);
    } else if (plan.CentreIndex) {
        list->ForceScrollToIndexCentered(*plan.CentreIndex);
    }
    list->SetEntryEnabledAtIndex(plan.HiddenRow, false);
    list->AddOffsetToMask(plan.MaskUp);
    // A first place that dropped is centred over the shrunk mask.
    if (plan.CentreRank && plan.FirstDown) {
        ForceScrollToRank(*plan.CentreRank);
    }
    list->SetAnimating(true);
    OnAnimatingStateChanged.Invoke(true);

    Engine::Handle<UI::LeaderboardPlayerEntryView> held = copy;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    const int target = plan.ScrollTarget;
    sequence.InsertCallback(ScrollDelay, [this, target] {
        if (auto* shown = _list.Get()) {
            shown->AnimateScrollToIndex(target, ScrollDuration).SetLink(gameObject());
        }
    });
    sequence.InsertCallback(ScrollDelay + ScrollDuration, [this, from, to] { MiddleStep(from, to); });
    // Fires first although inserted last, as the times decide; the handle is checked because the
    // copy may be gone by then.
    sequence.InsertCallback(RankDelay, [held, to] {
        if (auto* row = held.Get()) {
            row->SetRank(to, true);
            row->UpdateLayout({});
        }
    });
    sequence.SetIgnoreTimeScale(true);
    sequence.SetLink(gameObject()).OnComplete([this, from, to] {
        _updateLeaderboardsDuringAnimation = false;
        RevertLeaderboardChange(from, to);
        if (auto* shown = _list.Get()) {
            shown->OnDataUpdated();
        }
        OnAnimatingStateChanged.Invoke(false);
        // This sequence is ending: nothing is left to complete.
        _positionChangeAnimation = {};
        SetAnimating(false);
    });
    _positionChangeAnimation = sequence;
}

void WidgetLeaderboardView::OnDestroy() {
    // The callbacks capture `this`, so the sequence must not outlive the view; unlike
    // SetAnimating, this does not ask for completion.
    _positionChangeAnimation.Kill();
}

} // namespace Corvane::Tallyrun::Tournaments
