/*
 * Keeps a contiguous range of rows live around the scroll offset, with the top spacer standing in
 * for released rows above. UpdateScroll and ResetScrollPosition release the old rows, reset the
 * bookkeeping and fill from row 0; later moves go through Fill, which adds rows at the leading
 * edge while UnFill drops them at the trailing one. Row positions and `_bottomPosition` count down
 * from the content's top, top padding included, while `_topPosition` is the summed height of the
 * released rows above, without it. Heights become known as the factory delivers rows, so the
 * content reaches only to the last live row plus the bottom padding.
 */
#include "awards/ui/scroller/VaneScrollV2.h"

#include "awards/ui/scroller/AScrollerRowItem.h"
#include "awards/ui/scroller/IScrollerDataProvider.h"
#include "awards/ui/scroller/IScrollerFactory.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <cmath>

namespace Corvane::Awards::UI {

using Engine::RectTransform;

void VaneScrollV2::DescribeCopy(Engine::CopyDescription<VaneScrollV2>& d) {
    d.Base<VaneScrollRectV2>()
        .Field(&VaneScrollV2::_topPadderHeight)
        .Field(&VaneScrollV2::_bottomPadderHeight);
}

AScrollerRowItem* VaneScrollV2::LiveRow(int index) const {
    // The range test matters because slots of released rows are not cleared and can still hold old
    // pointers.
    if (!_live || index < _currentTopIndex || index > _currentBottomIndex) {
        return nullptr;
    }
    return _objects[static_cast<std::size_t>(index)];
}

float VaneScrollV2::GetContentHeight() const {
    RectTransform* content = Content();
    return content ? content->rect().height : 0;
}

void VaneScrollV2::SetContentHeight(float height) {
    if (RectTransform* content = Content()) {
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
    }
}

// Unlike ResetScrollPosition, this keeps the velocity and walks the live rows back to the top.
void VaneScrollV2::SetZero() {
    SetContentAnchoredPosition({0, 0});
}

void VaneScrollV2::SetPadderHeight(RectTransform* padder, float height) {
    padder->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

void VaneScrollV2::UpdateScroll(IScrollerDataProvider& provider, IScrollerFactory& factory) {
    UpdateScroll(provider, factory, _topPadderHeight, _bottomPadderHeight);
}

void VaneScrollV2::UpdateScroll(IScrollerDataProvider& provider, IScrollerFactory& factory,
                                int topPadderHeight, int bottomPadderHeight) {
    _factory = &factory;
    _factory->SetParent(Content());
    StopMovement();
    _provider = &provider;
    // The view height is sampled here alone, so a resized view needs another UpdateScroll before
    // the band fits it.
    _viewHeight = Viewport()->rect().height;
    _totalCount = std::max(0, provider.GetCount());
    _topPadderHeight = topPadderHeight;
    _bottomPadderHeight = bottomPadderHeight;
    // Has to come before ResetRows, which overwrites the pointers needed to give the rows back.
    ReleaseSlots();
    ResetRows();
    FirstFill();
    OnScrollUpdated();
}

// Spacers are made once and reused by later fills; a destroyed one is made again. The content must
// be set by now.
void VaneScrollV2::EnsurePadders() {
    RectTransform* content = Content();
    if (!_topPadder.Get()) {
        _topPadder = Engine::GameObject::Create("TopPadder", content->transform())->rectTransform();
    }
    if (!_bottomPadder.Get()) {
        _bottomPadder = Engine::GameObject::Create("BottomPadder", content->transform())->rectTransform();
    }
}

void VaneScrollV2::ResetRows() {
    _objects.assign(static_cast<std::size_t>(_totalCount), nullptr);
    _topPosition = 0;
    _currentTopIndex = 0;
    _currentBottomIndex = 0;
    _live = false;
    EnsurePadders();
    SetPadderHeight(_topPadder.Get(), static_cast<float>(_topPadderHeight));
    _topPadder->SetLocalScale({1, 1, 1});
    _topPadder->SetAsFirstSibling();
    SetPadderHeight(_bottomPadder.Get(), static_cast<float>(_bottomPadderHeight));
    _bottomPadder->SetLocalScale({1, 1, 1});
    _bottomPadder->SetAsLastSibling();
    // The first row starts right below the top padding. With paddings of 10 and 20 and no rows
    // yet, the content is 30 high.
    _bottomPosition = static_cast<float>(_topPadderHeight);
    SetContentHeight(_bottomPosition + static_cast<float>(_bottomPadderHeight));
}

void VaneScrollV2::ReleaseSlots() {
    if (_live && _factory) {
        for (int i = _currentTopIndex; i <= _currentBottomIndex; ++i) {
            if (AScrollerRowItem* row = _objects[static_cast<std::size_t>(i)]) {
                _factory->ReleaseItem(*row);
            }
        }
    }
    // Makes a second call harmless and keeps Fill from touching the slots until rows are live
    // again.
    _live = false;
}

// Offset, provider and factory are kept, which is what lets ResetScrollPosition fill the list
// again.
void VaneScrollV2::Release() {
    StopMovement();
    ReleaseSlots();
    _objects.clear();
}

void VaneScrollV2::ResetScrollPosition() {
    StopMovement();
    ReleaseSlots();
    if (!Content()) {
        return;
    }
    // The provider may hold other rows since the last fill.
    if (_provider) {
        _totalCount = std::max(0, _provider->GetCount());
    }
    ResetRows();
    // Zeroed before FirstFill, which takes the band's lower end from the offset.
    _oldPos = _pos = 0;
    // The base version moves the content without calling Fill. If the offset changes,
    // ContentPositionUpdate is raised while no rows are live.
    VaneScrollRectV2::SetContentAnchoredPosition({0, 0});
    if (_factory && _provider) {
        FirstFill();
    }
}

void VaneScrollV2::FirstFill() {
    // A provider with no rows makes none.
    if (_totalCount == 0) {
        return;
    }
    // Filling starts at row 0 even at a deep offset, since the heights above must be known to
    // place later rows. Rows above the band therefore become live too, until a move down releases
    // them.
    _currentTopIndex = _currentBottomIndex = 0;
    if (!ShowBottomObject()) {
        return;
    }
    _live = true;
    while (_objects[static_cast<std::size_t>(_currentBottomIndex)]->Bottom() < BandBottom() &&
           _currentBottomIndex < _totalCount - 1) {
        ++_currentBottomIndex;
        if (!ShowBottomObject()) {
            // Without a row from the factory the index steps back, so the range still ends at a
            // live row.
            --_currentBottomIndex;
            break;
        }
    }
}

bool VaneScrollV2::ShowBottomObject() {
    AScrollerRowItem* row = _factory->GetItem(_currentBottomIndex);
    if (!row) {
        return false;
    }
    _objects[static_cast<std::size_t>(_currentBottomIndex)] = row;
    // With a top padding of 10 and rows 120 high, the first row gets position 10 and the next one
    // 130.
    row->Position = _bottomPosition;
    _bottomPosition += row->Height;
    SetContentHeight(_bottomPosition + static_cast<float>(_bottomPadderHeight));
    row->transform()->SetAsLastSibling();
    // Moved again after the row, or the spacer would end up between rows.
    _bottomPadder->SetAsLastSibling();
    return true;
}

bool VaneScrollV2::ShowTopObject() {
    AScrollerRowItem* row = _factory->GetItem(_currentTopIndex);
    if (!row) {
        return false;
    }
    _objects[static_cast<std::size_t>(_currentTopIndex)] = row;
    // Index 0 is the top spacer, so 1 is the first place among the rows.
    row->transform()->SetSiblingIndex(1);
    // With padding 10 and three released rows of 120, `_topPosition` drops from 360 to 240, and
    // both the row's position and the spacer become 250. This relies on the row returning with the
    // height it had when released.
    _topPosition -= row->Height;
    row->Position = static_cast<float>(_topPadderHeight) + _topPosition;
    SetPadderHeight(_topPadder.Get(), static_cast<float>(_topPadderHeight) + _topPosition);
    return true;
}

void VaneScrollV2::HideTopObject() {
    AScrollerRowItem* row = _objects[static_cast<std::size_t>(_currentTopIndex)];
    // The height is read before the release, after which the row may be reused. The spacer grows
    // by the same amount, so the rows below stay in place; the caller advances the index.
    _topPosition += row->Height;
    _factory->ReleaseItem(*row);
    SetPadderHeight(_topPadder.Get(), static_cast<float>(_topPadderHeight) + _topPosition);
}

void VaneScrollV2::HideBottomObject() {
    AScrollerRowItem* row = _objects[static_cast<std::size_t>(_currentBottomIndex)];
    _bottomPosition -= row->Height;
    SetContentHeight(_bottomPosition + static_cast<float>(_bottomPadderHeight));
    _factory->ReleaseItem(*row);
}

void VaneScrollV2::SetContentAnchoredPosition(Engine::Vector2 position) {
    _pos = position.y;
    // Fills first, so the content has grown before the base class moves it and refreshes the
    // bounds. Six rows of 120 in a 600 view allow a clamped move to 120; the band then ends at
    // 820, a seventh row is added and the content grows to 840.
    Fill();
    VaneScrollRectV2::SetContentAnchoredPosition(position);
}

void VaneScrollV2::UnFill() {
    // The live range never empties: its last row stays even when the whole
    // band moved past it, and Fill walks on from there.
    if (_oldPos < _pos) {
        while (_currentTopIndex < _currentBottomIndex &&
               _objects[static_cast<std::size_t>(_currentTopIndex)]->Bottom() < BandTop()) {
            HideTopObject();
            ++_currentTopIndex;
        }
    } else {
        while (_currentBottomIndex > _currentTopIndex &&
               _objects[static_cast<std::size_t>(_currentBottomIndex)]->Position > BandBottom()) {
            HideBottomObject();
            --_currentBottomIndex;
        }
    }
}

void VaneScrollV2::Fill() {
    // A skipped move leaves `_oldPos` as it was, so tiny steps add up until they pass 0.01.
    if (!_live || std::fabs(_oldPos - _pos) < 0.01f) {
        return;
    }
    UnFill();
    // A jump past every live row walks row by row to the new band, releasing
    // what it leaves behind as it goes, so at most a band's rows are live.
    if (_oldPos <= _pos) {
        while (_objects[static_cast<std::size_t>(_currentBottomIndex)]->Bottom() < BandBottom() &&
               _currentBottomIndex < _totalCount - 1) {
            ++_currentBottomIndex;
            if (!ShowBottomObject()) {
                --_currentBottomIndex;
                break;
            }
            UnFill();
        }
    } else {
        while (_objects[static_cast<std::size_t>(_currentTopIndex)]->Position > BandTop() &&
               _currentTopIndex > 0) {
            --_currentTopIndex;
            if (!ShowTopObject()) {
                ++_currentTopIndex;
                break;
            }
            UnFill();
        }
    }
    // Set last, because UnFill compares it with `_pos` to tell the direction throughout the walk.
    _oldPos = _pos;
}

} // namespace Corvane::Awards::UI
