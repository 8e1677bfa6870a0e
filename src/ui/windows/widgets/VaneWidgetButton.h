#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"

#include <memory>
#include <string>

namespace Corvane::Engine {
class Button;
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Localization {
class ILocalizationController;
class LocalizedTextFont;
} // namespace Corvane::Localization

namespace Corvane::VaneUI::Widgets {

struct VaneAbstractWidgetControllerData;
struct VaneWidgetButtonData;

// A card's button: a localised label, theme colours or the feature's own,
// and a width that follows the label (MinWidth at least).
class VaneWidgetButton : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneWidgetButton>& d);

    Engine::Handle<Engine::Image> ButtonBackground;
    Engine::Handle<Engine::Button> Button;
    Engine::Handle<Engine::RectTransform> ButtonRect;
    Engine::Handle<Engine::TextComponent> Text;
    Engine::Handle<Localization::LocalizedTextFont> Font;
    std::string ThemeKeyBackground = "WidgetsBaseButton";
    std::string ThemeKeyText = "WidgetsBaseButtonText";
    float MinWidth = 72;
    float Paddings = 10;

    virtual void Initialize(std::shared_ptr<VaneWidgetButtonData> data,
                            std::shared_ptr<VaneAbstractWidgetControllerData> widgetData);
    // Presses reach the feature only while subscribed.
    virtual void Subscribe();
    virtual void Unsubscribe();
    // The label and the width; only on an active button with data.
    virtual void UpdateText();
    virtual void UpdateButtonColors();
    bool IsSubscribed() const { return _isSubscribed; }

protected:
    virtual void InternalSubscribe();
    virtual void InternalUnsubscribe();
    virtual void OnClick();
    void OnDestroy() override { InternalUnsubscribe(); }

private:
    std::shared_ptr<VaneWidgetButtonData> _data;
    std::shared_ptr<VaneAbstractWidgetControllerData> _widgetData;
    std::shared_ptr<Localization::ILocalizationController> _localization;
    bool _isSubscribed = false;
    Base::Subscription _click, _language, _theme;
};

} // namespace Corvane::VaneUI::Widgets
