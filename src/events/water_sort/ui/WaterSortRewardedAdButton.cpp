/*
 * Registers a template under the button's name; the template builds the try button in its own
 * colour beneath the parent it is given and hands back the button's game object.
 */
#include "events/water_sort/ui/WaterSortRewardedAdButton.h"

#include "engine/GameObject.h"
#include "engine/TemplateRegistry.h"

namespace Corvane::Tallyrun::Events::WaterSort {

void RegisterWaterSortRewardedAdButton() {
    Engine::TemplateRegistry::Register<WaterSortRewardedAdButton>(
        WaterSortRewardedAdButton::TemplateName, [](Engine::Transform* parent) {
            return Core::EventKit::BuildTryButton<WaterSortRewardedAdButton>(
                       "WaterSortAdButton", parent, Engine::Color::FromBytes(0x1E, 0x9E, 0xC8))
                ->gameObject();
        });
}

} // namespace Corvane::Tallyrun::Events::WaterSort
