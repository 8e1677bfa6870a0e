/*
 * Shows the award tabs and keeps the selector, viewer, toast and unwatched badges in step with one
 * index, _currentIndex. Call Bind, then OnInit, which builds the toast controller, then ShowLogic,
 * which reads the tabs, and only then OnSubscribe, which does nothing while the tab list is empty.
 * Taps enter through OnTabClick and swipes through OnSwiped; both update the toast, the index and
 * the badges, mark the tab watched and raise TabChanged. Manager count changes refresh the badges
 * alone.
 */
#include "awards/ui/screen/AwardsWindowContentBase.h"

#include "awards/Analytics.h"
#include "awards/manager/AwardsManager.h"
#include "awards/ui/rows/IAwardsListServices.h"
#include "awards/ui/toast/AwardsToastController.h"
#include "awards/ui/viewers/AwardsTabsViewerBase.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "ui/elements/SegmentedControlsV2.h"
#include "ui/elements/ToastController.h"

#include <string>

namespace Corvane::Awards::UI {

namespace {

// Zero gives an empty text rather than "0"; 3 gives "3".
std::string BadgeText(std::int32_t count) {
    return count != 0 ? std::to_string(count) : std::string();
}

} // namespace

// Run-time state such as _toast, _tabs, _currentIndex and the subscriptions is left out, so a copy
// needs its own OnInit and ShowLogic.
void AwardsWindowContentBase::DescribeCopy(Engine::CopyDescription<AwardsWindowContentBase>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&AwardsWindowContentBase::_toastController)
        .Reference(&AwardsWindowContentBase::_segmentedControls)
        .Reference(&AwardsWindowContentBase::_segmentedControlsGO)
        .Reference(&AwardsWindowContentBase::_separator)
        .Reference(&AwardsWindowContentBase::_viewer)
        .Reference(&AwardsWindowContentBase::_viewerRT)
        .Field(&AwardsWindowContentBase::_viewerOffsetWithoutSegmented)
        .Field(&AwardsWindowContentBase::_viewerOffsetWithSegmented)
        .Field(&AwardsWindowContentBase::_awardManager)
        .Field(&AwardsWindowContentBase::_services);
}

AwardsWindowContentBase::~AwardsWindowContentBase() = default;

void AwardsWindowContentBase::Bind(AwardsManager& manager, IAwardsListServices& services) {
    _awardManager = &manager;
    _services = &services;
}

void AwardsWindowContentBase::OnInit(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing, so _data then
    // keeps its defaults.
    if (const auto* given = std::any_cast<AwardsWindowContentData>(&data)) {
        _data = *given;
    }
    if (_data.Manager) {
        _awardManager = _data.Manager;
    }
    // Written back so that Data() names the manager really in use, whether it came from the data
    // or from Bind.
    _data.Manager = _awardManager;
    if (_data.ToastController) {
        _toastController = _data.ToastController;
    }
    if (AwardsTabsViewerBase* viewer = _viewer.Get(); viewer && _awardManager) {
        viewer->Initialize(*_awardManager);
    }
    // Without Bind there are no services and _toast stays null, which is why every later use of it
    // is checked.
    if (_services) {
        _toast = std::make_unique<AwardsToastController>(*_services, _toastController.Get());
    }
}

void AwardsWindowContentBase::PlayClick() {
    if (_services) {
        _services->PlayClick();
    }
}

void AwardsWindowContentBase::ShowLogic() {
    gameObject()->SetActive(true);
    Analytics::Open();
    if (!_awardManager) {
        return;
    }
    const std::map<AwardsTabType, std::int32_t> tabsWithCount = _awardManager->GetAllTabsWithCount();
    _tabs.clear();
    // Challenges before Events, as the map keeps them.
    for (const auto& [tab, count] : tabsWithCount) {
        _tabs.push_back(tab);
    }
    _withSegmentControls = _tabs.size() > 1;
    _awardManager->CheckUnwatched(true);
    // The kept index may no longer fit the new list: index 1 from two tabs becomes 0 when one tab
    // is left. With no tabs it is also 0, so anyTab must guard each lookup in _tabs.
    if (_currentIndex >= static_cast<int>(_tabs.size())) {
        _currentIndex = 0;
    }
    ConfigureSegmentedAndHeights(tabsWithCount);
    ConfigureSeparator();
    ConfigureSafeArea();
    // Subscribed before the current tab is marked watched, so a count change raised by that
    // marking reaches the badges. The selector is already built by then.
    _unwatched = _awardManager->UnwatchedCountChanged().Subscribe([this] { OnUnwatchedCountChanged(); });
    const bool anyTab = !_tabs.empty();
    if (anyTab) {
        _awardManager->SetTabWatched(_tabs[static_cast<std::size_t>(_currentIndex)]);
    }
    if (_toast) {
        _toast->OnShowScreen();
        if (anyTab) {
            _toast->AddAwardType(TabAwardType(_tabs[static_cast<std::size_t>(_currentIndex)]));
        }
    }
    if (AwardsTabsViewerBase* viewer = _viewer.Get()) {
        // Comes last, when the offsets, safe area and toast are set for the tabs the viewer is
        // about to show.
        viewer->ShowLogic(_tabs, _currentIndex, _withSegmentControls);
    }
}

void AwardsWindowContentBase::ConfigureSegmentedAndHeights(
    const std::map<AwardsTabType, std::int32_t>& tabsWithCount) {
    if (Engine::GameObject* selector = _segmentedControlsGO.Get()) {
        selector->SetActive(_withSegmentControls);
    }
    if (_withSegmentControls) {
        BuildSelector(tabsWithCount);
    }
    // With the default offsets the viewer's upper edge moves from y 0 to y -44, leaving 44 units
    // for the selector. Both values are copied fields, so a template can set others.
    if (Engine::RectTransform* viewer = _viewerRT.Get()) {
        viewer->SetOffsetMax(_withSegmentControls ? _viewerOffsetWithSegmented
                                                  : _viewerOffsetWithoutSegmented);
    }
}

void AwardsWindowContentBase::BuildSelector(const std::map<AwardsTabType, std::int32_t>& tabsWithCount) {
    UiElements::SegmentedControlsV2* selector = _segmentedControls.Get();
    if (!selector) {
        return;
    }
    // Segments follow the order of _tabs, so a segment's index is also the tab's index in
    // OnTabClick and in the badge updates.
    std::vector<UiElements::SegmentedControlsSetupItemV2> segments;
    for (const AwardsTabType tab : _tabs) {
        const auto count = tabsWithCount.find(tab);
        segments.push_back({_awardManager->GetLocalizedTab(tab),
                            BadgeText(count != tabsWithCount.end() ? count->second : 0)});
    }
    selector->Init(UiElements::SegmentedControlsSetupV2(
        std::move(segments), [this](int index) { OnTabClick(index); }, _currentIndex, false));
}

void AwardsWindowContentBase::ConfigureSeparator() {
    if (Engine::RectTransform* separator = _separator.Get()) {
        // Uses the same two offsets as the viewer, so the line and the viewer's edge move
        // together.
        separator->SetAnchoredPosition(_withSegmentControls ? _viewerOffsetWithSegmented
                                                            : _viewerOffsetWithoutSegmented);
    }
}

// The click sound and the selector update come before the check, so a tap on the current tab still
// gets them but changes nothing else.
void AwardsWindowContentBase::OnTabClick(int newIndex) {
    PlayClick();
    if (UiElements::SegmentedControlsV2* selector = _segmentedControls.Get()) {
        selector->SelectControl(newIndex, true);
    }
    if (newIndex == _currentIndex || newIndex < 0 || newIndex >= static_cast<int>(_tabs.size())) {
        return;
    }
    const AwardsTabType tab = _tabs[static_cast<std::size_t>(newIndex)];
    if (_toast) {
        _toast->SetAwardType(TabAwardType(tab));
    }
    if (AwardsTabsViewerBase* viewer = _viewer.Get()) {
        viewer->Select(newIndex);
    }
    _currentIndex = newIndex;
    OnUnwatchedCountChanged();
    _awardManager->SetTabWatched(tab);
    _tabChanged.Invoke();
}

// The check comes first here, so a report of the tab already selected is silent. With two tabs and
// index 0 selected, 1 goes through while 0, 2 and -1 are dropped.
void AwardsWindowContentBase::OnSwiped(int newIndex) {
    if (newIndex == _currentIndex || newIndex < 0 || newIndex >= static_cast<int>(_tabs.size())) {
        return;
    }
    PlayClick();
    if (UiElements::SegmentedControlsV2* selector = _segmentedControls.Get()) {
        selector->SelectControl(newIndex, true);
    }
    const AwardsTabType tab = _tabs[static_cast<std::size_t>(newIndex)];
    if (_toast) {
        _toast->SetAwardType(TabAwardType(tab));
    }
    _currentIndex = newIndex;
    OnUnwatchedCountChanged();
    _awardManager->SetTabWatched(tab);
    _tabChanged.Invoke();
}

void AwardsWindowContentBase::OnActivated(int index) {
    if (_toast && index >= 0 && index < static_cast<int>(_tabs.size())) {
        _toast->AddAwardType(TabAwardType(_tabs[static_cast<std::size_t>(index)]));
    }
}

// Reads fresh counts from the manager, not the map ShowLogic used, and rewrites the badge of every
// tab. With a single tab there is no selector to update, so it returns.
void AwardsWindowContentBase::OnUnwatchedCountChanged() {
    UiElements::SegmentedControlsV2* selector = _segmentedControls.Get();
    if (!_withSegmentControls || !selector || !_awardManager) {
        return;
    }
    for (std::size_t index = 0; index < _tabs.size(); ++index) {
        selector->SetControlBadge(static_cast<int>(index),
                                  BadgeText(_awardManager->GetUnwatchedCountByTab(_tabs[index])), true);
    }
}

void AwardsWindowContentBase::OnSubscribe() {
    // _tabs is filled by ShowLogic, so subscribing before the first show has no effect.
    if (_tabs.empty()) {
        return;
    }
    if (UiElements::SegmentedControlsV2* selector = _segmentedControls.Get();
        selector && _withSegmentControls) {
        selector->Subscribe();
    }
    if (_toast) {
        _toast->Subscribe();
    }
    if (AwardsTabsViewerBase* viewer = _viewer.Get()) {
        // Both handlers are attached before the viewer subscribes, so they hear an event raised
        // during that call.
        _viewerChanged = viewer->TabChanged().Subscribe([this](int index) { OnSwiped(index); });
        _viewerActivated = viewer->TabActivated().Subscribe([this](int index) { OnActivated(index); });
        viewer->Subscribe();
    }
}

void AwardsWindowContentBase::OnUnsubscribe() {
    if (UiElements::SegmentedControlsV2* selector = _segmentedControls.Get();
        selector && _withSegmentControls) {
        selector->Unsubscribe();
    }
    if (_toast) {
        _toast->Unsubscribe();
    }
    _viewerChanged.Reset();
    _viewerActivated.Reset();
    if (AwardsTabsViewerBase* viewer = _viewer.Get()) {
        viewer->Unsubscribe();
    }
}

// Passes false to the toast, where BeforeHideWithTransition passes true for a close with a
// transition. _tabs and _currentIndex are kept, and the next show reads the tabs again and checks
// the index.
void AwardsWindowContentBase::HideLogic() {
    if (_toast) {
        _toast->OnHideScreen(false);
    }
    _unwatched.Reset();
    if (AwardsTabsViewerBase* viewer = _viewer.Get()) {
        viewer->HideLogic();
    }
    gameObject()->SetActive(false);
}

void AwardsWindowContentBase::OnUnload() {
    if (_toast) {
        _toast->OnUnloadScreen();
    }
}

void AwardsWindowContentBase::OnOrientationChanged() {
    if (UiElements::SegmentedControlsV2* selector = _segmentedControls.Get();
        selector && _withSegmentControls) {
        selector->OnRotate();
    }
    // An inactive toast is skipped; only one on display is told of the turn.
    if (UiElements::ToastController* toast = _toastController.Get();
        toast && toast->gameObject()->activeSelf()) {
        toast->OnOrientationChanged();
    }
    if (AwardsTabsViewerBase* viewer = _viewer.Get()) {
        viewer->OnOrientationChanged();
    }
}

void AwardsWindowContentBase::BeforeHideWithTransition() {
    if (_toast) {
        _toast->OnHideScreen(true);
    }
}

} // namespace Corvane::Awards::UI
