#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "engine/tween/Tween.h"
#include "events/framework/ui/popups/CommonAvatarPromotionPopupSettings.h"
#include "events/framework/ui/popups/CommonEventCorePopupVcBase.h"
#include "events/framework/ui/widgets/CommonTextTextFontPair.h"
#include "session/api/avatars/AvatarType.h"
#include "ui/windows/IWindowController.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Core {

class CommonAvatarPromotionPopupScaler;
class CommonUiTimer;
class SubControllerAvatars;

// Announces an event's avatar prize: title, the avatar (loading until the
// avatars bridge answers, the default picture when it fails), a countdown,
// a text and one button. The button and the back key send "continue"; then
// either the popup goes back, or (WithBadgeAnimation) it takes no more input
// while the avatar flies into the badge, and closes when the flight ends
// (1.2 s). The flight dies with the popup. A popup opened again after a
// flight puts what flew and faded back first.
class CommonAvatarPromotionPopupVc final : public CommonEventCorePopupVcBase,
                                           public VaneUI::IOpen<CommonAvatarPromotionPopupSettings> {
public:
    static constexpr float FlightDuration = 1.2f;

    static void DescribeCopy(Engine::CopyDescription<CommonAvatarPromotionPopupVc>& d);

    CommonTextTextFontPair _title, _text;
    Engine::Handle<Engine::TextComponent> _buttonText;
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Image> _avatarImage, _avatarShadowImage;
    Engine::Handle<Engine::GameObject> _avatarGo, _noInternet, _defaultAvatar, _spinner;
    Engine::Handle<CommonUiTimer> _timer;
    Engine::Handle<CommonAvatarPromotionPopupScaler> _scaler;
    Engine::Handle<Engine::Canvas> _canvas;
    std::shared_ptr<Engine::Sprite> _avatarPromoShadow;
    Engine::Handle<Engine::RectTransform> _avatarAnimationTransform;
    Engine::Handle<Engine::Canvas> _avatarAnimationCanvas;
    Engine::Handle<Engine::RectTransform> _popupRt;
    Engine::Handle<Engine::CanvasGroup> _popupCg;
    Engine::Handle<Engine::Image> _avatarShadow, _avatarBackground;
    Engine::Handle<Engine::CanvasGroup> _lockCg;
    Engine::Handle<Engine::Image> _overlayImg;
    int _defaultAnimationSortingIndex = 1000;

    // The bridge to ask for the avatar (it outlives the popup); the popup's
    // templates set it, and with none no avatar is asked for.
    void SetAvatars(const SubControllerAvatars* avatars) { _avatars = avatars; }

    std::string ScreenId() const override;
    void Open(const CommonAvatarPromotionPopupSettings& settings) override;
    bool IsFlying() const { return _sequence.IsActive(); }

protected:
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnHidden() override;
    void OnRealClose() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    std::string Screen() const;
    const SubControllerAvatars* Avatars() const;
    void LoadAvatar();
    void OnButton();
    void Fly();
    void PutBackAfterFlight();

    // Where the flight found what it moves and fades.
    struct BeforeFlight {
        Engine::Handle<Engine::Transform> Parent;
        int SiblingIndex = 0;
        Engine::Vector3 LocalPosition, LocalScale, BodyScale;
        float BodyAlpha = 1, LockAlpha = 1, BackgroundAlpha = 1, ShadowAlpha = 1, OverlayAlpha = 1;
    };
    std::optional<BeforeFlight> _beforeFlight;

    std::optional<CommonAvatarPromotionPopupSettings> _settings;
    const SubControllerAvatars* _avatars = nullptr;
    Corvane::Avatars::AvatarSpritePtr _avatarSprite;
    Engine::Sequence _sequence;
    Base::Subscription _click;
};

} // namespace Corvane::Tallyrun::Events::Core
