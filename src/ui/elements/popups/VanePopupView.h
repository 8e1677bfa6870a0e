#pragma once

#include "base/Subscription.h"
#include "engine/Object.h"
#include "ui/windows/AbstractWindowView.h"

namespace Corvane::Engine {
class Canvas;
class ContentSizeFitter;
class GameObject;
class HorizontalLayoutGroup;
class LayoutElement;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::UiElements {

class VaneAnimatedButton;

// The message popup's view, and the base of the game's message-like popup
// views: a title, a text and one or two buttons on a card whose width
// follows its content where the parent leaves room.
class VanePopupView : public VaneUI::AbstractWindowView {
public:
    static void DescribeCopy(Engine::CopyDescription<VanePopupView>& d);

    Engine::Handle<VaneAnimatedButton> _button1;
    Engine::Handle<VaneAnimatedButton> _button2;
    Engine::Handle<Engine::Canvas> _rootCanvas;
    Engine::Handle<Engine::TextComponent> Title;
    Engine::Handle<Engine::TextComponent> Text;
    Engine::Handle<Engine::GameObject> Button2Container;
    Engine::Handle<Engine::RectTransform> ParentRect;
    Engine::Handle<Engine::ContentSizeFitter> ContentSizeFitter;
    Engine::Handle<Engine::LayoutElement> ContentLayoutElement;
    Engine::Handle<Engine::HorizontalLayoutGroup> ContentLayoutGroup;
    Engine::Handle<Engine::RectTransform> ContentRect;

    Engine::TextComponent* Button1Text() const;
    Engine::TextComponent* Button2Text() const;
    Engine::Canvas* RootCanvas() const { return _rootCanvas.Get(); }

    // Listeners of the buttons, until the view unsubscribes.
    void SetButton1Listener(std::function<void()> onClick);
    void SetButton2Listener(std::function<void()> onClick);

protected:
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;

private:
    Base::Subscription _button1Click;
    Base::Subscription _button2Click;
};

} // namespace Corvane::UiElements
