#pragma once

#include "base/Subscription.h"
#include "engine/Object.h"
#include "ui/windows/AbstractWindowView.h"

#include <functional>
#include <memory>

namespace Corvane::Engine {
class Canvas;
class Image;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::UI {
class VaneButton;
}
namespace Corvane::Localization {
class LocalizationControllerBase;
class TextFontsControllerBase;
} // namespace Corvane::Localization

namespace Corvane::Platform {

// The simple rate-us window: a title, a description, yes and no.
class RateUsWindowView : public VaneUI::AbstractWindowView {
public:
    static constexpr const char* TemplateName = "rateus.rate_us";

    struct Parts {
        Engine::Canvas* Canvas = nullptr;
        Tallyrun::UI::VaneButton* Yes = nullptr;
        Tallyrun::UI::VaneButton* No = nullptr;
        Engine::TextComponent* Title = nullptr;
        Engine::TextComponent* Description = nullptr;
        Engine::TextComponent* YesText = nullptr;
        Engine::TextComponent* NoText = nullptr;
        Engine::Image* Blackout = nullptr;
        Engine::Image* Background = nullptr;
        Engine::Image* YesImage = nullptr;
        Engine::Image* YesShadow = nullptr;
        Engine::Image* NoImage = nullptr;
    };

    static void DescribeCopy(Engine::CopyDescription<RateUsWindowView>& d);

    // Authored in templates.
    void Setup(const Parts& parts);
    Tallyrun::UI::VaneButton* YesButton() const { return _yes.Get(); }
    Tallyrun::UI::VaneButton* NoButton() const { return _no.Get(); }
    Engine::Canvas* Canvas() const { return _canvas.Get(); }

    void SubscribeButtons(std::function<void()> onYes, std::function<void()> onNo);
    // The four texts' controllers (null: the program's); before they start.
    void SetLocalization(const std::shared_ptr<Localization::LocalizationControllerBase>& localization,
                         const std::shared_ptr<Localization::TextFontsControllerBase>& fonts);
    // The canvas draws in `order`; 0 gives it back its own order.
    void SetSortingOrder(int order);

protected:
    // Both buttons' listeners go.
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;

private:
    // The theme's "RateUs" colours over the template's; the no button keeps
    // its other state colours and takes "image_button_no_pressed" (clear
    // black without one) when pressed.
    void ApplyTheme();

    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Tallyrun::UI::VaneButton> _yes;
    Engine::Handle<Tallyrun::UI::VaneButton> _no;
    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::TextComponent> _description;
    Engine::Handle<Engine::TextComponent> _yesText;
    Engine::Handle<Engine::TextComponent> _noText;
    Engine::Handle<Engine::Image> _blackout;
    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Image> _yesImage;
    Engine::Handle<Engine::Image> _yesShadow;
    Engine::Handle<Engine::Image> _noImage;
    Base::Subscription _themeChanged;
    // The template's own drawing order.
    bool _ownOverrideSorting = false;
    int _ownSortingOrder = 0;
};

} // namespace Corvane::Platform
