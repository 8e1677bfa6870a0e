#pragma once

#include "avatars/core/IAvatarsAdapter.h"
#include "avatars/ui/AvatarsTemplates.h"
#include "base/Subscription.h"
#include "engine/CanvasGroup.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "ui/elements/gradients/VaneBaseGradientMeshEffect.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/IWindowController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::VaneUI {
class UiSceneSettings;
}

namespace Corvane::Avatars {

class AvatarsController;
class AvatarsSpriteContainer;

// The reward screen's background: its three stops.
class AvatarsGradientMeshEffect final : public UiElements::VaneBaseGradientMeshEffect {
public:
    static void DescribeCopy(Engine::CopyDescription<AvatarsGradientMeshEffect>& d) {
        d.Base<UiElements::VaneBaseGradientMeshEffect>();
    }
    void Initialize(std::vector<UiElements::VaneGradientPoint> points);
    std::vector<UiElements::VaneGradientPoint> GetGradientData() override { return _points; }
    UiElements::VaneGradientType GetGradientType() override {
        return UiElements::VaneGradientType::VerticalLinear;
    }

private:
    std::vector<UiElements::VaneGradientPoint> _points;
};

// The new-avatar reward screen ("avatars_reward_screen"): a newly unlocked
// basic avatar over a three-colour gradient, with apply (select it) and
// later. Both, and the back key, return to the screen that opened it. The
// root must outlive the window; its template is given it.
class AvatarsRewardScreenVc final : public VaneUI::AbstractWindowViewController,
                                    public VaneUI::IOpen<AvatarsRewardScreenData> {
public:
    static constexpr const char* TemplateName = "avatars_reward_screen";
    static constexpr float RiseUnits = 16;

    static void DescribeCopy(Engine::CopyDescription<AvatarsRewardScreenVc>& d);
    void SetRoot(AvatarsController* root, std::shared_ptr<Engine::Sprite> defaultAvatar);

    std::string ScreenId() const override { return "avatars_reward_screen"; }
    void Open(const AvatarsRewardScreenData& data) override;
    void OnApply();
    void OnLater();
    void Back();

    Engine::Handle<AvatarsSpriteContainer> _spriteContainer;
    Engine::Handle<Engine::CanvasGroup> _avatarCanvasGroup;
    Engine::Handle<Engine::CanvasGroup> _raysCanvasGroup;
    Engine::Handle<Engine::CanvasGroup> _title;
    Engine::Handle<Engine::CanvasGroup> _description;
    Engine::Handle<Engine::Button> _applyButton;
    Engine::Handle<Engine::CanvasGroup> _applyButtonCanvasGroup;
    Engine::Handle<Engine::Button> _laterButton;
    Engine::Handle<Engine::CanvasGroup> _laterButtonCanvasGroup;
    Engine::Handle<AvatarsGradientMeshEffect> _gradient;
    std::vector<float> _gradientPoints{0, 0.5f, 1};

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnDestroy() override;

private:
    void StartAnimation();
    void SetFinalState();

    AvatarsController* _root = nullptr;
    std::shared_ptr<Engine::Sprite> _defaultAvatar;
    std::optional<AvatarsRewardScreenData> _data;
    Engine::Sequence _sequence;
    float _applyButtonAnchoredPositionY = 0;
    float _laterButtonAnchoredPositionY = 0;
    Base::Subscription _avatarLoaded;
    Base::Subscription _apply;
    Base::Subscription _later;
};

namespace AvatarsTemplates {
// Registers the reward screen's template under its name, over `root`.
void RegisterRewardScreen(AvatarsController* root, std::shared_ptr<Engine::Sprite> defaultAvatar,
                          PictureSprites pictures = {});
// The reward screen in a scene's windows (phone and tablet).
void AddRewardScreenTo(VaneUI::UiSceneSettings& settings);
} // namespace AvatarsTemplates

} // namespace Corvane::Avatars
