#pragma once

#include "base/Subscription.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizedTextComponent.h"
#include "ui/elements/IVaneButtonAnimation.h"
#include "ui/elements/UiElementsController.h"

#include <memory>

namespace Corvane::UiElements {

// The kit's push button: its size from a layout of the kit's settings, its
// colours from a style resolved in the current theme, its presses animated
// by a replaceable animation (the kit-wide one unless the template sets
// one). It initialises on first need and looks the kit's controller up in
// the project context then; without one it keeps its template's layout,
// colours and animation.
class VaneAnimatedButton : public Engine::Button {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneAnimatedButton>& d);

    Engine::Handle<Engine::RectTransform> Root;
    Engine::Handle<Engine::RectTransform> AnimationRect;
    Engine::Handle<Engine::Image> Shadow;
    Engine::Handle<Engine::Image> Background;
    Engine::Handle<Engine::TextGraphic> Text;
    Engine::Handle<Localization::LocalizedTextComponent> LocalizedText;
    ButtonLayoutType LayoutType = ButtonLayoutType::None;
    bool EnableLayoutUpdate = true;
    bool OverrideLayout = false;
    std::shared_ptr<VaneButtonLayout> LayoutSettings;
    ButtonStyle Style = ButtonStyle::None;
    bool EnableStyleUpdate = true;
    bool OverrideStyle = false;
    std::shared_ptr<VaneButtonStyle> StyleSettings;
    bool EnableAnimations = true;
    std::shared_ptr<IVaneButtonAnimation> Animation;

    bool IsInitialized() const { return _isInitialized; }
    VaneButtonState State() const { return _state; }
    float Width() const { return _width; }
    const std::shared_ptr<UiElementsController>& Controller() const { return _controller; }

    virtual void Initialize();
    virtual void UpdateStyle();
    virtual void UpdateStyle(VaneButtonState state);
    virtual void UpdateLayout();
    // The style's colours for the state in the current theme; without a
    // style the template's colours (at alpha 0.8 when pressed).
    virtual std::shared_ptr<const VaneButtonColors> GetButtonColors(VaneButtonState state);
    // Sets the three colours at once (the shadow only when there is one).
    void SetColors(const VaneButtonColors& colors);

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerExit(Engine::PointerEventData& e) override;
    // A mouse stays over the button after its release, where a lifted finger
    // leaves it: the press look ends with the release either way.
    void OnPointerUp(Engine::PointerEventData& e) override;

protected:
    virtual void CacheDefaultColors();
    virtual void InternalSubscribe();
    virtual void InternalUnsubscribe();
    virtual void OnThemeChanged();
    virtual void UpdatedAnimationSettings();
    virtual void UpdateStyleSettings();
    virtual void UpdateLayoutSettings();

    void Start() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    bool _isInitialized = false;
    float _width = 0;
    std::shared_ptr<UiElementsController> _controller;
    VaneButtonState _state = VaneButtonState::None;
    std::shared_ptr<const VaneButtonColors> _defaultColors;
    std::shared_ptr<const VaneButtonColors> _defaultColorsPressed;
    Base::Subscription _themeSubscription;
};

// A template's button over the whole of `object`: it animates the object
// itself, with no colour transition of the selectable, and draws with
// `background` and `label` (either may be null).
VaneAnimatedButton* AddAnimatedButton(Engine::GameObject* object, Engine::Image* background,
                                      Engine::TextGraphic* label);

} // namespace Corvane::UiElements
