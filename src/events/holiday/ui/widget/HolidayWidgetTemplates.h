#pragma once

#include <filesystem>
#include <memory>

namespace Corvane::Engine {
class Sprite;
}

// The holiday card's views, used when the Resources data names none that
// is registered: the standard card that tells its body where its button is,
// and the body with its bar, counter, gift and completed mark.
namespace Corvane::Tallyrun::Events::Preparation::HolidayWidgetTemplates {

inline constexpr const char* Card = "EventPreparation/WidgetCard";
inline constexpr const char* Content = "EventPreparation/WidgetContent";

// The game's drawings the card shows: the countdown's stopwatch, the gift,
// the completed check and the round badge its button gets; a view keeps its
// flat look for one that is null.
struct Pictures {
    std::shared_ptr<Engine::Sprite> Clock;
    std::shared_ptr<Engine::Sprite> Gift;
    std::shared_ptr<Engine::Sprite> Check;
    std::shared_ptr<Engine::Sprite> Badge;
};

// The card's pictures as the game draws them, from "sprites/" under
// `assets`; each one the asset tree lacks is null.
Pictures ShippedPictures(const std::filesystem::path& assets);

// Registers both (again replaces them).
void Register(const Pictures& pictures = {});

} // namespace Corvane::Tallyrun::Events::Preparation::HolidayWidgetTemplates
