#pragma once

#include "awards/AwardKinds.h"
#include "awards/ui/screen/AwardsScreenData.h"
#include "awards/ui/toast/AwardsToastController.h"
#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "ui/windows/AbstractWindowContent.h"

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class RectTransform;
} // namespace Corvane::Engine
namespace Corvane::UiElements {
class SegmentedControlsV2;
}

namespace Corvane::Awards::UI {

class AwardsTabsViewerBase;
class IAwardsListServices;

// The body of the awards screen and of the awards page of another window:
// the tab selector (shown with two tabs or more), the line under it, the
// tabs viewer and the toast. Tabs and their unwatched counts are read at
// every show; the selected tab survives a hide. With no tab in the options
// it shows empty and marks, selects and listens to nothing.
class AwardsWindowContentBase : public VaneUI::AbstractWindowContent {
public:
    static void DescribeCopy(Engine::CopyDescription<AwardsWindowContentBase>& d);

    Engine::Handle<UiElements::ToastController> _toastController;
    Engine::Handle<UiElements::SegmentedControlsV2> _segmentedControls;
    Engine::Handle<Engine::GameObject> _segmentedControlsGO;
    Engine::Handle<Engine::RectTransform> _separator;
    Engine::Handle<AwardsTabsViewerBase> _viewer;
    Engine::Handle<Engine::RectTransform> _viewerRT;
    Engine::Vector2 _viewerOffsetWithoutSegmented{0, 0};
    Engine::Vector2 _viewerOffsetWithSegmented{0, -44};

    ~AwardsWindowContentBase() override;

    // The manager and the lists' services the template was built over; both
    // must outlive the content. OnInit's data may name another manager.
    void Bind(AwardsManager& manager, IAwardsListServices& services);

    // `data` is an AwardsWindowContentData, or anything else for the bound
    // manager, no back action and the content's own toast.
    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override;
    void HideLogic() override;
    void OnUnload() override;
    void OnOrientationChanged() override;
    // The toast slides away with the closing screen.
    void BeforeHideWithTransition();

    Base::Event<>& TabChanged() { return _tabChanged; }
    const std::vector<AwardsTabType>& Tabs() const { return _tabs; }
    int CurrentIndex() const { return _currentIndex; }
    bool WithSegmentControls() const { return _withSegmentControls; }
    AwardsToastController* Toast() const { return _toast.get(); }
    const AwardsWindowContentData& Data() const { return _data; }
    // What a tap on the selector's segment does.
    void OnTabClick(int newIndex);

protected:
    virtual void ConfigureSegmentedAndHeights(const std::map<AwardsTabType, std::int32_t>& tabsWithCount);
    virtual void ConfigureSeparator();
    virtual void ConfigureSafeArea() {}
    IAwardsListServices* Services() const { return _services; }

private:
    void BuildSelector(const std::map<AwardsTabType, std::int32_t>& tabsWithCount);
    void OnSwiped(int newIndex);
    void OnActivated(int index);
    void OnUnwatchedCountChanged();
    void PlayClick();

    AwardsManager* _awardManager = nullptr;
    IAwardsListServices* _services = nullptr;
    AwardsWindowContentData _data;
    std::unique_ptr<AwardsToastController> _toast;
    int _currentIndex = 0;
    bool _withSegmentControls = false;
    std::vector<AwardsTabType> _tabs;
    Base::Event<> _tabChanged;
    Base::Subscription _unwatched;
    Base::Subscription _viewerChanged;
    Base::Subscription _viewerActivated;
};

} // namespace Corvane::Awards::UI
