/*
 * Picks the generator of a game's start board by game type and supplies the legacy one with a
 * random source.
 */
#include "session/controller/CreateGenerator.h"

#include "board/generators/Generator.h"
#include "board/generators/legacy/LegacyGeneratorAdapter.h"
#include "session/api/GameRandom.h"
#include "session/state/GameLog.h"

namespace Corvane::Tallyrun::Gameplay {

std::shared_ptr<Generators::IGenerator> CreateGenerator(Generators::IGeneratorWrapper& wrapper, GameType type,
                                                        std::shared_ptr<Base::Random> legacyRandom) {
    if (wrapper.UseSeededGenerator(type)) {
        GameLog::Log("CreateGenerator: seeded");
        return std::make_shared<Generators::Generator>();
    }
    GameLog::Log("CreateGenerator: legacy");
    // The pointer made here aliases an empty owner: it points at the shared source but never
    // deletes it, so that source must outlive the generator.
    if (!legacyRandom) {
        // The game's shared source, which the runtime keeps.
        legacyRandom = std::shared_ptr<Base::Random>(std::shared_ptr<void>(), &GameRandom());
    }
    return std::make_shared<Generators::Legacy::LegacyGeneratorAdapter>(std::move(legacyRandom));
}

} // namespace Corvane::Tallyrun::Gameplay
