#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"
#include "events/framework/api/IEventBannerHolder.h"

namespace Corvane::Engine {
class CanvasGroup;
class LayoutElement;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Core {

// A plain holder slot for an event's banner, for hosts without a carousel:
// it fades in on a first show and out on a hide, and reports focus only
// when told.
class SimpleBannerHolder : public Engine::Behaviour, public IEventBannerHolder {
public:
    // A copy keeps its own group, layout and content rectangle.
    static void DescribeCopy(Engine::CopyDescription<SimpleBannerHolder>& d);

    static constexpr float FadeSeconds = 0.5f;

    // A slot under `parent`: its canvas group, layout element and a content
    // rectangle stretched over it.
    static SimpleBannerHolder* Make(Engine::Transform* parent);

    // Hidden, and as wide as the banner needs.
    void PreConfigure(float requiredWidth);
    void FocusChanged(bool isFocus);

    Engine::RectTransform* ContentParent() const override { return _contentParent; }
    bool IsFocus() const override { return _isFocus; }
    Base::Event<bool>& OnFocusChanged() override { return _onFocusChanged; }
    void DoAnimationShow(bool isFirstShow, std::function<void()> onDone) override;
    void DoAnimationHide(std::function<void()> onDone) override;
    void DoDestroy() override;

    Engine::CanvasGroup* Group() const { return _canvasGroup; }
    Engine::LayoutElement* Layout() const { return _layoutElement; }

protected:
    void OnDestroy() override;

private:
    void Fade(float to, std::function<void()> onDone);
    void StopFade();

    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::LayoutElement* _layoutElement = nullptr;
    Engine::RectTransform* _contentParent = nullptr;
    Engine::Tween _tween;
    bool _isFocus = false;
    Base::Event<bool> _onFocusChanged;
};

} // namespace Corvane::Tallyrun::Events::Core
