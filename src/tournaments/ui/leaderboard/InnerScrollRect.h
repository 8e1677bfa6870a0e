#pragma once

#include "base/Event.h"
#include "engine/Object.h"
#include "engine/ScrollRect.h"

namespace Corvane::Tallyrun::Tournaments::Scroll {

class ScrollSnap;

// A board's own vertical scroll inside the pages' outer horizontal one. Once
// given the outer scroll, a drag that starts more sideways than up or down
// is handed to the outer scroll and its page snapper, and the board does not
// move; any other drag scrolls the board.
class InnerScrollRect : public Engine::ScrollRect {
public:
    static void DescribeCopy(Engine::CopyDescription<InnerScrollRect>& d);

    // Both are watched; the screen calls this only when page swiping is on.
    void InitOuterScroll(Engine::ScrollRect* parentScroll, ScrollSnap* parentScrollSnap);
    // Raised while the board itself is dragged.
    Base::Event<>& OnVerticalMove() { return _onVerticalMove; }

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

private:
    bool RoutesToOuter() const { return _isInited && _isHorizontal; }

    Base::Event<> _onVerticalMove;
    Engine::Handle<Engine::ScrollRect> _parentScroll;
    Engine::Handle<ScrollSnap> _parentScrollSnap;
    bool _isInited = false;
    bool _isHorizontal = false;
};

} // namespace Corvane::Tallyrun::Tournaments::Scroll
