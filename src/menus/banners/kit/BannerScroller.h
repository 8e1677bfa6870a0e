#pragma once

#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "menus/banners/kit/BannerGeometry.h"
#include "menus/banners/kit/IBannerContainer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Corvane::Engine {
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
} // namespace Corvane::Engine

namespace Corvane::BannerScrolling {

class IBannerAppStateSender;
class IBannerCountProvider;
class IBannerShowLogic;
class IBannerSizeProvider;

// Which banner was last brought to the strip's right edge. It outlives every
// strip (kept in the process runtime), so that a later menu returns to it;
// a new run starts with none.
struct BannerScrollMemory {
    int LastBannerIndex = -1;
    std::uint32_t LastOrderBannerPriority = 0;
    std::uint32_t LastFocusBannerPriority = 0;
};

// The strip: the slots ordered by order priority, dragged by the player and
// snapped to a banner when the drag ends, scrolled (0.4 s) or warped to a
// banner on request. It never moves on a timer and never wraps around. It
// sits on the viewport, so drags reach it first; it hands them on to the
// scroll view. Main thread only.
class BannerScroller : public Engine::Behaviour,
                       public Engine::IInitializePotentialDragHandler,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler,
                       public Engine::IScrollHandler {
public:
    static constexpr float ScrollDuration = 0.4f;

    static void DescribeCopy(Engine::CopyDescription<BannerScroller>& d);

    // The template's parts, which must outlive the scroller: the rectangle
    // whose width is the viewport width of every computation, the scroll
    // view, its viewport (whose right edge is the snapping line) and the
    // strip's layout group (the strip is its object).
    void Setup(Engine::RectTransform* fullscreenRect, Engine::ScrollRect* scrollView,
               Engine::RectTransform* viewPort, Engine::HorizontalLayoutGroup* bannerLayoutGroup);
    // The providers and the sender must outlive the scroller; it owns the
    // show logic.
    void Initialize(IBannerCountProvider& counts, IBannerSizeProvider& sizes,
                    std::unique_ptr<IBannerShowLogic> showLogic, IBannerAppStateSender& appStateSender);

    // A scroll animation was started and neither completed nor was dropped
    // by a drag (a warp stops it without clearing this).
    bool IsScrolling() const { return _scrolling; }
    bool HorizontalScrolling() const;
    void SetHorizontalScrolling(bool value);
    bool VerticalScrolling() const;
    void SetVerticalScrolling(bool value);
    std::uint32_t LastOrderBannerPriority() const { return Memory().LastOrderBannerPriority; }
    std::uint32_t LastFocusBannerPriority() const { return Memory().LastFocusBannerPriority; }
    int Count() const { return static_cast<int>(_banners.size()); }
    const std::vector<IBannerContainer*>& Order() const { return _banners; }

    void Show();
    void Hide();
    // Inserts the slot (once per rectangle) by its order priority, then
    // tells the show logic. The slot must stay alive until it is hidden.
    void OnBannerShown(IBannerContainer& container);
    void OnBannerHidden(IBannerContainer& container);
    void WarpToLastBanner();
    void ScrollToLastBanner();
    // A null rectangle or one that is not in the strip does nothing.
    void WarpToBanner(const Engine::RectTransform* rect);
    void ScrollToBanner(const Engine::RectTransform* rect);
    void WarpToBanner(int index);
    void ScrollToBanner(int index);
    void OnOrientationChanged();
    // The rest of a drag in progress is ignored until the next begin.
    void InterruptDragging() { _dragging = false; }

    void SetLastBannerIndex(int index);
    int GetLastBannerIndex() const;
    // Recomputes which slots lie wholly inside the viewport.
    void CalculateBannersVisibility();
    BannerGeometry::Strip Geometry() const;

    void OnInitializePotentialDrag(Engine::PointerEventData& e) override;
    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;
    void OnScroll(Engine::PointerEventData& e) override;

protected:
    void OnDestroy() override;

private:
    static BannerScrollMemory& Memory();
    int IndexOf(const Engine::RectTransform* rect) const;
    std::vector<std::uint32_t> OrderPriorities() const;
    void MarkLayoutChanged();
    void OnPointerUp(const Engine::PointerEventData& e);
    int GetClosestSnappingElement() const;
    float RightCornerWorldX(const Engine::RectTransform& rect) const;
    void StopScrollTween();
    Engine::Routine ScrollAtEndOfFrame(int index);
    Engine::Routine DeferredWarp(int index);
    Engine::Routine ClearLayoutChangedAtEndOfFrame();

    Engine::RectTransform* _fullscreenRect = nullptr;
    Engine::ScrollRect* _scrollView = nullptr;
    Engine::RectTransform* _viewPort = nullptr;
    Engine::RectTransform* _bannerContainer = nullptr;
    Engine::HorizontalLayoutGroup* _bannerLayoutGroup = nullptr;
    std::vector<IBannerContainer*> _banners;
    IBannerAppStateSender* _appStateSender = nullptr;
    IBannerSizeProvider* _bannerSizeProvider = nullptr;
    IBannerCountProvider* _bannerCountProvider = nullptr;
    std::unique_ptr<IBannerShowLogic> _showLogic;
    float _scrollPositionOnDragStarted = 0;
    int _startDragAtIndex = -1;
    bool _manuallyDraggedToANewBanner = false;
    Engine::Tween _scrollTween;
    bool _scrolling = false;
    bool _dragging = false;
    bool _layoutChangedThisFrame = false;
    Engine::Coroutine _layoutFlagClear;
};

} // namespace Corvane::BannerScrolling
