#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"

#include <cstdint>
#include <optional>

namespace Corvane::Engine {
class GameObject;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// The roll button's dice badge: the number of dice, or, with none left and
// rewarded dice offered, the advert mark in its place.
class SnakesAndLaddersScreenRollButtonCounter final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenRollButtonCounter>& d);

    Engine::Handle<Engine::TextComponent> _text;
    Engine::Handle<Engine::GameObject> _ad;

    void SetAmount(std::uint32_t amount, bool needShowAd);
    std::uint32_t Amount() const { return _amount; }

private:
    std::uint32_t _amount = 0;
    bool _needShowAd = false;
};

// The roll button's width on a parent `parentWidth` wide: `maxWidth`,
// centred, when that leaves more than `minIndent` on each side; none (the
// template's own layout) otherwise.
std::optional<float> RollButtonCentredWidth(float parentWidth, float minIndent = 24, float maxWidth = 327);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
