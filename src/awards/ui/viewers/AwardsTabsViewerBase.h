#pragma once

#include "awards/AwardKinds.h"
#include "awards/ui/tabs/AwardsTabView.h"
#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

#include <functional>
#include <map>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Awards {
class AwardsManager;
}

namespace Corvane::Awards::UI {

// Makes a tab's list (its own object, with a canvas group) under `parent`.
using TabListFactory = std::function<AwardsTabView*(AwardsTab tab, Engine::Transform* parent)>;

// The awards tabs' lists side by side (or stacked) and which one is
// current. Each kind of list is made once, on first use, and kept for the
// viewer's life; a list counts as shown from its OnShow until the viewer
// hides. The paging and the island viewers lay them out.
class AwardsTabsViewerBase : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AwardsTabsViewerBase>& d);

    // The viewer's area (its width is a page's) and where lists are made.
    Engine::Handle<Engine::RectTransform> _rootRt;
    Engine::Handle<Engine::RectTransform> _parent;
    TabListFactory MakeTab;

    virtual void Initialize(AwardsManager& manager) { _manager = &manager; }
    virtual void ShowLogic(const std::vector<AwardsTabType>& tabs, int tabIndex, bool withSegmented);
    virtual void HideLogic();
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    virtual void OnOrientationChanged();
    virtual void Select(int index);
    void ResetCurrentScroller();

    // A swipe chose the tab of this index.
    Base::Event<int>& TabChanged() { return _tabChanged; }
    // A neighbouring tab came into view for a swipe.
    Base::Event<int>& TabActivated() { return _tabActivated; }

    int CurrentIndex() const { return _currentIndex; }
    bool WithSegmented() const { return _withSegmented; }
    const std::vector<AwardsTabView*>& Tabs() const { return _tabs; }
    AwardsTabView* CurrentTab() const;

    static AwardsTab ListKind(AwardsTabType tab) {
        return tab == AwardsTabType::Challenges ? AwardsTab::Challenges : AwardsTab::Events;
    }

protected:
    virtual void ShowTabsRects(const std::vector<AwardsTabView*>& tabs) = 0;
    virtual std::vector<AwardsTabView*> PrepareTabs(const std::vector<AwardsTabType>& tabs);
    virtual void ConfigureTabCreated(AwardsTabView& tab) = 0;
    virtual void ConfigureTab(AwardsTabView& tab) = 0;
    // The list's layout for the device as it stands.
    TabListLayout DeviceLayout(bool innerMode, float listHeight) const;
    void InvokeActivated(int index) { _tabActivated.Invoke(index); }
    void InvokeChanged(int index) { _tabChanged.Invoke(index); }
    void SetCurrentIndex(int index) { _currentIndex = index; }
    bool IsIndex(int index) const { return index >= 0 && index < static_cast<int>(_tabs.size()); }
    AwardsManager* Manager() const { return _manager; }
    const std::map<AwardsTab, AwardsTabView*>& Instantiated() const { return _instantiatedTabs; }

private:
    AwardsManager* _manager = nullptr;
    std::map<AwardsTab, AwardsTabView*> _instantiatedTabs;
    std::vector<AwardsTabView*> _tabs;
    int _currentIndex = 0;
    bool _withSegmented = false;
    Base::Event<int> _tabChanged;
    Base::Event<int> _tabActivated;
};

} // namespace Corvane::Awards::UI
