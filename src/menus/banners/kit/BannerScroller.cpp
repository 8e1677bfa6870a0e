/*
 * Keeps the shown slots sorted by order priority and moves the scroll view so that a chosen slot
 * meets the right edge, by tween or at once. Targets are planned by BannerGeometry from the values
 * that Geometry gathers. The slot last aimed at is remembered as an index plus its priorities;
 * drags, releases and orientation changes start from that index, while the calls for the last
 * banner search by priority. In a frame in which slots came or went, moves go through a coroutine,
 * because the layout has not caught up.
 */
#include "menus/banners/kit/BannerScroller.h"

#include "core/runtime/Runtime.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/tween/Tweens.h"
#include "menus/banners/kit/IBannerAppStateSender.h"
#include "menus/banners/kit/IBannerCountProvider.h"
#include "menus/banners/kit/IBannerShowLogic.h"
#include "menus/banners/kit/IBannerSizeProvider.h"

#include <algorithm>
#include <cmath>

namespace Corvane::BannerScrolling {

void BannerScroller::DescribeCopy(Engine::CopyDescription<BannerScroller>& d) {
    d.Base<Engine::Behaviour>();
}

// Held by the runtime and not by this component, so the last position outlasts a scroller that is
// destroyed and built again.
BannerScrollMemory& BannerScroller::Memory() {
    return Core::Runtime::Current().GetOrCreate<BannerScrollMemory>();
}

void BannerScroller::Setup(Engine::RectTransform* fullscreenRect, Engine::ScrollRect* scrollView,
                           Engine::RectTransform* viewPort,
                           Engine::HorizontalLayoutGroup* bannerLayoutGroup) {
    _fullscreenRect = fullscreenRect;
    _scrollView = scrollView;
    _viewPort = viewPort;
    _bannerLayoutGroup = bannerLayoutGroup;
    // The strip is the layout group's own rect. While it is null, scrolling and focus updates do
    // nothing.
    _bannerContainer = bannerLayoutGroup ? bannerLayoutGroup->rectTransform() : nullptr;
}

void BannerScroller::Initialize(IBannerCountProvider& counts, IBannerSizeProvider& sizes,
                                std::unique_ptr<IBannerShowLogic> showLogic,
                                IBannerAppStateSender& appStateSender) {
    // The providers and the sender are kept as bare pointers and must outlive the scroller; the
    // show logic is handed over for good.
    _bannerCountProvider = &counts;
    _bannerSizeProvider = &sizes;
    _showLogic = std::move(showLogic);
    _appStateSender = &appStateSender;
}

bool BannerScroller::HorizontalScrolling() const {
    return _scrollView && _scrollView->horizontal();
}
void BannerScroller::SetHorizontalScrolling(bool value) {
    if (_scrollView) {
        _scrollView->SetHorizontal(value);
    }
}
bool BannerScroller::VerticalScrolling() const {
    return _scrollView && _scrollView->vertical();
}
void BannerScroller::SetVerticalScrolling(bool value) {
    if (_scrollView) {
        _scrollView->SetVertical(value);
    }
}

void BannerScroller::Show() {
    if (_showLogic) {
        _showLogic->Show();
    }
}

void BannerScroller::Hide() {
    if (_showLogic) {
        _showLogic->Hide();
    }
}

void BannerScroller::OnBannerShown(IBannerContainer& container) {
    Engine::RectTransform* rect = container.RectTransform();
    // A container reported twice keeps its place and is not inserted again, though the show logic
    // still hears of it.
    if (IndexOf(rect) < 0) {
        const int at = BannerGeometry::InsertionIndex(OrderPriorities(), container.OrderPriority());
        _banners.insert(_banners.begin() + at, &container);
        // The layout group places children in sibling order, so the slots are renumbered to match
        // the list. Going upward from 0 leaves each one at its final index.
        for (std::size_t i = 0; i < _banners.size(); ++i) {
            if (Engine::RectTransform* slot = _banners[i]->RectTransform()) {
                slot->SetSiblingIndex(static_cast<int>(i));
            }
        }
        MarkLayoutChanged();
    }
    if (_showLogic) {
        _showLogic->OnBannerShown(container);
    }
}

void BannerScroller::OnBannerHidden(IBannerContainer& container) {
    const int at = IndexOf(container.RectTransform());
    if (at >= 0) {
        _banners.erase(_banners.begin() + at);
        MarkLayoutChanged();
    }
    if (_showLogic) {
        _showLogic->OnBannerHidden(container);
    }
}

void BannerScroller::MarkLayoutChanged() {
    _layoutChangedThisFrame = true;
    // One waiting routine is enough for a frame: further changes before its end rely on the one
    // already running.
    if (!_layoutFlagClear.IsRunning()) {
        _layoutFlagClear = StartCoroutine(ClearLayoutChangedAtEndOfFrame());
    }
}

Engine::Routine BannerScroller::ClearLayoutChangedAtEndOfFrame() {
    co_yield Engine::WaitForEndOfFrame{};
    _layoutChangedThisFrame = false;
}

int BannerScroller::IndexOf(const Engine::RectTransform* rect) const {
    // Refused here, since a listed container whose own rect is null would otherwise match.
    if (!rect) {
        return -1;
    }
    const auto found =
        std::ranges::find_if(_banners, [&](const IBannerContainer* b) { return b->RectTransform() == rect; });
    return found == _banners.end() ? -1 : static_cast<int>(found - _banners.begin());
}

BannerGeometry::Strip BannerScroller::Geometry() const {
    BannerGeometry::Strip s;
    if (_bannerSizeProvider) {
        s.BannerWidth = _bannerSizeProvider->GetBannerSize().x;
    }
    if (_bannerLayoutGroup) {
        s.Spacing = _bannerLayoutGroup->spacing();
        s.PaddingLeft = static_cast<float>(_bannerLayoutGroup->padding().left);
        s.PaddingRight = static_cast<float>(_bannerLayoutGroup->padding().right);
    }
    if (_fullscreenRect) {
        // The planned width is that of the fullscreen rect; the snapping line in
        // GetClosestSnappingElement uses _viewPort instead.
        s.Viewport = _fullscreenRect->rect().width;
    }
    s.ScreenCount = _bannerCountProvider ? _bannerCountProvider->GetTargetScreenBannerCount() : 0;
    if (_bannerContainer) {
        for (int i = 0; i < _bannerContainer->childCount(); ++i) {
            // The child's own flag is read, so the count still holds while a parent of the strip
            // is switched off. It can differ from Slots, for instance when the strip has active
            // children that are not in the list.
            if (_bannerContainer->GetChild(i)->gameObject()->activeSelf()) {
                ++s.ActiveChildren;
            }
        }
    }
    s.Slots = Count();
    return s;
}

void BannerScroller::SetLastBannerIndex(int index) {
    const BannerGeometry::Strip s = Geometry();
    BannerScrollMemory& memory = Memory();
    memory.LastBannerIndex = BannerGeometry::StoredLastIndex(index, s.ScreenCount, s.Slots);
    // The stored index may lie outside the list: with room for 4 banners and only 2 slots, a
    // request for 0 stores 3. Both priorities then become 0, which GetLastBannerIndex resolves to
    // the first slot.
    if (memory.LastBannerIndex >= 0 && memory.LastBannerIndex < s.Slots) {
        const IBannerContainer& slot = *_banners[static_cast<std::size_t>(memory.LastBannerIndex)];
        memory.LastOrderBannerPriority = slot.OrderPriority();
        memory.LastFocusBannerPriority = slot.FocusPriority();
    } else {
        memory.LastOrderBannerPriority = 0;
        memory.LastFocusBannerPriority = 0;
    }
}

std::vector<std::uint32_t> BannerScroller::OrderPriorities() const {
    std::vector<std::uint32_t> priorities;
    priorities.reserve(_banners.size());
    for (const IBannerContainer* banner : _banners) {
        priorities.push_back(banner->OrderPriority());
    }
    return priorities;
}

int BannerScroller::GetLastBannerIndex() const {
    // Searching by priority finds the slot again after others were added or removed. If slot 20
    // has gone from 10, 20, 30, a remembered 20 leads to 30, now at index 1. An empty strip gives
    // -1.
    return BannerGeometry::FindByOrderPriority(OrderPriorities(), Memory().LastOrderBannerPriority);
}

void BannerScroller::StopScrollTween() {
    if (_scrollTween.IsActive()) {
        _scrollTween.Kill();
    }
}

void BannerScroller::ScrollToBanner(int index) {
    // Until the layout has run, the strip's rect still has its old width, and the comparison with
    // the viewport below could skip a scroll that is needed.
    if (_layoutChangedThisFrame) {
        if (_bannerContainer) {
            Engine::LayoutRebuilder::MarkLayoutForRebuild(_bannerContainer);
        }
        StartCoroutine(ScrollAtEndOfFrame(index));
        return;
    }
    if (!_scrollView || !_bannerContainer) {
        return;
    }
    const BannerGeometry::Strip s = Geometry();
    // A strip that fits has nowhere to scroll; the remembered index and the focus flags stay as
    // they are.
    if (s.Viewport >= _bannerContainer->rect().width) {
        return;
    }
    const float target = BannerGeometry::NormalizedPosition(s, index);
    StopScrollTween();
    _scrolling = true;
    Engine::ScrollRect* view = _scrollView;
    // The start value is read from the view, so a new tween carries on from wherever the last one
    // stopped. OutBack runs slightly past the target before settling, and focus is worked out only
    // on completion, when the strip is at rest.
    _scrollTween = Engine::Tweens::Value([view] { return view->horizontalNormalizedPosition(); },
                                         [view](float x) {
                                             view->SetNormalizedPosition({x, 0});
                                         },
                                         target, ScrollDuration)
                       .SetEase(Engine::Ease::OutBack)
                       .SetLink(gameObject())
                       .OnComplete([this, index] {
                           SetLastBannerIndex(index);
                           _scrolling = false;
                           CalculateBannersVisibility();
                       });
}

// Clears the flag itself, so the call at the end scrolls and does not defer again, even if this
// routine resumes before the one started by MarkLayoutChanged.
Engine::Routine BannerScroller::ScrollAtEndOfFrame(int index) {
    co_yield Engine::WaitForEndOfFrame{};
    // The frame's layout pass has placed the new slots by now.
    _layoutChangedThisFrame = false;
    ScrollToBanner(index);
}

void BannerScroller::WarpToBanner(int index) {
    StopScrollTween();
    if (_layoutChangedThisFrame) {
        StartCoroutine(DeferredWarp(index));
        return;
    }
    if (!_scrollView) {
        return;
    }
    const float target = BannerGeometry::NormalizedPosition(Geometry(), index);
    _scrollView->SetNormalizedPosition({target, _scrollView->verticalNormalizedPosition()});
    // Focus is derived from the strip's anchored position, so it has to follow the move.
    CalculateBannersVisibility();
    SetLastBannerIndex(index);
}

Engine::Routine BannerScroller::DeferredWarp(int index) {
    if (!_scrollView || !_bannerContainer) {
        co_return;
    }
    // The strip is placed directly by its local x, because a normalized position depends on a
    // content width that the layout has not updated yet. The view stays off until the routine
    // resumes, so that it cannot pull the strip back in between.
    _scrollView->SetEnabled(false);
    const Engine::Vector3 at = _bannerContainer->localPosition();
    _bannerContainer->SetLocalPosition({BannerGeometry::StripOffset(Geometry(), index), at.y, 0});
    SetLastBannerIndex(index);
    co_yield nullptr;
    if (_scrollView) {
        _scrollView->SetEnabled(true);
    }
    CalculateBannersVisibility();
}

void BannerScroller::ScrollToBanner(const Engine::RectTransform* rect) {
    const int index = IndexOf(rect);
    if (index < 0) {
        return;
    }
    // Stored before the scroll starts, so the target is remembered even if the scroll is deferred,
    // cut short by a drag or not needed.
    SetLastBannerIndex(index);
    ScrollToBanner(index);
}

void BannerScroller::WarpToBanner(const Engine::RectTransform* rect) {
    const int index = IndexOf(rect);
    if (index >= 0) {
        WarpToBanner(index);
    }
}

void BannerScroller::ScrollToLastBanner() {
    ScrollToBanner(GetLastBannerIndex());
}

void BannerScroller::WarpToLastBanner() {
    const int index = GetLastBannerIndex();
    // WarpToBanner returns before storing anything when there is no scroll view, so the index
    // found by priority is stored here first.
    SetLastBannerIndex(index);
    WarpToBanner(index);
}

void BannerScroller::OnOrientationChanged() {
    const int last = Memory().LastBannerIndex;
    if (last < 0) {
        return;
    }
    // Only a strip with more slots than fit is moved: five slots scroll back to the remembered one
    // at two a screen, but stay put at five a screen.
    if (_bannerCountProvider && _bannerCountProvider->GetTargetScreenBannerCount() < Count()) {
        ScrollToBanner(last);
    }
}

void BannerScroller::CalculateBannersVisibility() {
    if (!_bannerContainer) {
        return;
    }
    const BannerGeometry::Strip s = Geometry();
    const float width = _bannerContainer->rect().width;
    const float x = _bannerContainer->anchoredPosition().x;
    for (std::size_t i = 0; i < _banners.size(); ++i) {
        _banners[i]->SetFocused(BannerGeometry::IsFocused(s, static_cast<int>(i), width, x));
    }
}

float BannerScroller::RightCornerWorldX(const Engine::RectTransform& rect) const {
    const auto corners = rect.GetWorldCorners();
    const bool rtl = _showLogic && _showLogic->IsRtl();
    return rtl ? corners[2].x : corners[3].x;
}

int BannerScroller::GetClosestSnappingElement() const {
    if (_banners.empty() || !_viewPort) {
        return 0;
    }
    // Viewport and slots are measured at the same corner in world space, so the distances are
    // comparable. A slot without a rect counts as infinitely far and wins only if no slot has one.
    const float line = RightCornerWorldX(*_viewPort);
    std::vector<float> distances;
    distances.reserve(_banners.size());
    for (const IBannerContainer* banner : _banners) {
        const Engine::RectTransform* rect = banner->RectTransform();
        distances.push_back(rect ? std::abs(RightCornerWorldX(*rect) - line) : INFINITY);
    }
    return BannerGeometry::ClosestIndex(distances);
}

void BannerScroller::OnInitializePotentialDrag(Engine::PointerEventData& e) {
    if (_scrollView) {
        _scrollView->OnInitializePotentialDrag(e);
    }
}

void BannerScroller::OnBeginDrag(Engine::PointerEventData& e) {
    if (_scrollView) {
        _scrollView->OnBeginDrag(e);
    }
    // A running tween would fight the finger over the scroll position. As it will not reach its
    // completion callback, the scrolling flag is cleared by hand.
    StopScrollTween();
    _scrolling = false;
    _dragging = true;
    _startDragAtIndex = Memory().LastBannerIndex;
    _scrollPositionOnDragStarted = e.position.x;
}

void BannerScroller::OnDrag(Engine::PointerEventData& e) {
    if (!_dragging) {
        return;
    }
    if (_scrollView) {
        _scrollView->OnDrag(e);
    }
    const int index = GetClosestSnappingElement();
    // Judged afresh on each drag event: going from slot 2 to 3 and back to 2 clears the flag, and
    // the release is then decided by direction.
    _manuallyDraggedToANewBanner = index != _startDragAtIndex;
    SetLastBannerIndex(index);
}

void BannerScroller::OnEndDrag(Engine::PointerEventData& e) {
    // Without a drag under way the event is dropped, so no snapping or action tracking follows.
    if (!_dragging) {
        return;
    }
    _dragging = false;
    if (_scrollView) {
        _scrollView->OnEndDrag(e);
    }
    OnPointerUp(e);
}

void BannerScroller::OnPointerUp(const Engine::PointerEventData& e) {
    // Reported ahead of the early returns, so a release that moves nothing is tracked too.
    if (_appStateSender) {
        _appStateSender->TrackUserAction();
    }
    const int last = Memory().LastBannerIndex;
    if (_manuallyDraggedToANewBanner) {
        _manuallyDraggedToANewBanner = false;
        // Uses the stored index, which is already limited: at two banners a screen, a drag that
        // ends nearest slot 0 has stored 1.
        ScrollToBanner(last);
        return;
    }
    float dx = e.position.x - _scrollPositionOnDragStarted;
    if (_showLogic && _showLogic->IsRtl()) {
        // In a mirrored strip a rightward drag leads to the next slot, so the sign is turned and
        // the branches below serve both directions.
        dx = -dx;
    }
    if (dx == 0) {
        return;
    }
    const BannerGeometry::Strip s = Geometry();
    int index = last;
    // A drag too short to change the nearest slot still moves one slot by its direction. With five
    // slots, two a screen and 1 remembered, dragging left goes to 2. Dragging right keeps 1, since
    // the first screenful is already showing, and the scroll brings the strip back into place.
    if (dx < 0 && last < s.Slots - 1) {
        ++index;
    } else if (dx > 0 && last > s.ScreenCount - 1) {
        --index;
    }
    SetLastBannerIndex(index);
    ScrollToBanner(index);
}

void BannerScroller::OnScroll(Engine::PointerEventData& e) {
    if (_scrollView && (_scrollView->horizontal() || _scrollView->vertical())) {
        _scrollView->OnScroll(e);
    }
}

void BannerScroller::OnDestroy() {
    // The tween's callbacks use this scroller and the view, so it must not run on after they are
    // gone.
    StopScrollTween();
    Engine::Behaviour::OnDestroy();
}

} // namespace Corvane::BannerScrolling
