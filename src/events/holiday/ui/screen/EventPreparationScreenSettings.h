#pragma once

#include "events/holiday/module/EventPreparationFieldSettings.h"
#include "events/holiday/module/EventPreparationSpritesSettings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Sprite;
}
namespace Corvane::Tallyrun::Events::Core {
class CommonFinishPopupContent;
class CommonTutorialSliderPage;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Preparation {

class EventPreparationController;
class SubControllerUi;

// What one opening of the holiday's screen shows; made by the holiday UI
// and read-only afterwards. The screen reaches the module through
// `Controller` and `Ui`, which outlive every screen they open, and finds
// its event by id each time (the event may leave while it shows).
struct EventPreparationScreenSettings {
    EventPreparationController* Controller = nullptr;
    SubControllerUi* Ui = nullptr;
    std::uint32_t EventId = 0;
    EventPreparationFieldSettings FieldSettings;
    // Pictures of the field, out of the Resources package; null: none.
    std::shared_ptr<Engine::Sprite> Background;
    std::shared_ptr<Engine::Sprite> TabletLeft, TabletRight; // a phone: null
    bool HasTabletSettings = false;
    std::vector<EventPreparationSpritesSettings> ItemsSpritesSettings;
    // The items' pictures by id (null: none), from the sprite groups.
    std::function<std::shared_ptr<Engine::Sprite>(std::uint32_t id)> ItemSprite;
    const Core::CommonFinishPopupContent* FinishWinContent = nullptr;
    std::vector<const Core::CommonTutorialSliderPage*> TutorialPages;
    std::string Placement;
    bool IsOverrideSortingOrder = false;
    std::int32_t SortingOrder = 0;
    bool IsOverrideParticlesSortingLayer = false;
    std::int32_t ParticlesSortingLayer = 0;
    bool ReturnToWinScreen = false;
    bool ScorePointsStepsPanel = false;
    // Runs once when the screen unloads; may be empty.
    std::function<void()> OnUnload;
};

} // namespace Corvane::Tallyrun::Events::Preparation
