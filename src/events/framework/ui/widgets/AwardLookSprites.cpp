/*
 * Loads the game's drawings from the "sprites" folder of the asset tree; the event pictures and
 * the award set all go through LoadGamePicture.
 */
#include "events/framework/ui/widgets/AwardLookSprites.h"

#include "engine/Sprite.h"
#include "engine/image/TextureLoader.h"

namespace Corvane::Tallyrun::Events::Core {

// `path` must be relative, since joining an absolute one would drop the asset folder. A failed
// load answers null before SpriteOrPlaceholder is asked, so callers can tell that a drawing is
// lacking.
std::shared_ptr<Engine::Sprite> LoadGamePicture(const std::filesystem::path& assets,
                                                const std::filesystem::path& path) {
    const auto loaded = Engine::TextureLoader::FromPngFile((assets / "sprites" / path).string());
    return loaded ? Engine::TextureLoader::SpriteOrPlaceholder(loaded, path.generic_string()) : nullptr;
}

std::shared_ptr<Engine::Sprite> LoadEventPicture(const std::filesystem::path& assets,
                                                 const std::string& name) {
    return LoadGamePicture(assets, "events/" + name + ".png");
}

AwardLookSprites LoadAwardLookSprites(const std::filesystem::path& assets) {
    const auto load = [&](const char* name) { return LoadGamePicture(assets, name); };
    // Filled by position in the structs' field order; the icons share one type, so a swapped pair
    // would still compile.
    return {load("awards/trophy_placeholder.png"), load("loader_spinner.png"),
            PrizeIcons{load("coin.png"), load("booster_hint.png"), load("booster_hammer.png"),
                       load("booster_add.png"), load("prize_dice.png"), load("prize_moves.png")}};
}

} // namespace Corvane::Tallyrun::Events::Core
