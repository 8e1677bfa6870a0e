#pragma once

#include "awards/ui/scroller/VaneScrollRectV2.h"

#include <vector>

namespace Corvane::Awards::UI {

class AScrollerRowItem;
class IScrollerDataProvider;
class IScrollerFactory;

// The pooled vertical list: only the rows overlapping the live band (the
// view and 100 units above and below it) are live objects, taken from and
// given back to a factory. The content's children are, in order, a top
// spacer standing for the released rows above, the live rows in index
// order, and a bottom spacer; the content must stack its children by their
// heights (a vertical layout group that does not control heights).
//
// Owners call UpdateScroll whenever the row list changed, Release when the
// list is hidden, ResetScrollPosition to jump to the top and StopMovement
// before hiding. Provider and factory must outlive the filled list.
class VaneScrollV2 : public VaneScrollRectV2 {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneScrollV2>& d);
    static constexpr float LiveMargin = 100;

    int TopPadderHeight() const { return _topPadderHeight; }
    int BottomPadderHeight() const { return _bottomPadderHeight; }
    void SetPadderHeights(int top, int bottom) {
        _topPadderHeight = top;
        _bottomPadderHeight = bottom;
    }

    // Rebuilds the rows from the first one down to the end of the live band
    // at the current offset, which is kept; stops a fling. Raises
    // ScrollUpdated.
    void UpdateScroll(IScrollerDataProvider& provider, IScrollerFactory& factory);
    void UpdateScroll(IScrollerDataProvider& provider, IScrollerFactory& factory, int topPadderHeight,
                      int bottomPadderHeight);
    // Gives every live row back; the list is empty until the next
    // UpdateScroll or ResetScrollPosition.
    void Release();
    // Back to offset 0 with the rows rebuilt; does not raise ScrollUpdated.
    void ResetScrollPosition();
    float GetContentHeight() const;
    void SetContentHeight(float height);
    void SetZero();

    // Raised with ScrollIndex after UpdateScroll filled the list.
    Base::Event<int> ScrollUpdated;

    // What tests and the page read.
    int CurrentTopIndex() const { return _currentTopIndex; }
    int CurrentBottomIndex() const { return _currentBottomIndex; }
    bool HasLiveRows() const { return _live; }
    float ScrollOffset() const { return _pos; }
    float TopPosition() const { return _topPosition; }
    float BottomPosition() const { return _bottomPosition; }
    int TotalCount() const { return _totalCount; }
    float ViewHeight() const { return _viewHeight; }
    // The live row of `index`; null outside the live range.
    AScrollerRowItem* LiveRow(int index) const;
    Engine::RectTransform* TopPadder() const { return _topPadder.Get(); }
    Engine::RectTransform* BottomPadder() const { return _bottomPadder.Get(); }

    // Moves to `position` and makes the rows of the new band live.
    void SetContentAnchoredPosition(Engine::Vector2 position) override;

protected:
    virtual void OnScrollUpdated() { ScrollUpdated.Invoke(ScrollIndex); }

private:
    float BandTop() const { return _pos - LiveMargin; }
    float BandBottom() const { return _pos + _viewHeight + LiveMargin; }
    void EnsurePadders();
    void ResetRows();
    void ReleaseSlots();
    void FirstFill();
    bool ShowBottomObject();
    bool ShowTopObject();
    void HideTopObject();
    void HideBottomObject();
    void Fill();
    void UnFill();
    void SetPadderHeight(Engine::RectTransform* padder, float height);

    int _topPadderHeight = 0;
    int _bottomPadderHeight = 0;
    std::vector<AScrollerRowItem*> _objects;
    Engine::Handle<Engine::RectTransform> _topPadder;
    Engine::Handle<Engine::RectTransform> _bottomPadder;
    IScrollerDataProvider* _provider = nullptr;
    IScrollerFactory* _factory = nullptr;
    float _viewHeight = 0;
    int _totalCount = 0;
    float _pos = 0;
    float _oldPos = 0;
    float _topPosition = 0;
    float _bottomPosition = 0;
    int _currentTopIndex = 0;
    int _currentBottomIndex = 0;
    // Whether the indices above name live rows (false for a list of no rows
    // or after Release).
    bool _live = false;
};

} // namespace Corvane::Awards::UI
