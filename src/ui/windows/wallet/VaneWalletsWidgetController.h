#pragma once

#include "base/Event.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "ui/windows/widgets/AbstractWidgetController.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Engine {
class LayoutElement;
}

namespace Corvane::VaneUI::Wallet {

class VaneWalletChipsBehaviour;
class VaneWalletsCollectScreenController;
struct VaneWalletsWidgetData;

// The result screen's wallet card: one chip per wallet with income, in rows
// of UiData.ElementsPerRow. It shows the old balances until its animation
// (the collect screen, opened as a popup) has ended, then the new ones, and
// then whatever the owners answer on each Subscribe and OnScreenShow. It is
// Isolated and asks to be scrolled into view before its animation.
class VaneWalletsWidgetController : public Widgets::AbstractWidgetController {
public:
    struct UiSettings {
        // x: between chips of a row, y: between rows.
        Engine::Vector2 Space{0, 0};
        int ElementsPerRow = 3;
    };

    static void DescribeCopy(Engine::CopyDescription<VaneWalletsWidgetController>& d);

    VaneWalletsWidgetController() { _isNeedFocusForAnimation = true; }

    UiSettings UiData;
    Engine::Handle<Engine::RectTransform> RowTemplate;
    Engine::Handle<Engine::CanvasGroup> CanvasGroup;
    Engine::Handle<Engine::RectTransform> ContentParentRect;
    Engine::Handle<Engine::RectTransform> RootRect;
    Engine::Handle<Engine::RectTransform> InternalContentParentRect;
    Engine::Handle<Engine::LayoutElement> LayoutElement;

    Engine::CanvasGroup* Group() override { return CanvasGroup.Get(); }
    Engine::RectTransform* ContentParent() override { return ContentParentRect.Get(); }
    UiElements::WidgetAnimationType AnimationType() const override {
        return UiElements::WidgetAnimationType::Isolated;
    }
    bool IsNeedFocusForAnimation() const override { return true; }
    Base::Event<>& OnShow() override { return _onShow; }
    Base::Event<>& OnHide() override { return _onHide; }
    void Subscribe() override;
    void Unsubscribe() override {}
    void Show() override;
    void Hide() override;
    void Initialize(std::shared_ptr<Widgets::VaneAbstractWidgetControllerData> data) override;
    void OnOrientationChanged() override;
    void OnWidgetTerminationRequest(const Widgets::VaneWidgetId& id) override;
    void LaunchAnimation(std::function<void()> onComplete) override;
    bool GetWidgetStateOnShow() override;
    void OnScreenShow() override;

    bool IsInternalSubscribed() const { return _isInternalSubscribed; }
    bool IsInitialized() const { return _isInitialized; }
    const std::shared_ptr<VaneWalletsWidgetData>& Data() const { return _data; }
    std::vector<VaneWalletChipsBehaviour*> Chips() const;
    std::size_t RowCount() const { return _rowInstances.size(); }
    Engine::RectTransform* Row(std::size_t i) const { return _rowInstances[i].Get(); }
    // Open while the card's animation plays, else null.
    VaneWalletsCollectScreenController* CollectScreen() const { return _collectScreen.get(); }

    // Places the chips in their rows at their current sizes; runs on every
    // frame of the collect animation.
    void UpdateRowsForAnimation();
    void UpdateWidgetsLayout();

protected:
    void InternalSubscribe() { _isInternalSubscribed = true; }
    void InternalUnsubscribe() { _isInternalSubscribed = false; }
    void CreateWallets();
    int UpdateRows();
    void OnRectTransformDimensionsChange() override;
    void OnDestroy() override;

private:
    void PlaceRows(bool relayChips);
    void RefreshBalances();
    void KillChipTweens();
    void CompleteAnimation(const std::function<void()>& onComplete);

    std::shared_ptr<VaneWalletsWidgetData> _data;
    // Shared with the open collect screen.
    std::shared_ptr<std::vector<Engine::Handle<VaneWalletChipsBehaviour>>> _chipList =
        std::make_shared<std::vector<Engine::Handle<VaneWalletChipsBehaviour>>>();
    std::vector<Engine::Handle<VaneWalletChipsBehaviour>>& _chips = *_chipList;
    std::vector<Engine::Handle<Engine::RectTransform>> _rowInstances;
    bool _chipsMade = false;
    bool _isInternalSubscribed = false;
    bool _isInitialized = false;
    float _cachedElementWidth = 0;
    std::shared_ptr<VaneWalletsCollectScreenController> _collectScreen;
    Base::Event<> _onShow;
    Base::Event<> _onHide;
};

} // namespace Corvane::VaneUI::Wallet
