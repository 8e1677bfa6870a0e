/*
 * Switches the roll button's badge between dice count and advert mark, and works out the button's
 * centred width.
 */
#include "events/snakes_and_ladders/ui/roll/SnakesAndLaddersScreenRollButtonCounter.h"

#include "engine/GameObject.h"
#include "engine/text/TextComponent.h"

#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersScreenRollButtonCounter::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersScreenRollButtonCounter>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SnakesAndLaddersScreenRollButtonCounter::_text)
        .Reference(&SnakesAndLaddersScreenRollButtonCounter::_ad);
}

void SnakesAndLaddersScreenRollButtonCounter::SetAmount(std::uint32_t amount, bool needShowAd) {
    _amount = amount;
    _needShowAd = needShowAd;
    // The mark needs both conditions: 0 dice with no advert on offer still shows "0". Text and
    // mark are set from this one flag, so they never show together.
    const bool showAd = needShowAd && amount == 0;
    if (Engine::TextComponent* text = _text.Get()) {
        text->SetText(std::to_string(amount));
        text->gameObject()->SetActive(!showAd);
    }
    if (Engine::GameObject* ad = _ad.Get()) {
        ad->SetActive(showAd);
    }
}

std::optional<float> RollButtonCentredWidth(float parentWidth, float minIndent, float maxWidth) {
    // With the defaults a parent of 400 leaves 352, so 327 is used; at 375 exactly 327 is left and
    // the result is none.
    if (maxWidth < parentWidth - 2 * minIndent) {
        return maxWidth;
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
