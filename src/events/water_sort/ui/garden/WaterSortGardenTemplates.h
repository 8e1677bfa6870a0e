#pragma once

#include "engine/Color.h"

#include <memory>

namespace Corvane::Engine {
class GameObject;
class Sprite;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::WaterSort {

class WaterSortEventScreenFade;
class WaterSortFlowerSkeletalBehaviour;
class WaterSortRulerBehaviour;
class WaterSortWateringCanSkeletalBehaviour;

// The game's drawings of the module's flower in the parts its stages grow:
// the stem, the pair of leaves across it and the bloom on top; any may be
// null, and that part is then a plain block.
struct WaterSortFlowerPictures {
    std::shared_ptr<Engine::Sprite> Stem;
    std::shared_ptr<Engine::Sprite> Leaves;
    std::shared_ptr<Engine::Sprite> Bloom;
};

// The game's drawings of the garden's watering can, flower pot and flower,
// in their own colours; any may be null, and that part is then a plain block.
struct WaterSortGardenPictures {
    std::shared_ptr<Engine::Sprite> Can;
    std::shared_ptr<Engine::Sprite> Pot;
    WaterSortFlowerPictures Flower;
};

// The garden's views as the screen's template makes them: the flower in
// its pot, the ruler of stages beside it, the watering can with its gauge
// and the screen's overlay.
struct WaterSortGardenViews {
    WaterSortFlowerSkeletalBehaviour* Flower = nullptr;
    WaterSortRulerBehaviour* Ruler = nullptr;
    WaterSortWateringCanSkeletalBehaviour* Can = nullptr;
    WaterSortEventScreenFade* Fade = nullptr;
};

namespace WaterSortGardenTemplates {

// The registered name of the module's own flower, whose animator holds
// "flow00idle" to "flow05idle" and the grows between them.
inline constexpr const char* FlowerTemplateName = "events_watersort.flower";
// The most stages the module's flower draws.
inline constexpr int FlowerStages = 5;
// The water the can pours and the ruler's line shows.
inline constexpr Engine::Color Water = Engine::Color::FromBytes(0x2E, 0x86, 0xED);

// The garden as a strip `height` tall at the top of `parent`, the ruler with
// `stages` marks, the can and pot as `pictures` draw them; the overlay
// covers `screen`.
WaterSortGardenViews Build(Engine::Transform* parent, Engine::Transform* screen, float top, float height,
                           int stages, const WaterSortGardenPictures& pictures = {});
// Registers the module's flower, drawn with `pictures`.
void RegisterFlower(const WaterSortFlowerPictures& pictures = {});
// The pot (`pot` drawn, or a block of soil) and the flower's place, and the
// ruler (`stages` marks), on `garden`.
WaterSortFlowerSkeletalBehaviour* BuildPot(Engine::GameObject* garden,
                                           const std::shared_ptr<Engine::Sprite>& pot = nullptr);
WaterSortRulerBehaviour* BuildRuler(Engine::GameObject* garden, int stages);

} // namespace WaterSortGardenTemplates

} // namespace Corvane::Tallyrun::Events::WaterSort
