/*
 * Lets the player browse basic and special avatars as pages that change by segment click or by
 * swipe. The content makes one tab for each list in OnInit, and each show works out which kinds
 * exist and puts them in `_tabs`; `_currentIndex` points into that list and is shared by the
 * segments, the pager and the analytics. Clicks and swipes both end in ChangeTab. The screen class
 * wraps the content with a back button and an optional tab bar, and forwards init, show, hide,
 * subscribe and orientation calls to it. Show and subscribe may come in either order.
 */
#include "avatars/ui/AvatarsScreen.h"

#include "avatars/core/AvatarsAnalytics.h"
#include "avatars/core/AvatarsController.h"
#include "avatars/ui/AvatarsClickSound.h"
#include "awards/ui/scroller/VaneScrollV2.h"
#include "engine/ScrollRect.h"
#include "engine/core/ScreenUtils.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/SegmentedControlsV2.h"
#include "ui/elements/TabBarController.h"
#include "ui/elements/VaneTransition.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>
#include <utility>

namespace Corvane::Avatars {

namespace {

// The word serves both as a tab's screen name and as the place the player came from. Any type
// other than Special counts as basic.
std::string_view TabWord(AvatarsTabType type) {
    return type == AvatarsTabType::Special ? "avatars_special" : "avatars_basic";
}

} // namespace

// The tabs made by OnInit are not listed, so a copy makes its own; the root and the default
// picture it needs for that are carried over.
void AvatarsWindowContent::DescribeCopy(Engine::CopyDescription<AvatarsWindowContent>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&AvatarsWindowContent::_segments)
        .Reference(&AvatarsWindowContent::_segmentedControls)
        .Reference(&AvatarsWindowContent::_segmentsParentRectTransform)
        .Reference(&AvatarsWindowContent::_lineUnderSegments)
        .Reference(&AvatarsWindowContent::_viewerRectTransform)
        .Reference(&AvatarsWindowContent::_pagesViewer)
        .Reference(&AvatarsWindowContent::_pagesScroll)
        .Reference(&AvatarsWindowContent::_dragListener)
        .Field(&AvatarsWindowContent::_isSwipesEnabled)
        .Reference(&AvatarsWindowContent::_basicList)
        .Reference(&AvatarsWindowContent::_specialList)
        .Reference(&AvatarsWindowContent::_tooltip)
        .Reference(&AvatarsWindowContent::_spaceTemplate)
        .Reference(&AvatarsWindowContent::_rowTemplate)
        .Reference(&AvatarsWindowContent::_specialRowTemplate)
        .Reference(&AvatarsWindowContent::_emptyTemplate)
        .Reference(&AvatarsWindowContent::_retryTemplate)
        .Field(&AvatarsWindowContent::_segmentsParentHeight)
        .Field(&AvatarsWindowContent::_segmentsParentHeightWithoutSegments)
        .Field(&AvatarsWindowContent::_topOffsetWithSegments)
        .Field(&AvatarsWindowContent::_topOffsetWithoutSegments)
        .Field(&AvatarsWindowContent::_bottomOffset)
        .Field(&AvatarsWindowContent::_root)
        .Field(&AvatarsWindowContent::_defaultAvatar);
}

// Has to run before OnInit, which makes no tabs while the root is null.
void AvatarsWindowContent::SetRoot(AvatarsController* root, std::shared_ptr<Engine::Sprite> defaultAvatar) {
    _root = root;
    _defaultAvatar = std::move(defaultAvatar);
}

// The argument is not used. Once the basic tab exists a further call does nothing, because it
// would add a second AvatarsTab to each list.
void AvatarsWindowContent::OnInit(const std::any&) {
    if (_root == nullptr || _basicTab)
        return;
    // The tab becomes a component of the list's own object. A missing list gives a null tab, which
    // is why the other methods check Tab's result. Only the row template differs between the two;
    // the space, empty and retry templates are shared.
    const auto make = [&](VaneScrollV2* list, AvatarsTabType type, AvatarsRowView* row) -> AvatarsTab* {
        if (list == nullptr)
            return nullptr;
        auto* tab = list->gameObject()->AddComponent<AvatarsTab>();
        tab->Init(type, *_root, _defaultAvatar, list,
                  {_spaceTemplate.Get(), row, _emptyTemplate.Get(), _retryTemplate.Get()}, _tooltip.Get());
        return tab;
    };
    _basicTab = make(_basicList.Get(), AvatarsTabType::Basic, _rowTemplate.Get());
    _specialTab = make(_specialList.Get(), AvatarsTabType::Special, _specialRowTemplate.Get());
}

AvatarsTab* AvatarsWindowContent::Tab(AvatarsTabType type) const {
    return type == AvatarsTabType::Special ? _specialTab.Get() : _basicTab.Get();
}

// Null when the index lies outside the list, as with index 0 while no kind is available.
AvatarsTab* AvatarsWindowContent::Current() const {
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_tabs.size()))
        return nullptr;
    return Tab(_tabs[static_cast<std::size_t>(_currentIndex)]);
}

void AvatarsWindowContent::ShowLogic() {
    gameObject()->SetActive(true);
    // Rebuilt on every show with basic first. Special has index 1 when both kinds exist and index
    // 0 when it is alone, so an index means nothing without this list.
    _tabs.clear();
    if (_root != nullptr && _root->GetAvatarsController(AvatarType::Basic) != nullptr)
        _tabs.push_back(AvatarsTabType::Basic);
    if (_root != nullptr && _root->GetAvatarsController(AvatarType::Special) != nullptr) {
        _tabs.push_back(AvatarsTabType::Special);
    }
    _withSegments = _tabs.size() > 1;
    // The index survives a hide, so the player returns to the same tab. If that was tab 1 and only
    // one kind is left, it falls back to 0.
    if (_currentIndex >= static_cast<int>(_tabs.size()))
        _currentIndex = 0;
    const float strip = _withSegments ? _segmentsParentHeight : _segmentsParentHeightWithoutSegments;
    if (Engine::RectTransform* parent = _segmentsParentRectTransform.Get()) {
        parent->SetSizeDelta({parent->sizeDelta().x, strip});
    }
    if (Engine::GameObject* segments = _segments.Get())
        segments->SetActive(_withSegments);
    if (_withSegments) {
        if (UiElements::SegmentedControlsV2* control = _segmentedControls.Get()) {
            std::vector<UiElements::SegmentedControlsSetupItemV2> items;
            for (AvatarsTabType tab : _tabs) {
                items.push_back({_root->LocalizationController()
                                     ? _root->LocalizationController()->GetLocalizedTab(tab)
                                     : std::string{},
                                 {}});
            }
            // The last value tells the control whether OnSubscribe has already run. If it has not,
            // OnSubscribe will subscribe the control later.
            control->Init(
                {std::move(items), [this](int index) { OnTabClick(index); }, _currentIndex, _subscribed});
        }
    }
    // The viewer's top edge is lowered by the strip's height, so a strip of 56 makes the pages
    // begin 56 below the top.
    if (Engine::RectTransform* viewer = _viewerRectTransform.Get())
        viewer->SetOffsetMax({0, -strip});
    // Leaves before `_shown` is set and before `_tabs` is indexed further down.
    if (_tabs.empty())
        return;
    // Every show asks each kind for a newer catalog, dropping one in flight.
    for (AvatarType kind : _root->Kinds()) {
        if (AvatarsControllerBase* controller = _root->GetAvatarsController(kind)) {
            controller->CatalogController().AbortCatalogUpdating();
            controller->CatalogController().UpdateCatalog(false);
        }
    }
    _root->PreloadBasicAvatars();
    _shown = true;
    // Swipes need both the window's own switch and the root's setting. The value is stored,
    // because SubscribePager and OnTabClick must follow the choice made for this show.
    _useSwipes = _isSwipesEnabled && _root->Settings().EnabledSwipes;
    if (Engine::ScrollRect* pages = _pagesScroll.Get())
        pages->SetEnabled(_useSwipes);
    if (Awards::UI::AwardsDragListener* listener = _dragListener.Get()) {
        // Arabic turns the swipes round: a swipe to the left goes back.
        listener->IsRightToLeft = [root = _root] {
            // Evaluated whenever the listener asks, so a language change counts without another
            // show.
            return root->LocalizationController() != nullptr && root->LocalizationController()->IsArabic();
        };
    }
    for (AvatarsTabType type : _tabs) {
        VaneScrollV2* list = Tab(type) != nullptr ? Tab(type)->Scroller() : nullptr;
        if (list == nullptr)
            continue;
        // Horizontal drags of a list turn the pages.
        if (_useSwipes) {
            list->SetParentCompoments(_pagesScroll.Get(), _dragListener.Get());
        } else {
            // Undoes the link that an earlier show may have made while swipes were on.
            list->SetParentCompomentsNull();
        }
    }
    LayoutPages();
    ShowCurrent();
    // When OnSubscribe came first, its call to SubscribePager could not yet know this show's
    // `_useSwipes`, so the pager is connected here.
    if (_subscribed)
        SubscribePager();
    // With a single tab this only hides the line at first; LateUpdate then shows it once the list
    // is scrolled.
    if (Engine::GameObject* line = _lineUnderSegments.Get())
        line->SetActive(_withSegments);
    AvatarsAnalytics::Screen(TabWord(_tabs[static_cast<std::size_t>(_currentIndex)]), "me_screen");
}

// The current tab shows its rows; the other tab of the pager stays a page
// (empty until a swipe starts toward it).
void AvatarsWindowContent::ShowCurrent() {
    // Goes through both types and not just `_tabs`, so a tab whose kind is no longer available is
    // also hidden and switched off.
    for (AvatarsTabType type : {AvatarsTabType::Basic, AvatarsTabType::Special}) {
        AvatarsTab* tab = Tab(type);
        if (tab == nullptr)
            continue;
        const bool current = tab == Current();
        const bool page = std::find(_tabs.begin(), _tabs.end(), type) != _tabs.end();
        if (!current)
            tab->OnHide();
        tab->gameObject()->SetActive(page);
        if (current) {
            tab->OnShow(_withSegments ? _topOffsetWithSegments : _topOffsetWithoutSegments, _bottomOffset);
        }
    }
}

// The pages are collected in the order of `_tabs`, so the pager's indices mean the same tabs as
// `_currentIndex`. The viewer's current width sets the page width, which is why a change of
// orientation needs a new layout.
void AvatarsWindowContent::LayoutPages() {
    Awards::UI::PagesViewer* pager = _pagesViewer.Get();
    Engine::RectTransform* viewer = _viewerRectTransform.Get();
    if (pager == nullptr || viewer == nullptr)
        return;
    std::vector<Engine::RectTransform*> pages;
    for (AvatarsTabType type : _tabs) {
        // A tab sits on its page's list.
        AvatarsTab* tab = Tab(type);
        Engine::Transform* page = tab != nullptr ? tab->transform()->parent() : nullptr;
        if (page != nullptr)
            pages.push_back(page->gameObject()->rectTransform());
    }
    pager->Show(pages, viewer->rect().width, _currentIndex);
}

// A drag toward a neighbour fills its rows, so the page arrives full.
void AvatarsWindowContent::OnDragStarted() {
    // The same offset as in ShowCurrent, so the rows of an arriving page already sit at their
    // final height.
    const float top = _withSegments ? _topOffsetWithSegments : _topOffsetWithoutSegments;
    // The drag's direction is not looked at: both neighbours are tried and the range check drops
    // the missing one. From tab 0 of two, only 1 remains.
    for (int index : {_currentIndex + 1, _currentIndex - 1}) {
        if (index < 0 || index >= static_cast<int>(_tabs.size()))
            continue;
        AvatarsTab* tab = Tab(_tabs[static_cast<std::size_t>(index)]);
        // A tab that is already shown is left alone, so starting a drag does not set it up again.
        if (tab != nullptr && !tab->IsShown())
            tab->OnShow(top, _bottomOffset);
    }
}

// Both tabs are hidden, since a swipe may have left more than one filled. `_tabs` and the index
// stay for the next show, and clearing `_shown` stops later orientation changes from asking for a
// rebuild.
void AvatarsWindowContent::HideLogic() {
    _shown = false;
    for (AvatarsTabType type : {AvatarsTabType::Basic, AvatarsTabType::Special}) {
        if (AvatarsTab* tab = Tab(type))
            tab->OnHide();
    }
    // As the show activates it: a page the player's screen keeps after its
    // back would otherwise still be drawn, and take taps, under the next.
    gameObject()->SetActive(false);
}

// The Me page subscribes before it shows, the screen after: the control
// follows whichever comes last.
void AvatarsWindowContent::OnSubscribe() {
    _subscribed = true;
    if (UiElements::SegmentedControlsV2* control = _segmentedControls.Get();
        control != nullptr && _withSegments) {
        control->Subscribe();
    }
    SubscribePager();
}

// Called from both OnSubscribe and ShowLogic, and only takes effect when swipes are on.
void AvatarsWindowContent::SubscribePager() {
    Awards::UI::PagesViewer* pager = _pagesViewer.Get();
    Awards::UI::AwardsDragListener* listener = _dragListener.Get();
    if (!_useSwipes || pager == nullptr || listener == nullptr)
        return;
    // Unsubscribing first keeps a second call from connecting the pager twice; the two assignments
    // below likewise replace the earlier subscriptions.
    pager->Unsubscribe();
    pager->Subscribe();
    _pageChanged = pager->PageChanged().Subscribe([this](int index) { OnSwiped(index); });
    _dragStarted = listener->DragStarted().Subscribe([this](Engine::Vector2) { OnDragStarted(); });
}

void AvatarsWindowContent::OnUnsubscribe() {
    // Cleared so that a show after this one does not connect the control and the pager on its own.
    _subscribed = false;
    if (UiElements::SegmentedControlsV2* control = _segmentedControls.Get())
        control->Unsubscribe();
    if (Awards::UI::PagesViewer* pager = _pagesViewer.Get())
        pager->Unsubscribe();
    _pageChanged = {};
    _dragStarted = {};
}

void AvatarsWindowContent::OnOrientationChanged() {
    // Only notes the change; LateUpdate does the layout. A hidden window needs no rebuild, because
    // its next show lays the pages out anyway.
    _rebuildNextFrame = _shown;
}

// The pager has already moved and OnDragStarted has filled the page, so only the shared state is
// left to change. The check on the current index ignores a swipe that falls back to the same page.
void AvatarsWindowContent::OnSwiped(int index) {
    if (index != _currentIndex && index >= 0 && index < static_cast<int>(_tabs.size()))
        ChangeTab(index);
}

void AvatarsWindowContent::OnTabClick(int index) {
    if (index == _currentIndex || index < 0 || index >= static_cast<int>(_tabs.size()))
        return;
    // The event names the tab being opened. It can be told from the current one alone, as there
    // are at most two.
    if (_tabs[static_cast<std::size_t>(_currentIndex)] == AvatarsTabType::Basic) {
        AvatarsAnalytics::Action("avatars_basic", "special_tab", -1);
    } else {
        AvatarsAnalytics::Action("avatars_special", "basic_tab", -1);
    }
    PlayClickSound(_root);
    const int previous = _currentIndex;
    _currentIndex = index;
    // ShowCurrent works from `_currentIndex`, so the new index is set for this call and then put
    // back, because ChangeTab reads the old one to report where the player came from. Going from 0
    // to 1, the rows of 1 are filled while the index is 1, and ChangeTab then starts from 0 and
    // reports a move from basic to special.
    ShowCurrent();
    _currentIndex = previous;
    Awards::UI::PagesViewer* pager = _pagesViewer.Get();
    // A single step always reaches the target, since there are at most two pages.
    if (pager != nullptr && _useSwipes) {
        if (index > previous) {
            pager->MoveToNextPage(true);
        } else {
            pager->MoveToPreviousPage(true);
        }
    }
    ChangeTab(index);
    // Without swipes the strip jumps to the page.
    if (!_useSwipes)
        LayoutPages();
}

// The common end of clicks and swipes. The index must be valid; both callers check it first.
void AvatarsWindowContent::ChangeTab(int index) {
    // Read before the index is overwritten, otherwise the screen event would name the new tab as
    // its own origin.
    const AvatarsTabType previous = _tabs[static_cast<std::size_t>(_currentIndex)];
    _currentIndex = index;
    if (UiElements::SegmentedControlsV2* control = _segmentedControls.Get())
        control->SelectControl(index, true);
    AvatarsAnalytics::Screen(TabWord(_tabs[static_cast<std::size_t>(index)]), TabWord(previous));
    // Raised last, so listeners that ask for the current tab get the new one.
    _tabChanged.Invoke();
}

void AvatarsWindowContent::LateUpdate() {
    if (_rebuildNextFrame) {
        // Cleared before the work, so one orientation change causes one rebuild. Tabs that are not
        // shown are skipped and only their pages are placed.
        _rebuildNextFrame = false;
        LayoutPages();
        for (AvatarsTabType type : _tabs) {
            if (AvatarsTab* tab = Tab(type); tab != nullptr && tab->IsShown())
                tab->SetupScroller();
        }
    }
    // With segments the line stays as ShowLogic set it; only a single tab's line follows the
    // scrolling.
    if (_withSegments || _tabs.size() != 1)
        return;
    AvatarsTab* tab = Current();
    Engine::GameObject* line = _lineUnderSegments.Get();
    if (tab == nullptr || line == nullptr || tab->Scroller() == nullptr ||
        tab->Scroller()->Content() == nullptr)
        return;
    // The line appears once the content has moved up by more than its top offset: with an offset
    // of 20, it stays hidden at 20 and shows at 21.
    const bool scrolled = tab->Scroller()->Content()->anchoredPosition().y > _topOffsetWithoutSegments;
    // Compared first, so the object is switched only when the state changes and not on every
    // frame.
    if (line->activeSelf() != scrolled)
        line->SetActive(scrolled);
}

// ---- screen ----

void AvatarsScreenVc::DescribeCopy(Engine::CopyDescription<AvatarsScreenVc>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&AvatarsScreenVc::_avatarsContent)
        .Reference(&AvatarsScreenVc::_bodyRectTransform)
        .Reference(&AvatarsScreenVc::_backButton)
        .Field(&AvatarsScreenVc::_avatarsController)
        .Field(&AvatarsScreenVc::_needTabBar)
        .Field(&AvatarsScreenVc::_tabBarSetup);
}

void AvatarsScreenVc::Open(const AvatarsScreenData& data) {
    _data = data;
    // A default is put into the screen's own copy of the data, so both ways back can use the
    // transition without a check, and the caller's data stays as it was.
    if (!_data.CloseTransition) {
        _data.CloseTransition = std::make_shared<UiElements::VaneTransition>(
            UiElements::VaneTransitionType::Back, UiElements::VaneTransitionDirection::UpToDown);
    }
}

void AvatarsScreenVc::OnInit() {
    if (AvatarsWindowContent* content = _avatarsContent.Get())
        content->OnInit({});
    // Tablets, and setups without buttons, get no bar; `_tabBar` then stays empty and the later
    // steps skip it.
    if (!_needTabBar || _tabBarSetup.Buttons.empty() || Utils::ScreenUtils::IsTablet())
        return;
    const Engine::TemplateTarget phone{Engine::DeviceKind::Phone,
                                       Utils::ScreenUtils::IsLandscape()
                                           ? Engine::ScreenOrientation::LandscapeLeft
                                           : Engine::ScreenOrientation::Portrait};
    Engine::GameObject* copy = _tabBarSetup.Template.Instantiate(transform(), phone);
    if (copy == nullptr)
        return;
    _tabBar = copy->GetComponent<UiElements::TabBarController>();
    // A template without the controller cannot serve as a bar, so its copy is removed again at
    // once.
    if (!_tabBar) {
        Engine::Object::DestroyImmediate(copy);
        return;
    }
    // Kept switched off until OnSubscribe shows it.
    copy->SetActive(false);
    // The collection ends above the bar.
    if (Engine::RectTransform* body = _bodyRectTransform.Get()) {
        // Raises the body's bottom edge by the bar's height: a bar 80 high leaves the lowest 80
        // units free.
        body->SetOffsetMin({body->offsetMin().x, _tabBar->GetPreferredHeight()});
    }
}

UiElements::TabBarController* AvatarsScreenVc::TabBar() const {
    return _tabBar.Get();
}

void AvatarsScreenVc::ShowLogic(std::function<void()> onComplete) {
    if (Engine::Button* back = _backButton.Get())
        back->gameObject()->SetActive(_data.NeedBackButton);
    if (AvatarsWindowContent* content = _avatarsContent.Get())
        content->ShowLogic();
    if (UiElements::TabBarController* bar = _tabBar.Get()) {
        // Set on every show, with Me marked as the current button because this screen belongs to
        // it.
        bar->SetButtons(_tabBarSetup.Buttons, UiElements::TabBarButtonType::Me);
    }
    if (_avatarsController != nullptr && _avatarsController->Setup().AvatarsAdapter != nullptr) {
        _avatarsController->Setup().AvatarsAdapter->SetStatusBarState(
            Localization::ThemeManager::ThemeStatic() == 0 ? Core::StatusBarStyle::Dark
                                                           : Core::StatusBarStyle::Light);
    }
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void AvatarsScreenVc::HideLogic(std::function<void()> onComplete) {
    if (AvatarsWindowContent* content = _avatarsContent.Get())
        content->HideLogic();
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void AvatarsScreenVc::OnSubscribe() {
    // The content is subscribed after its ShowLogic here, so its segments are already known and
    // can be subscribed directly.
    if (AvatarsWindowContent* content = _avatarsContent.Get())
        content->OnSubscribe();
    Manager()->SetOnEscape([this] { OnDone(); });
    if (Engine::Button* back = _backButton.Get())
        _back = back->onClick().Subscribe([this] { OnBack(); });
    if (UiElements::TabBarController* bar = _tabBar.Get()) {
        // OnInit left the bar switched off, so it is activated before it is subscribed and shown.
        bar->gameObject()->SetActive(true);
        bar->Subscribe([this](UiElements::TabBarButtonType type) { OnTabBarClick(type); },
                       [this] { OnTabBarSound(); });
        bar->Show();
    }
}

// Undoes OnSubscribe piece by piece. The escape handler must be cleared because it holds this
// screen's bare pointer.
void AvatarsScreenVc::OnUnsubscribe() {
    if (AvatarsWindowContent* content = _avatarsContent.Get())
        content->OnUnsubscribe();
    Manager()->SetOnEscape(nullptr);
    _back = {};
    if (UiElements::TabBarController* bar = _tabBar.Get()) {
        bar->Unsubscribe();
        bar->Hide();
    }
}

void AvatarsScreenVc::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    if (AvatarsWindowContent* content = _avatarsContent.Get())
        content->OnOrientationChanged();
}

void AvatarsScreenVc::OnBack() {
    AvatarsAnalytics::Action("avatar_screen", "back", -1);
    PlayClickSound(_avatarsController);
    Manager()->Back(_data.CloseTransition);
}

// The escape key's way back: the same transition as the button, but without its event and click
// sound.
void AvatarsScreenVc::OnDone() {
    Manager()->Back(_data.CloseTransition);
}

void AvatarsScreenVc::OnTabBarClick(UiElements::TabBarButtonType type) {
    // Me is this screen's own tab.
    if (type == UiElements::TabBarButtonType::Me)
        return;
    // The click is passed on from the hide's callback, not straight away. The handler and the type
    // are captured by value, so the callback does not touch the screen itself; without a handler
    // the screen only hides.
    Hide(false, true, [click = _tabBarSetup.Click, type] {
        if (click)
            click(type);
    });
}

void AvatarsScreenVc::OnTabBarSound() {
    PlayClickSound(_avatarsController);
}

} // namespace Corvane::Avatars
