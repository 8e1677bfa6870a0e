#pragma once

#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "ui/elements/banners/IBannerAnimation.h"

#include <functional>
#include <optional>

namespace Corvane::Engine {
class CanvasGroup;
class GameObject;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::UiElements {

// Shows a banner by growing it from 1.3 times its size while its canvas
// group fades in, and hides it by fading the group out; without a group, or
// for a banner already in the asked state, at once. Unscaled time.
class DefaultBannerAnimation : public IBannerAnimation {
public:
    static constexpr float AnimationHideLoadingBanner = 0.8f;
    static constexpr float AnimationShowBanner = 0.8f;

    // Without `canvasGroup`, the first canvas group on the banner or below
    // it, inactive ones included.
    DefaultBannerAnimation(Engine::GameObject* banner, Engine::CanvasGroup* canvasGroup);
    // A running sequence dies without completing: its steps would call back here.
    ~DefaultBannerAnimation() override;
    DefaultBannerAnimation(const DefaultBannerAnimation&) = delete;
    DefaultBannerAnimation& operator=(const DefaultBannerAnimation&) = delete;

    void Show(bool animated, std::function<void()> callback) override;
    void Hide(bool animated, std::function<void()> callback) override;
    void DoFinalize() override;
    // Swaps the banner's inner object `from` for `to` behind a fade out and
    // in; `activateToObject` runs between them.
    void ChangeView(Engine::GameObject* from, Engine::GameObject* to, std::function<void()> activateToObject,
                    std::function<void()> callback);

    Engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

private:
    void StopSequence();
    void ShowImmediately();
    void HideImmediately();
    void Finish();

    Engine::Handle<Engine::GameObject> _banner;
    Engine::Handle<Engine::Transform> _transform;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    std::function<void()> _callback;
    std::optional<Engine::Sequence> _sequence;
};

} // namespace Corvane::UiElements
