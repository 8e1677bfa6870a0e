#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "engine/Sprite.h"
#include "events/framework/ui/popups/CommonAvatarRewardPopupSettings.h"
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
class GameObject;
class Image;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Core {

class CommonAvatarRewardPopupScaler;
class SubControllerAvatars;

// Hands over a won avatar: title, the avatar in its frame (loading until the
// avatars bridge answers, the default picture when it fails), a text,
// "apply" and "later". The back key is "later". Both go back.
class CommonAvatarRewardPopupVc final : public CommonEventCorePopupVcBase,
                                        public VaneUI::IOpen<CommonAvatarRewardPopupSettings> {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonAvatarRewardPopupVc>& d);

    CommonTextTextFontPair _title, _text;
    Engine::Handle<Engine::TextComponent> _buttonApplyText, _buttonLaterText;
    Engine::Handle<Engine::Image> _avatarImage, _avatarShadowImage, _noWifiShadowImage, _frameImage;
    Engine::Handle<Engine::GameObject> _avatarGo, _noInternet, _loaderGo, _defaultAvatarGo;
    Engine::Handle<Engine::Button> _buttonApply;
    Engine::Handle<CommonAvatarRewardPopupScaler> _scaler;
    Engine::Handle<Engine::Button> _buttonLater;
    Engine::Handle<Engine::Canvas> _canvas;
    std::shared_ptr<Engine::Sprite> _avatarRewardFrame, _avatarRewardShadowSprite, _avatarRewardNoWiFiSprite;

    // The bridge to ask for the avatar (it outlives the popup); the popup's
    // templates set it, and with none no avatar is asked for.
    void SetAvatars(const SubControllerAvatars* avatars) { _avatars = avatars; }

    std::string ScreenId() const override;
    void Open(const CommonAvatarRewardPopupSettings& settings) override;

protected:
    void ShowLogic(std::function<void()> onComplete) override;
    void OnRealClose() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    std::string Screen() const;
    const SubControllerAvatars* Avatars() const;
    void LoadAvatar();
    void Press(const char* action, const std::function<void()>& buttonAction);

    std::optional<CommonAvatarRewardPopupSettings> _settings;
    const SubControllerAvatars* _avatars = nullptr;
    Corvane::Avatars::AvatarSpritePtr _avatarSprite;
    Base::Subscription _apply, _later;
};

} // namespace Corvane::Tallyrun::Events::Core
