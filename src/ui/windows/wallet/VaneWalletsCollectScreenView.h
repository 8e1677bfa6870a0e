#pragma once

#include "engine/Object.h"
#include "engine/Vector2.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/IWindowView.h"
#include "ui/windows/wallet/VaneWalletData.h"

#include <functional>
#include <vector>

namespace Corvane::Engine {
class Button;
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::VaneUI {
class SafeAreaContent;
}

namespace Corvane::VaneUI::Wallet {

// The collect screen's view: a dimming background, the rows of badges and
// the collect button under them. One view serves both orientations, so the
// controller's callbacks survive a rotation. The template must carry
// LayoutSettings entries for Small and Large.
class VaneWalletsCollectScreenView : public AbstractWindowView, public IShowAnimation, public IHideAnimation {
public:
    static constexpr const char* TemplateName = "ui.wallets_collect";

    struct LayoutSettings {
        VaneWalletLayoutType LayoutType = VaneWalletLayoutType::Small;
        Engine::Vector2 Space{8, 8};
        int ElementsPerRow = 3;
        // Lower-left offset of ItemsRectTransform without and with the button.
        Engine::Vector2 OffsetMinFullscreen{0, 0};
        Engine::Vector2 OffsetMinButton{0, 120};
        int OneRowOffset = 56;
        int FewRowOffset = 20;
    };
    struct AnimationParams {
        float BackgroundFadeInDuration = 0.4f;
        float ScaleDelay = 0.2f;
        float ScaleStepDelay = 0.1f;
        float MoveUpDelay = 0.3f;
        float MoveUpDuration = 0.3f;
        float MoveToChipsInterval = 0.1f;
        float ButtonFadeDuration = 0.3f;
    };
    using AnimationCallback = std::function<void(std::function<void()>, std::function<void()>)>;

    static void DescribeCopy(Engine::CopyDescription<VaneWalletsCollectScreenView>& d);

    AnimationParams Animation;
    Engine::Handle<Engine::Canvas> Canvas;
    std::vector<LayoutSettings> LayoutSettingsList;
    Engine::Handle<Engine::RectTransform> RowTemplate;
    float LargeItemScreenWidth = 360;
    Engine::Handle<Engine::RectTransform> SafeAreaContentRect;
    Engine::Handle<Engine::RectTransform> ItemsRectTransform;
    Engine::Handle<Engine::RectTransform> ItemsParent;
    Engine::Handle<Engine::CanvasGroup> Background;
    Engine::Handle<Engine::GraphicRaycaster> ContentGraphicRaycaster;
    Engine::Handle<SafeAreaContent> SafeAreaComponent;
    Engine::Handle<Engine::RectTransform> RootRect;
    Engine::Handle<Engine::RectTransform> WidgetEmptyRect;
    Engine::Handle<Engine::RectTransform> ButtonParentRect;
    Engine::Handle<Engine::RectTransform> ButtonRect;
    Engine::Handle<Engine::CanvasGroup> ButtonCanvasGroup;
    Engine::Handle<Engine::Button> Button;
    Engine::Handle<Engine::Button> ForceQuitButton;
    float ButtonMaxSize = 295;
    float ButtonPadding = 16;

    // Set by the controller when it opens.
    AnimationCallback PlayShowAnimationCallback;
    AnimationCallback PlayHideAnimationCallback;
    std::function<void()> RectTransformDimensionsChange;

    void PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) override;
    void PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) override;
    VaneWalletLayoutType GetLayoutType(float fullscreenWidth) const;
    // The entry for the safe area's width; null when the template lacks it.
    const LayoutSettings* GetLayoutSettings() const;
    using AbstractWindowView::Subscribe;
    // Adds a click listener of the collect button until the view unsubscribes.
    void Subscribe(std::function<void()> onClick);

protected:
    void OnUnsubscribe() override;
    void OnRectTransformDimensionsChange() override;
    // Hidden, the window leaves the screen rather than stay at alpha 0: its
    // faded Collect button and label would still lie over the result
    // screen's buttons it gives back.
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;

private:
    std::vector<Base::Subscription> _clicks;
    Engine::Vector2 _lastSize{};
};

} // namespace Corvane::VaneUI::Wallet
