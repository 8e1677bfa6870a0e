#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>

namespace Corvane::Engine {
class GameObject;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Localization {
class LocalizedTextTextField;
}
namespace Corvane::Tallyrun::UI {
class VaneButton;
}

namespace Corvane::Tallyrun::Economy {

class FieldPreview;

// One card of the store's list: a board preview, the item's title, its price
// (shown while it can be bought), a highlight while selected and a check
// mark while applied.
class StorePreviewItemView final : public Engine::Behaviour {
public:
    enum State : std::uint32_t { None = 0, AvailableForPurchase = 1, Selected = 2, Applied = 4 };

    static void DescribeCopy(Engine::CopyDescription<StorePreviewItemView>& d);

    Engine::Handle<UI::VaneButton> Button;
    Engine::Handle<FieldPreview> Preview;
    Engine::Handle<Engine::GameObject> SelectedBackground;
    Engine::Handle<Engine::GameObject> CheckMark;
    Engine::Handle<Localization::LocalizedTextTextField> Title;
    Engine::Handle<Engine::GameObject> PriceObject;
    Engine::Handle<Engine::TextComponent> PriceText;
    Engine::Handle<Engine::RectTransform> CoinImage;
    Engine::Color AffordableColor;
    Engine::Color UnaffordableColor;

    // Read back from which parts are shown.
    std::uint32_t GetState() const;
    // Shows the parts of `state`; a price of 1 or more is kept, written as
    // a plain integer and coloured by `hasEnoughCoins`.
    void SetState(std::uint32_t state, std::int32_t price, bool hasEnoughCoins);
    void SetAffordable(bool affordable);
    std::int32_t Price() const { return _price; }
    bool Interactable() const;
    void SetInteractable(bool value);
    // Replaces the card's click listeners.
    void SetClick(std::function<void()> onClick);

protected:
    void OnDestroy() override;

private:
    std::int32_t _price = 0;
};

} // namespace Corvane::Tallyrun::Economy
