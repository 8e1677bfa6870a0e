/*
 * Connects the base viewer's tab bookkeeping to a pager. ShowLogic settles whether swipes are in
 * use, and Subscribe and Unsubscribe act on that answer, so it has to run before Subscribe. A
 * drag's start shows the neighbouring lists; a page change that follows updates the current index
 * and is passed on to listeners. A selection goes the other way: it moves the pager silently, then
 * the base shows the list.
 */
#include "awards/ui/viewers/AwardsTabsViewer.h"

#include "awards/manager/AwardsManager.h"
#include "awards/ui/scroller/VaneScrollV2.h"
#include "awards/ui/viewers/AwardsDragListener.h"
#include "awards/ui/viewers/PagesViewer.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/core/ScreenUtils.h"

namespace Corvane::Awards::UI {

void AwardsTabsViewer::DescribeCopy(Engine::CopyDescription<AwardsTabsViewer>& d) {
    d.Base<AwardsTabsViewerBase>()
        .Reference(&AwardsTabsViewer::_pagesViewer)
        .Field(&AwardsTabsViewer::_isSwipesEnabled)
        .Reference(&AwardsTabsViewer::_scrollRect)
        .Reference(&AwardsTabsViewer::_dragListener)
        .Field(&AwardsTabsViewer::BottomSafeArea);
}

void AwardsTabsViewer::ShowLogic(const std::vector<AwardsTabType>& tabs, int tabIndex, bool withSegmented) {
    // Both the template's flag and the manager's settings must allow swipes; with no manager the
    // flag alone decides.
    _useSwipes = _isSwipesEnabled && (!Manager() || Manager()->Settings().EnabledSwipes);
    if (Engine::ScrollRect* scroll = _scrollRect.Get()) {
        scroll->SetEnabled(_useSwipes);
    }
    AwardsTabsViewerBase::ShowLogic(tabs, tabIndex, withSegmented);
}

void AwardsTabsViewer::ShowTabsRects(const std::vector<AwardsTabView*>& tabs) {
    std::vector<Engine::RectTransform*> pages;
    for (AwardsTabView* tab : tabs) {
        pages.push_back(tab->rectTransform());
    }
    if (PagesViewer* pager = _pagesViewer.Get()) {
        const float width = _rootRt ? _rootRt->rect().width : 0;
        pager->Show(pages, width, CurrentIndex());
    }
}

void AwardsTabsViewer::ConfigureTabCreated(AwardsTabView& tab) {
    if (VaneScrollV2* scroller = tab.Scroller()) {
        scroller->SetParentCompoments(_scrollRect.Get(), _dragListener.Get());
    }
    ConfigureTab(tab);
}

void AwardsTabsViewer::ConfigureTab(AwardsTabView& tab) {
    TabListLayout layout = DeviceLayout(false, _rootRt ? _rootRt->rect().height : 0);
    if (!layout.IsTablet && BottomSafeArea) {
        layout.BottomSafeArea = BottomSafeArea();
    }
    tab.SetLayout(layout);
}

void AwardsTabsViewer::Subscribe() {
    if (!_useSwipes) {
        return;
    }
    PagesViewer* pager = _pagesViewer.Get();
    if (pager) {
        pager->Subscribe();
        _pageChanged = pager->PageChanged().Subscribe([this](int index) { OnPageChanged(index); });
    }
    if (AwardsDragListener* listener = _dragListener.Get()) {
        _dragStarted = listener->DragStarted().Subscribe([this](Engine::Vector2) { OnDragStarted(); });
    }
}

void AwardsTabsViewer::Unsubscribe() {
    if (!_useSwipes) {
        return;
    }
    if (PagesViewer* pager = _pagesViewer.Get()) {
        pager->Unsubscribe();
    }
    _pageChanged.Reset();
    _dragStarted.Reset();
}

void AwardsTabsViewer::OnDragStarted() {
    // Both sides are prepared, as the drag may still end either way. With two tabs and index 0
    // this tries 1 and -1, and only 1 is in range.
    for (const int index : {CurrentIndex() + 1, CurrentIndex() - 1}) {
        if (!IsIndex(index)) {
            continue;
        }
        AwardsTabView* tab = Tabs()[static_cast<std::size_t>(index)];
        if (!tab->IsShowed()) {
            tab->OnShow();
        }
        InvokeActivated(index);
    }
}

void AwardsTabsViewer::OnPageChanged(int index) {
    // The index is stored first, so listeners of the change already find the new tab as the
    // current one.
    SetCurrentIndex(index);
    InvokeChanged(index);
}

// The pager moves before the base stores the new index, because the direction comes from comparing
// it with the old one. The moves are silent: otherwise PageChanged would report a selection as a
// swipe.
void AwardsTabsViewer::Select(int index) {
    if (PagesViewer* pager = _pagesViewer.Get()) {
        if (index > CurrentIndex()) {
            pager->MoveToNextPage(true);
        } else {
            pager->MoveToPreviousPage(true);
        }
    }
    AwardsTabsViewerBase::Select(index);
}

void AwardsTabsViewer::OnOrientationChanged() {
    // A page is as wide as the root, so a new size means a new layout. This also puts the strip on
    // the current page without animation.
    ShowTabsRects(Tabs());
    AwardsTabsViewerBase::OnOrientationChanged();
}

} // namespace Corvane::Awards::UI
