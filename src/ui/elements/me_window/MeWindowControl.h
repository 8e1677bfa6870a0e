#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "ui/elements/UiElementsThemeColorKey.h"

namespace Corvane::Engine {
class Button;
class Graphic;
class Image;
} // namespace Corvane::Engine

namespace Corvane::UiElements {

class MeWindowElementModel;

// The base of every control in the Me window's list, one per element. The
// window spawns it, calls Initialize, shows it at each window show, lays it
// out (every UpdateLayout, then every PostUpdateLayout, then it places the
// controls) and hides it at the end of each hide. The model outlives it.
class MeWindowControl : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<MeWindowControl>& d);

    Engine::Handle<Engine::RectTransform> Rect;

    MeWindowElementModel* Model() const { return _model; }
    bool IsShown() const { return _isShown; }
    // Whether the control is a button kind (it takes taps and colours).
    virtual bool IsButton() const { return false; }

    void Initialize(MeWindowElementModel& model);
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    virtual void ShowLogic();
    virtual void HideLogic();
    virtual void Select() {}
    virtual void Deselect() {}
    // Shows or hides the control by its element's availability.
    virtual void UpdateLayout();
    virtual void PostUpdateLayout() {}
    virtual void OnThemeChanged() {}
    // The element's Height.
    virtual void ConfigureHeight();
    // The theme's colour for the key; a theme without it leaves the graphic.
    static void SetColor(Engine::Graphic* graphic, UiElementsThemeColorKey key);

protected:
    virtual void OnInitialize() = 0;
    void SetHeight(float height);

private:
    MeWindowElementModel* _model = nullptr;
    bool _isShown = false;
};

// A control that takes taps: the element's PressActionDefault, then the
// window's continuation. Selected (on tablets while its page is open) it
// takes the theme's selected colours.
class MeWindowControlButton : public MeWindowControl {
public:
    static void DescribeCopy(Engine::CopyDescription<MeWindowControlButton>& d);

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Graphic> _title;

    bool Selected() const { return _selected; }
    bool IsButton() const final { return true; }

    void Subscribe() override;
    void Unsubscribe() override;
    void Select() override;
    void Deselect() override;
    void OnThemeChanged() override;
    virtual void SetSelectedColors();
    virtual void SetDeselectedColors();
    virtual void OnButtonClick();

private:
    bool _selected = false;
    Base::Subscription _click;
};

// Room between the buttons of a group; shown only between shown buttons.
class MeWindowControlEmptySpace final : public MeWindowControl {
public:
    static void DescribeCopy(Engine::CopyDescription<MeWindowControlEmptySpace>& d);

protected:
    void OnInitialize() override { ConfigureHeight(); }
};

} // namespace Corvane::UiElements
