#pragma once

#include "awards/ui/viewers/AwardsTabsViewerBase.h"
#include "base/Subscription.h"

namespace Corvane::Engine {
class ScrollRect;
}

namespace Corvane::Awards::UI {

class AwardsDragListener;
class PagesViewer;

// The awards screen's viewer: the tabs are pages of a horizontal pager,
// changed by a swipe or by the selector. Vertical drags scroll a list; a
// horizontal one that starts on a list is handed to the pager's scroll view
// and drag listener. Swipes are off when the module's settings or the
// template say so: then only the selector changes the tab.
class AwardsTabsViewer final : public AwardsTabsViewerBase {
public:
    static void DescribeCopy(Engine::CopyDescription<AwardsTabsViewer>& d);

    Engine::Handle<PagesViewer> _pagesViewer;
    bool _isSwipesEnabled = true;
    Engine::Handle<Engine::ScrollRect> _scrollRect;
    Engine::Handle<AwardsDragListener> _dragListener;
    // The bottom inset the lists leave on phones; none on tablets.
    std::function<float()> BottomSafeArea;

    void ShowLogic(const std::vector<AwardsTabType>& tabs, int tabIndex, bool withSegmented) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnOrientationChanged() override;
    void Select(int index) override;

    bool UseSwipes() const { return _useSwipes; }

protected:
    void ShowTabsRects(const std::vector<AwardsTabView*>& tabs) override;
    void ConfigureTabCreated(AwardsTabView& tab) override;
    void ConfigureTab(AwardsTabView& tab) override;

private:
    void OnDragStarted();
    void OnPageChanged(int index);

    bool _useSwipes = false;
    Base::Subscription _pageChanged;
    Base::Subscription _dragStarted;
};

} // namespace Corvane::Awards::UI
