#pragma once

#include <filesystem>
#include <memory>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Tallyrun::Events::Core {

// The game's drawings an award picture shows while it loads and when it
// cannot be had; either null where the asset tree lacks it, and a view
// then keeps a look of its own.
struct AwardLookSprites {
    std::shared_ptr<Engine::Sprite> NoWifi;
    std::shared_ptr<Engine::Sprite> Spinner;
};

// The two drawings from the game's asset folder `assets`.
AwardLookSprites LoadAwardLookSprites(const std::filesystem::path& assets);

} // namespace Corvane::Tallyrun::Events::Core
