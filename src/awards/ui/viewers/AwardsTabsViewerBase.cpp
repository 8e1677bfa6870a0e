/*
 * Holds the tabs of the present showing, the cache of lists behind them and the current index, and
 * leaves the layout to derived viewers through virtual hooks. ShowLogic stores the index, gathers
 * the lists, has them laid out and only then shows the current one. Hiding keeps the lists, so a
 * later show takes them from the cache.
 */
#include "awards/ui/viewers/AwardsTabsViewerBase.h"

#include "awards/ui/scroller/VaneScrollV2.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"

namespace Corvane::Awards::UI {

void AwardsTabsViewerBase::DescribeCopy(Engine::CopyDescription<AwardsTabsViewerBase>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&AwardsTabsViewerBase::_rootRt)
        .Reference(&AwardsTabsViewerBase::_parent)
        .Field(&AwardsTabsViewerBase::MakeTab);
}

// Null while the index is outside the tabs, as before the first show, when there are none.
AwardsTabView* AwardsTabsViewerBase::CurrentTab() const {
    return IsIndex(_currentIndex) ? _tabs[static_cast<std::size_t>(_currentIndex)] : nullptr;
}

TabListLayout AwardsTabsViewerBase::DeviceLayout(bool innerMode, float listHeight) const {
    TabListLayout layout;
    layout.InnerMode = innerMode;
    layout.IsTablet = Utils::ScreenUtils::IsTablet();
    layout.IsLandscape = Utils::ScreenUtils::IsLandscape();
    layout.ListHeight = listHeight;
    return layout;
}

void AwardsTabsViewerBase::ShowLogic(const std::vector<AwardsTabType>& tabs, int tabIndex,
                                     bool withSegmented) {
    _currentIndex = tabIndex;
    _withSegmented = withSegmented;
    ShowTabsRects(PrepareTabs(tabs));
    if (AwardsTabView* current = CurrentTab()) {
        current->OnShow();
    }
}

std::vector<AwardsTabView*> AwardsTabsViewerBase::PrepareTabs(const std::vector<AwardsTabType>& tabs) {
    _tabs.clear();
    for (const AwardsTabType kind : tabs) {
        const AwardsTab list = ListKind(kind);
        AwardsTabView* tab = nullptr;
        // A cached list is only configured again, since the device's layout may have changed; a
        // new one goes through ConfigureTabCreated, which also does its one-time wiring.
        if (const auto found = _instantiatedTabs.find(list); found != _instantiatedTabs.end()) {
            tab = found->second;
            ConfigureTab(*tab);
        } else if (MakeTab && _parent) {
            tab = MakeTab(list, _parent.Get());
            if (!tab) {
                continue;
            }
            _instantiatedTabs.emplace(list, tab);
            ConfigureTabCreated(*tab);
        } else {
            continue;
        }
        if (VaneScrollV2* scroller = tab->Scroller()) {
            // This is the position in the present showing, not the kind of list, so a reused list
            // gets it anew each time.
            scroller->ScrollIndex = static_cast<int>(_tabs.size());
        }
        _tabs.push_back(tab);
    }
    return _tabs;
}

void AwardsTabsViewerBase::HideLogic() {
    for (AwardsTabView* tab : _tabs) {
        if (tab->IsShowed()) {
            if (VaneScrollV2* scroller = tab->Scroller()) {
                scroller->StopMovement();
            }
            tab->OnHide();
        }
    }
}

void AwardsTabsViewerBase::OnOrientationChanged() {
    for (AwardsTabView* tab : _tabs) {
        // Lists not shown are passed over here; PrepareTabs configures them again at the next
        // show.
        if (tab->IsShowed()) {
            ConfigureTab(*tab);
            tab->SetupScroller();
        }
    }
}

// An index outside the tabs changes nothing. The new index is stored before OnShow, so whatever
// the list reports while it is being shown already counts as the current tab's.
void AwardsTabsViewerBase::Select(int index) {
    if (!IsIndex(index)) {
        return;
    }
    _currentIndex = index;
    _tabs[static_cast<std::size_t>(index)]->OnShow();
}

void AwardsTabsViewerBase::ResetCurrentScroller() {
    if (AwardsTabView* tab = CurrentTab(); tab && tab->Scroller()) {
        tab->Scroller()->ResetScrollPosition();
    }
}

} // namespace Corvane::Awards::UI
