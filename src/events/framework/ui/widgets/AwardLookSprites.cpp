#include "events/framework/ui/widgets/AwardLookSprites.h"

#include "engine/Sprite.h"
#include "engine/image/TextureLoader.h"

namespace Corvane::Tallyrun::Events::Core {

AwardLookSprites LoadAwardLookSprites(const std::filesystem::path& assets) {
    const auto load = [&](const char* name) -> std::shared_ptr<Engine::Sprite> {
        const auto loaded = Engine::TextureLoader::FromPngFile((assets / "sprites" / name).string());
        return loaded ? Engine::TextureLoader::SpriteOrPlaceholder(loaded, name) : nullptr;
    };
    return {load("awards/trophy_placeholder.png"), load("loader_spinner.png"),
            PrizeIcons{load("coin.png"), load("booster_hint.png"), load("booster_hammer.png"),
                       load("booster_add.png"), load("prize_dice.png"), load("prize_moves.png")}};
}

} // namespace Corvane::Tallyrun::Events::Core
