/*
 * Shows a long list through a small set of pooled row views: just the rows in the visible window
 * exist, kept by index in `_itemViews`. Scrolling, new data, jumps and orientation changes all
 * lead to UpdateItemsInTheList, which asks the geometry which indices left or entered the window,
 * gives the former rows back to the pool and takes rows for the latter. Initialize must run first,
 * as it creates the pool. The records are held by pointer, so a vector changed in place needs
 * OnDataUpdated.
 */
#include "tournaments/ui/leaderboard/TournamentUsersInfoDataList.h"

#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/tween/Tweens.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryView.h"
#include "tournaments/ui/leaderboard/PlayerEntryConfig.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::Tournaments::Scroll {

UI::LeaderboardPlayerEntryView* TournamentUsersInfoDataListPool::SpawnItem(Engine::Transform* parent,
                                                                           float posY) {
    UI::LeaderboardPlayerEntryView* item = nullptr;
    // A pooled row may have been destroyed meanwhile; such handles are dropped until a live one
    // turns up or the pool is empty.
    while (!item && !_pooledViews.empty()) {
        item = _pooledViews.back().Get();
        _pooledViews.pop_back();
    }
    if (item) {
        item->gameObject()->SetActive(true);
    } else {
        // The parent matters for a new row only; a reused one is not moved to another parent.
        item = _build(parent);
        ++_instantiated;
    }
    if (item) {
        item->rectTransform()->SetAnchoredPosition({0, posY});
    }
    return item;
}

void TournamentUsersInfoDataListPool::DespawnItem(UI::LeaderboardPlayerEntryView* item) {
    if (!item) {
        return;
    }
    // The row is hidden, not destroyed, and may come back for another index, so the caller must
    // forget its pointer. Handing in the same row twice would let two indices share it.
    item->gameObject()->SetActive(false);
    _pooledViews.emplace_back(item);
}

void TournamentUsersInfoDataList::DescribeCopy(Engine::CopyDescription<TournamentUsersInfoDataList>& d) {
    d.Base<Engine::Behaviour>();
}

void TournamentUsersInfoDataList::Initialize(Parts parts, const UI::PlayerEntryConfig* config) {
    // Passed on to each row as a pointer, so the config must outlive the list's use of it.
    _config = config;
    _viewportTransform = parts.Viewport;
    _contentTransform = parts.Content;
    _scrollRect = parts.Scroll;
    _pool.emplace(std::move(parts.BuildRow));
    // Keeps a zero or negative row height out of the geometry.
    _itemHeight = parts.ItemHeight > 0 ? parts.ItemHeight : 1;
    // May still be 0 if the layout has not run; OnOrientationChanged and the viewport offset
    // methods read it again.
    _viewportHeight = parts.Viewport ? parts.Viewport->rect().height : 0;
    if (parts.Scroll) {
        _scrolled = parts.Scroll->onValueChanged().Subscribe([this](Engine::Vector2) {
            UpdateItemsInTheList(false);
            // Runs after the window has moved, so the rows told are the ones now in it.
            for (const auto& [index, row] : _itemViews) {
                row->OnScrollChanged();
            }
        });
    }
}

LeaderboardListGeometry TournamentUsersInfoDataList::Geometry() const {
    return {_itemHeight, _viewportHeight, _data ? static_cast<int>(_data->size()) : 0};
}

void TournamentUsersInfoDataList::SetData(const std::vector<Events::LeaderboardUserData>* content,
                                          bool resetScroll) {
    _data = content;
    OnDataUpdated();
    // Comes after OnDataUpdated, because a normalized position is relative to the content height
    // set there.
    if (resetScroll) {
        if (auto* scroll = _scrollRect.Get()) {
            scroll->SetNormalizedPosition({1, 1});
        }
    }
}

void TournamentUsersInfoDataList::OnDataUpdated() {
    if (auto* content = _contentTransform.Get()) {
        content->SetSizeDelta({0, Geometry().ContentHeight()});
    }
    // Forces every visible row to be configured again, since the records may have changed while
    // the window stayed the same.
    UpdateItemsInTheList(true);
}

std::optional<RowReplacement> TournamentUsersInfoDataList::Replacement() const {
    if (!_animatingEntryReplacement) {
        return std::nullopt;
    }
    return RowReplacement{_fromIndex, _toIndex, _animatedHeight};
}

float TournamentUsersInfoDataList::ContentPosition() const {
    const auto* content = _contentTransform.Get();
    const float y = content ? content->anchoredPosition().y : 0;
    // During a replacement the raw scroll offset is corrected for the animated heights, so the
    // window must be worked out from this value and not from the anchored position.
    return LeaderboardListGeometry::CorrectedPosition(y, _itemHeight, Replacement());
}

void TournamentUsersInfoDataList::UpdateItemsInTheList(bool updateAllVisibleItems) {
    auto* content = _contentTransform.Get();
    // A viewport not yet laid out creates no rows, whatever arrives.
    if (!_pool || !content || _viewportHeight <= 0) {
        return;
    }
    const auto geometry = Geometry();
    const float p = ContentPosition();
    const auto change = geometry.Update(_window, p, updateAllVisibleItems);
    // Released first, so that a jump reuses them for the new window.
    for (int index : change.Released) {
        // An index of the window can lack a row if building one returned null.
        if (auto found = _itemViews.find(index); found != _itemViews.end()) {
            _pool->DespawnItem(found->second);
            _itemViews.erase(found);
        }
    }
    // With no window at this position the old one is forgotten, so the next update starts from
    // none.
    if (!geometry.WindowAt(p)) {
        _window.reset();
        return;
    }
    _window = change.Window;
    for (int index : change.Spawned) {
        // `emplace` would not replace the present entry, so a second row for this index would be
        // lost to both the map and the pool.
        if (_itemViews.contains(index)) {
            continue;
        }
        // Rows run downwards from the content's top: index 3 at a height of 60 goes to -180.
        if (auto* row = _pool->SpawnItem(content, -static_cast<float>(index) * _itemHeight)) {
            _itemViews.emplace(index, row);
        }
    }
    // A running replacement shifts rows at each update, so the whole window is placed again, not
    // just the new rows.
    if (change.ConfigureAll || _animatingEntryReplacement) {
        SetContent(change.Window.Top, change.Window.Bottom);
    } else {
        for (int index : change.Spawned) {
            SetContent(index);
        }
    }
}

void TournamentUsersInfoDataList::SetContent(int from, int to) {
    for (int i = from; i <= to; ++i) {
        SetContent(i);
    }
}

void TournamentUsersInfoDataList::SetContent(int index) {
    const auto found = _itemViews.find(index);
    if (found == _itemViews.end() || !_data || index >= static_cast<int>(_data->size())) {
        return;
    }
    UI::LeaderboardPlayerEntryView* row = found->second;
    row->SetPosition(index);
    row->rectTransform()->SetAnchoredPosition({0, Geometry().RowY(index, Replacement())});
    const auto& record = (*_data)[static_cast<std::size_t>(index)];
    row->SetConfig(_config);
    // The place shown and the divider go by the record's `Pos`; the index serves only for the
    // row's slot in the list.
    row->ConfigureEntryView(record.Pos, record, RowHasDivider(record.IsPlayer(), record.Pos, PlayerPosFinal));
}

void TournamentUsersInfoDataList::OnOrientationChanged() {
    if (auto* viewport = _viewportTransform.Get()) {
        _viewportHeight = viewport->rect().height;
    }
    // Rows that stay in the window need no new configuration, as only the viewport's height has
    // changed.
    UpdateItemsInTheList(false);
}

void TournamentUsersInfoDataList::StopScroll() {
    if (auto* scroll = _scrollRect.Get()) {
        scroll->StopMovement();
    }
}

void TournamentUsersInfoDataList::HidePopovers() {
    for (const auto& [index, row] : _itemViews) {
        row->HidePopover();
    }
}

void TournamentUsersInfoDataList::ForceScrollToIndex(int index) {
    if (auto* scroll = _scrollRect.Get()) {
        scroll->SetNormalizedPosition({0, Geometry().NormalizedPosForIndex(index)});
    }
    // Called directly so that the target's rows exist on return, without relying on the scroll's
    // change event.
    UpdateItemsInTheList(false);
}

void TournamentUsersInfoDataList::ForceScrollToIndexCentered(int index) {
    // Aims at an earlier row so that the wanted one comes to the middle: with a shift of 3, index
    // 10 is scrolled to as index 7.
    ForceScrollToIndex(index - Geometry().EntriesShiftToCenter());
}

Engine::Tween TournamentUsersInfoDataList::AnimateScrollToIndex(int index, float time) {
    auto* scroll = _scrollRect.Get();
    if (!scroll) {
        return {};
    }
    Engine::Handle<Engine::ScrollRect> target = scroll;
    // Worked out once, at the start: data or a viewport height that change during the tween do not
    // move its end.
    const float end = Geometry().NormalizedPosForIndex(index);
    auto tween = Engine::Tweens::Value(
        [target] { return target.Get() ? target.Get()->verticalNormalizedPosition() : 0.0f; },
        [target](float y) {
            if (auto* s = target.Get()) {
                s->SetNormalizedPosition({0, y});
            }
        },
        end, time);
    // Creates and releases rows along the way; the link to the game object matters because the
    // callback captures `this`.
    tween.SetLink(gameObject()).OnUpdate([this] { UpdateItemsInTheList(false); });
    return tween;
}

Engine::Tween TournamentUsersInfoDataList::AnimateScrollToIndexCentered(int index, float time) {
    return AnimateScrollToIndex(index - Geometry().EntriesShiftToCenter(), time);
}

Engine::Tween TournamentUsersInfoDataList::AnimateScrollToIndexBottomed(int index, float time) {
    // Steps back by a whole viewport: if 8 entries fit, index 20 is scrolled to as index 12.
    return AnimateScrollToIndex(index - Geometry().EntriesAmountInViewport(), time);
}

bool TournamentUsersInfoDataList::CanAnimateScrollToIndexCentered(int index) const {
    const auto* scroll = _scrollRect.Get();
    if (!scroll) {
        return false;
    }
    const float target = Geometry().NormalizedPosForIndex(index - Geometry().EntriesShiftToCenter());
    // Tells whether the scroll would visibly move; a difference such as 0.0005 counts as already
    // there.
    return std::fabs(target - scroll->verticalNormalizedPosition()) > 0.001f;
}

std::optional<Engine::Tween> TournamentUsersInfoDataList::AnimateEntryReplacement(int indexFrom, int indexTo,
                                                                                  float time) {
    const int count = Geometry().Count();
    // Both indices must name existing records, or no tween is made and the state stays as it was.
    if (indexFrom < 0 || indexTo < 0 || indexFrom >= count || indexTo >= count) {
        return std::nullopt;
    }
    _fromIndex = indexFrom;
    _toIndex = indexTo;
    _animatingEntryReplacement = true;
    _animatedHeight = _itemHeight;
    // The tween changes only the stored height, from a full row down to 0. Rows move when
    // UpdateItemsInTheList next runs, for instance from a scroll animation played alongside.
    auto tween = Engine::Tweens::Value(_itemHeight, 0, time, [this](float h) { _animatedHeight = h; });
    tween.SetLink(gameObject()).OnComplete([this] { _animatingEntryReplacement = false; });
    return tween;
}

void TournamentUsersInfoDataList::SetAnimating(bool isAnimating) {
    _animating = isAnimating;
    if (auto* scroll = _scrollRect.Get()) {
        if (isAnimating) {
            // Inertia is dropped before the scroll is disabled, so none is left to resume when it
            // is enabled again.
            scroll->StopMovement();
        }
        scroll->SetEnabled(!isAnimating);
    }
}

void TournamentUsersInfoDataList::SetEntryEnabledAtIndex(int index, bool isEnabled) {
    // An index outside the window has no row and is ignored.
    if (auto found = _itemViews.find(index); found != _itemViews.end()) {
        found->second->EnableItem(isEnabled);
    }
}

UI::LeaderboardPlayerEntryView* TournamentUsersInfoDataList::CreateEntryCopy(int index, bool isWidget) {
    const auto found = _itemViews.find(index);
    auto* viewport = _viewportTransform.Get();
    auto* content = _contentTransform.Get();
    // Only a row now in the window can be copied; otherwise the result is null.
    if (found == _itemViews.end() || !viewport || !content || !_data ||
        index >= static_cast<int>(_data->size())) {
        return nullptr;
    }
    // The copy enters neither `_itemViews` nor the pooled views, so the list never releases it and
    // the caller has to.
    UI::LeaderboardPlayerEntryView* copy = _pool->Build(viewport);
    if (!copy) {
        return nullptr;
    }
    // Rows are children of the content but the copy is a child of the viewport, so the scroll
    // offset is added: content at 300 and a row at -360 put it at -60.
    copy->rectTransform()->SetAnchoredPosition(
        {0, content->anchoredPosition().y + Geometry().RowY(index, Replacement())});
    copy->SetPosition(index);
    copy->SetConfig(_config);
    const auto& record = (*_data)[static_cast<std::size_t>(index)];
    copy->ConfigureEntryView(record.Pos, record, false);
    // The parent changes only after placing, because the position above is reckoned within the
    // viewport.
    if (Engine::Transform* above = viewport->parent(); isWidget && above) {
        copy->transform()->SetParent(above, true);
    }
    return copy;
}

void TournamentUsersInfoDataList::AddOffsetViewPort() {
    if (auto* viewport = _viewportTransform.Get()) {
        viewport->SetOffsetMax({viewport->offsetMax().x, -8});
        // The cached height decides the window, so it must follow each change of the viewport's
        // edges; the rows themselves wait for the next update.
        _viewportHeight = viewport->rect().height;
    }
}

void TournamentUsersInfoDataList::AddOffsetToMask(bool isUp) {
    auto* viewport = _viewportTransform.Get();
    if (!viewport) {
        return;
    }
    // Up pulls the top edge in by 52, otherwise the bottom edge is raised to 51; the opposite edge
    // stays.
    if (isUp) {
        viewport->SetOffsetMax({viewport->offsetMax().x, -52});
    } else {
        viewport->SetOffsetMin({viewport->offsetMin().x, 51});
    }
    _viewportHeight = viewport->rect().height;
}

std::vector<UI::LeaderboardPlayerEntryView*> TournamentUsersInfoDataList::GetPrizesElements() const {
    std::vector<UI::LeaderboardPlayerEntryView*> rows;
    for (const auto& [index, row] : _itemViews) {
        if (row->HasGiftToReceive()) {
            rows.push_back(row);
        }
    }
    // Sorted by list position, so callers need not depend on the map's order; gifts on rows
    // outside the window are not included.
    std::ranges::sort(rows, {}, [](const UI::LeaderboardPlayerEntryView* row) { return row->Position(); });
    return rows;
}

} // namespace Corvane::Tallyrun::Tournaments::Scroll
