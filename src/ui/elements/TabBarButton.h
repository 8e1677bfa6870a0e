#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizedTextTextField.h"
#include "ui/elements/TabBarButtonType.h"
#include "ui/elements/UiElementsThemeColorKey.h"

#include <functional>
#include <vector>

namespace Corvane::UiElements {

// Where a tablet tab's icon and label go inside a button of width B: icon
// and text centred as one group; a label too long for B - 2 x minPadding is
// cut, and the group is then centred on the cut width, so the inset never
// falls below minPadding.
struct TabletTabPlacement {
    float IconInset = 0;
    float LabelInset = 0;
    float LabelWidth = 0;
    bool operator==(const TabletTabPlacement&) const = default;
};
TabletTabPlacement PlaceTabletTab(float buttonWidth, float textWidth, float iconWidth, float space,
                                  float minPadding);

// One tab of the kit's tab bar: its graphics take the theme colour of the
// active or of an inactive tab.
class TabBarButton : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<TabBarButton>& d);

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Image> _icon;
    std::vector<Engine::Handle<Engine::Graphic>> _graphics;
    Engine::Handle<Localization::LocalizedTextTextField> _textField;
    Engine::Handle<Engine::RectTransform> _rectTransform;
    float _minPadding = 8;
    float _spaceBetweenIconAndText = 8;
    bool _state = false;
    TabBarButtonType Type = TabBarButtonType::Empty;
    Engine::Handle<Engine::TextComponent> Text;
    UiElementsThemeColorKey _enabledColorKey = UiElementsThemeColorKey::tab_bar_enable;
    UiElementsThemeColorKey _disabledColorKey = UiElementsThemeColorKey::tab_bar_disable;

    virtual bool State() const { return _state; }
    // Stores the state and recolours every graphic from the theme.
    virtual void SetState(bool value);
    virtual Engine::RectTransform* RectTransform();
    virtual void Initialize();
    virtual void OnSubscribe(std::function<void(TabBarButtonType)> onClick);
    virtual void OnUnsubscribe();
    virtual void SetWidth(float width);
    virtual void UpdateLayoutForTablet();
    // Anchored to the parent's left edge, stretched vertically.
    virtual void SetCommonLayoutParameters();
    virtual void SetXPosition(float x);

protected:
    void OnDestroy() override { _click = {}; }

private:
    Base::Subscription _click;
};

} // namespace Corvane::UiElements
