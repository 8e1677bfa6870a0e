#pragma once

#include <memory>

namespace Corvane::Engine {
class Sprite;
}
namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The rate-us windows' view templates.
namespace Corvane::Platform::RateUsTemplates {

struct Sprites {
    std::shared_ptr<Engine::Sprite> Panel; // the cards and buttons, sliced; may be null
    std::shared_ptr<Engine::Sprite> Star;  // may be null
};

void Register(Sprites sprites);
// Adds both windows to the phone and tablet registries.
void AddTo(VaneUI::UiSceneSettings& settings);

} // namespace Corvane::Platform::RateUsTemplates
