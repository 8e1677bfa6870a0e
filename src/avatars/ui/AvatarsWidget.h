#pragma once

#include "avatars/ui/AvatarsPictureViews.h"
#include "base/Subscription.h"
#include "engine/CanvasGroup.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "ui/elements/AbstractWidgetController.h"

#include <functional>
#include <memory>

namespace Corvane::Avatars {

class AvatarsController;
struct AvatarBasicModel;

// The result screens' card of the next basic avatar: its picture, the rule
// that fills it and a bar that animates the last game's gain; a completed
// avatar swaps to the following one. Without a picture the card is a button
// that retries (or, offline, shows a toast). The root must outlive the card.
class AvatarsWidget final : public UiElements::AbstractWidgetController {
public:
    static void DescribeCopy(Engine::CopyDescription<AvatarsWidget>& d);
    // Timeline of LaunchAnimation, in seconds from its start.
    static constexpr float FillDuration = 0.3f;
    static constexpr float SwapOutAt = 0.5f;
    static constexpr float SwapDuration = 0.3f;
    static constexpr float SwapInAt = 0.8f;
    static constexpr float DrainDuration = 0.15f;

    void SetRoot(AvatarsController* root, std::shared_ptr<Engine::Sprite> defaultAvatar);
    // Whether the device has a network; the retry asks it.
    void SetReachability(std::function<bool()> isInternetConnection) {
        _isInternet = std::move(isInternetConnection);
    }

    Engine::CanvasGroup* Group() override { return _canvasGroup.Get(); }
    Engine::RectTransform* ContentParent() override { return _rectTransform.Get(); }
    bool HasAnimation() const override { return _hasAnimation; }
    bool IsNeedFocusForAnimation() const override { return _isNeedFocusForAnimation; }
    Base::Event<>& OnShow() override { return _onShow; }
    Base::Event<>& OnHide() override { return _onHide; }
    void Initialize(const std::any& data) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Show() override;
    void Hide() override;
    void LaunchAnimation(std::function<void()> onComplete) override;
    bool IsNoInternet() const { return _isNoInternet; }
    const AvatarBasicModel* Model() const { return _model; }

    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    Engine::Handle<Engine::RectTransform> _rectTransform;
    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::TextComponent> _rule;
    Engine::Handle<Engine::TextComponent> _progress;
    Engine::Handle<AvatarsProgressBar> _progressBar;
    Engine::Handle<AvatarsSpriteContainer> _spriteContainer;
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::CanvasGroup> _avatarCanvasGroup;

protected:
    void OnDestroy() override;

private:
    void OnAvatarLoaded(AvatarRequestResult result);
    void OnButtonClick();
    void ListenToButton();
    void ShowNoInternetToast();
    void SetProgressText(std::uint32_t current, std::uint32_t required);
    void SetBar(float value);
    std::string Text(const char* key) const;

    AvatarsController* _root = nullptr;
    std::shared_ptr<Engine::Sprite> _defaultAvatar;
    std::function<bool()> _isInternet;
    bool _isInitialized = false;
    bool _isSubscribed = false;
    bool _isShown = false;
    bool _enabledFocusToWidget = true;
    const AvatarBasicModel* _model = nullptr;
    bool _hasAnimation = false;
    bool _isNeedFocusForAnimation = false;
    bool _isNoInternet = false;
    Engine::Sequence _sequence;
    Base::Subscription _avatarLoaded;
    Base::Subscription _buttonClick;
    Base::Event<> _onShow;
    Base::Event<> _onHide;
};

} // namespace Corvane::Avatars
