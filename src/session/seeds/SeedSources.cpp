/*
 * Answers seed requests from the first-session field and from the stages databases. Both sources
 * return an empty SeedInfo when they have nothing to offer, which lets the caller go on to its
 * next source.
 */
#include "session/seeds/SeedSources.h"

#include "board/generators/GeneratorParameters.h"
#include "core/data/RequiredArgument.h"
#include "core/extensions/CoreListExt.h"
#include "session/api/GameRandom.h"

namespace Corvane::Tallyrun::Generators {

SeedInfo SeedInfoFromStageSeeds(const std::optional<StageSeeds>& stages, Base::Random& random) {
    if (!stages) {
        return {};
    }
    // With an empty list the pick falls back to the empty optional, while the database name and
    // stage are still filled in.
    return SeedInfo{Extensions::CoreListExt::Random(stages->Seeds, random, std::optional<std::string>()),
                    stages->Source, static_cast<std::uint16_t>(stages->DbStage)};
}

FirstSessionSeedSource::FirstSessionSeedSource(std::shared_ptr<FirstSessionProvider> provider)
    : _provider(DataManagement::RequiredArgument(std::move(provider), "provider")) {}

SeedInfo FirstSessionSeedSource::GetSeed(Gameplay::GameType type, int, bool) {
    const auto text = _provider->GetFirstSessionField(type);
    // The text is checked before MarkApplied, so an invalid one does not use up the player's
    // single first-session field.
    if (!text || !GeneratorParameters::IsSeedValid(*text)) {
        return {};
    }
    _provider->MarkApplied();
    return SeedInfo{*text, std::string(Name), 1};
}

SeedDbSource::SeedDbSource(std::shared_ptr<GameStagesDbManager> stagesDbManager,
                           std::shared_ptr<Base::Random> random)
    : _stagesDbManager(DataManagement::RequiredArgument(std::move(stagesDbManager), "stagesDbManager")),
      _random(std::move(random)) {}

SeedInfo SeedDbSource::GetSeed(Gameplay::GameType, int stageIdx, bool isSeedGenUsed) {
    if (!isSeedGenUsed) {
        return {};
    }
    // stageIdx counts from zero and the databases from one: the first field, index 0, asks for
    // stage 1.
    return SeedInfoFromStageSeeds(_stagesDbManager->GetSeedsForStage(stageIdx + 1),
                                  _random ? *_random : Gameplay::GameRandom());
}

} // namespace Corvane::Tallyrun::Generators
