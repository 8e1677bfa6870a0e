#pragma once

#include "base/Random.h"
#include "board/generators/SeedInfo.h"
#include "records/stages/GameStagesDbManager.h"
#include "session/seeds/FirstSessionProvider.h"
#include "session/seeds/api/ISeedSource.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Generators {

// The first-session field when it is a valid seed text: taken once, on the
// first field asked for, which marks the field applied.
class FirstSessionSeedSource final : public ISeedSource {
public:
    static constexpr const char* Name = "First session";

    explicit FirstSessionSeedSource(std::shared_ptr<FirstSessionProvider> provider);

    SeedInfo GetSeed(Gameplay::GameType type, int stageIdx, bool isSeedGenUsed) override;

private:
    std::shared_ptr<FirstSessionProvider> _provider;
};

// The stages databases' seeds for the stage, while the seeded generator is
// used. `random` picks among a stage's seeds; null uses the thread's source.
class SeedDbSource final : public ISeedSource {
public:
    explicit SeedDbSource(std::shared_ptr<GameStagesDbManager> stagesDbManager,
                          std::shared_ptr<Base::Random> random = nullptr);

    SeedInfo GetSeed(Gameplay::GameType type, int stageIdx, bool isSeedGenUsed) override;

private:
    std::shared_ptr<GameStagesDbManager> _stagesDbManager;
    std::shared_ptr<Base::Random> _random;
};

// The seed of one stage of `stages` as a seed source answers it: one seed
// picked with `random` (one draw; none from an empty list), the database's
// name and the database stage; empty without a list.
SeedInfo SeedInfoFromStageSeeds(const std::optional<StageSeeds>& stages, Base::Random& random);

} // namespace Corvane::Tallyrun::Generators
