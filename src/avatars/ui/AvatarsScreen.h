#pragma once

#include "avatars/core/AvatarsLocalizationController.h"
#include "avatars/ui/AvatarsTabViews.h"
#include "avatars/ui/AvatarsTemplates.h"
#include "awards/ui/viewers/AwardsDragListener.h"
#include "awards/ui/viewers/PagesViewer.h"
#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/ui/Button.h"
#include "ui/elements/TabBarButtonType.h"
#include "ui/windows/AbstractWindowContent.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/IWindowController.h"
#include "ui/windows/IWindowTransition.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {
class ScrollRect;
}
namespace Corvane::UiElements {
class SegmentedControlsV2;
class TabBarController;
} // namespace Corvane::UiElements
namespace Corvane::VaneUI {
class UiSceneSettings;
}

namespace Corvane::Avatars {

// The collection: one tab per kind the module runs (Basic, Special), a
// segmented control between them when there are two. It is the avatars
// screen's body and the player's screen's Avatars page. The tab shown last
// stays current while the object lives.
class AvatarsWindowContent final : public VaneUI::AbstractWindowContent {
public:
    static constexpr const char* MePageTemplateName = "avatars.me_page";
    static void DescribeCopy(Engine::CopyDescription<AvatarsWindowContent>& d);

    void SetRoot(AvatarsController* root, std::shared_ptr<Engine::Sprite> defaultAvatar);

    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override;
    void HideLogic() override;
    void OnUnload() override {}
    void OnOrientationChanged() override;

    void OnTabClick(int index);
    // A swipe landed on another page.
    void OnSwiped(int index);
    void ChangeTab(int index);
    // Swipes turn the tabs: the settings allow them and so does the template.
    bool UseSwipes() const { return _useSwipes; }

    const std::vector<AvatarsTabType>& Tabs() const { return _tabs; }
    int CurrentIndex() const { return _currentIndex; }
    bool WithSegments() const { return _withSegments; }
    // The tab of a kind; null before OnInit.
    AvatarsTab* Tab(AvatarsTabType type) const;
    Base::Event<>& TabChanged() { return _tabChanged; }

    Engine::Handle<Engine::GameObject> _segments;
    Engine::Handle<UiElements::SegmentedControlsV2> _segmentedControls;
    Engine::Handle<Engine::RectTransform> _segmentsParentRectTransform;
    Engine::Handle<Engine::GameObject> _lineUnderSegments;
    Engine::Handle<Engine::RectTransform> _viewerRectTransform;
    // The tabs' pages side by side under the viewer, and what turns them
    // (the awards module's pager, which it owns).
    Engine::Handle<Awards::UI::PagesViewer> _pagesViewer;
    Engine::Handle<Engine::ScrollRect> _pagesScroll;
    Engine::Handle<Awards::UI::AwardsDragListener> _dragListener;
    bool _isSwipesEnabled = true;
    Engine::Handle<VaneScrollV2> _basicList;
    Engine::Handle<VaneScrollV2> _specialList;
    Engine::Handle<AvatarsTooltip> _tooltip;
    Engine::Handle<AScrollerRowItem> _spaceTemplate;
    Engine::Handle<AvatarsRowView> _rowTemplate;
    Engine::Handle<AvatarsRowView> _specialRowTemplate;
    Engine::Handle<AScrollerRowItem> _emptyTemplate;
    Engine::Handle<AvatarsRetryRowView> _retryTemplate;
    float _segmentsParentHeight = 52;
    float _segmentsParentHeightWithoutSegments = 8;
    float _topOffsetWithSegments = 12;
    float _topOffsetWithoutSegments = 8;
    float _bottomOffset = 24;

protected:
    void LateUpdate() override;

private:
    AvatarsTab* Current() const;
    void ShowCurrent();
    void LayoutPages();
    void OnDragStarted();
    void SubscribePager();

    AvatarsController* _root = nullptr;
    std::shared_ptr<Engine::Sprite> _defaultAvatar;
    Engine::Handle<AvatarsTab> _basicTab;
    Engine::Handle<AvatarsTab> _specialTab;
    std::vector<AvatarsTabType> _tabs;
    int _currentIndex = 0;
    bool _withSegments = false;
    bool _shown = false;
    bool _subscribed = false;
    bool _useSwipes = false;
    Base::Subscription _pageChanged;
    Base::Subscription _dragStarted;
    // Rows wait one frame after an orientation change, for the new layout.
    bool _rebuildNextFrame = false;
    Base::Event<> _tabChanged;
};

// What the avatars screen opens with.
struct AvatarsScreenData {
    bool NeedBackButton = false;
    bool IsOverrideSorting = false;
    std::int32_t SortingIndex = 0;
    // Null: slides down.
    std::shared_ptr<VaneUI::IWindowTransition> CloseTransition;
};

// The game's bottom tab bar on the phone screen: its template, its buttons
// and what a button other than Me does (after the screen has hidden).
struct AvatarsTabBarSetup {
    Engine::TemplateReference Template;
    std::vector<UiElements::TabBarButtonType> Buttons;
    std::function<void(UiElements::TabBarButtonType)> Click;
};

// The avatars screen ("avatars_screen"): the collection under a header
// with a back button, on phones above the game's tab bar (Me shown as the
// current tab). The back button returns to the screen before with the
// click sound and the back event; the back key returns without either.
class AvatarsScreenVc final : public VaneUI::AbstractWindowViewController,
                              public VaneUI::IOpen<AvatarsScreenData> {
public:
    static constexpr const char* TemplateName = "avatars_screen";
    static void DescribeCopy(Engine::CopyDescription<AvatarsScreenVc>& d);

    std::string ScreenId() const override { return "avatars_screen"; }
    void Open(const AvatarsScreenData& data) override;
    void OnBack();
    void OnDone();
    void OnTabBarClick(UiElements::TabBarButtonType type);
    void OnTabBarSound();
    AvatarsWindowContent* Content() const { return _avatarsContent.Get(); }
    // Null without a tab bar (tablets, or none given).
    UiElements::TabBarController* TabBar() const;

    Engine::Handle<AvatarsWindowContent> _avatarsContent;
    Engine::Handle<Engine::RectTransform> _bodyRectTransform;
    Engine::Handle<Engine::Button> _backButton;
    AvatarsController* _avatarsController = nullptr;
    bool _needTabBar = false;
    AvatarsTabBarSetup _tabBarSetup;

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;

private:
    AvatarsScreenData _data;
    Base::Subscription _back;
    Engine::Handle<UiElements::TabBarController> _tabBar;
};

namespace AvatarsTemplates {
// Registers the avatars screen and the Me page under their names, over
// `root` (which must outlive them). With a tab bar's buttons the phone
// screen shows that bar. The pictures' skeletons are drawn from `pictures`.
void RegisterAvatarsScreen(AvatarsController* root, std::shared_ptr<Engine::Sprite> defaultAvatar,
                           AvatarsTabBarSetup tabBar = {}, PictureSprites pictures = {});
void AddAvatarsScreenTo(VaneUI::UiSceneSettings& settings);
// The collection under `parent`, stretched over it.
AvatarsWindowContent* BuildAvatarsContent(Engine::Transform* parent, AvatarsController* root,
                                          std::shared_ptr<Engine::Sprite> defaultAvatar,
                                          const PictureSprites& pictures = {});
} // namespace AvatarsTemplates

} // namespace Corvane::Avatars
