#pragma once

#include "base/Subscription.h"
#include "engine/Color.h"
#include "platform/ui/rewarded/RewardedButtons.h"

#include <functional>

namespace Corvane::Engine {
class Transform;
}

// A button the rewarded popup can take in place of its advert button (an
// item's custom button naming the module's template): a press never shows
// an advert but counts a used try, so the item's free-after count decides
// when the popup grants the reward. It shows no spinner or stub. Unlocking
// makes it usable again; a module whose popup takes one press overrides it.
namespace Corvane::Tallyrun::Events::Core {

class EventKitTryButton : public Platform::RewardedAdButtonBase {
public:
    // Keeps only `onTryUsed`: a press is a used try, not an advert request.
    void Subscribe(std::function<void()> onClick, std::function<void()> onTryUsed) override;
    void Unsubscribe() override;
    void Abort() override {}
    void AutomaticClick() override;
    void LockAndSetStub() override {}
    void Lock() override;
    void UnlockAndSetActual() override;
    void ConfigureButton() override {}

    Engine::Handle<Engine::Button> _button;

private:
    void OnClick();

    std::function<void()> _onClickCallback;
    Base::Subscription _click;
};

namespace EventKit {

// A stretched object named `name` under `parent`, ready for the button's
// component.
Engine::GameObject* TryButtonRoot(const char* name, Engine::Transform* parent);
// Paints the root with `fill` and gives `button` its clickable part.
void DressTryButton(Engine::GameObject* root, EventKitTryButton& button, Engine::Color fill);

// The template of button `T` (an EventKitTryButton): a flat `fill` panel
// named `name` that takes the whole slot.
template <class T> T* BuildTryButton(const char* name, Engine::Transform* parent, Engine::Color fill) {
    Engine::GameObject* root = TryButtonRoot(name, parent);
    T* button = root->AddComponent<T>();
    DressTryButton(root, *button, fill);
    return button;
}

} // namespace EventKit

} // namespace Corvane::Tallyrun::Events::Core
