#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Tallyrun::Events::Core {

// The game's own icons of the prizes it knows, white on transparent for a
// page to tint; any is null where the asset tree lacks it.
struct PrizeIcons {
    std::shared_ptr<Engine::Sprite> Coins;
    std::shared_ptr<Engine::Sprite> Hints;
    std::shared_ptr<Engine::Sprite> Hammers;
    std::shared_ptr<Engine::Sprite> Adds;
    std::shared_ptr<Engine::Sprite> Dice;
    std::shared_ptr<Engine::Sprite> Moves;
};

// The game's drawings an award picture shows while it loads and when it
// cannot be had (the award kit's drawn award, never a no-connection sign),
// and the prizes' icons; any is null where the asset tree lacks it, and a
// view then keeps a look of its own.
struct AwardLookSprites {
    std::shared_ptr<Engine::Sprite> Unavailable;
    std::shared_ptr<Engine::Sprite> Spinner;
    PrizeIcons Prizes;
};

// The drawings from the game's asset folder `assets`.
AwardLookSprites LoadAwardLookSprites(const std::filesystem::path& assets);

// A drawing of the game's by its path under "sprites/" in `assets` (e.g.
// "menu/check.png"); null where the asset tree lacks it.
std::shared_ptr<Engine::Sprite> LoadGamePicture(const std::filesystem::path& assets,
                                                const std::filesystem::path& path);

// A picture the game draws for the events' pages and cards, white on
// transparent for a view to tint ("sprites/events/NAME.png" under `assets`,
// e.g. "gift"); null where the asset tree lacks it.
std::shared_ptr<Engine::Sprite> LoadEventPicture(const std::filesystem::path& assets,
                                                 const std::string& name);

} // namespace Corvane::Tallyrun::Events::Core
