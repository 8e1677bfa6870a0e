#pragma once

#include "board/generators/GeneratorParameters.h"
#include "board/generators/SeedInfo.h"
#include "board/model/BitArray.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "economy/api/IExtendedParamsProvider.h"
#include "records/balance/GameSettings.h"
#include "session/controller/IGeneratorWrapper.h"
#include "session/seeds/api/ISeedSource.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace Corvane::Tallyrun::Generators {

// The seed walk behind every new field: the registered sources are asked in
// ascending priority until one gives a valid seed text. A text that is not
// valid does not stop the walk, but when the last source gives one the
// field is still built from it (seed 0, 35 cells) and reported. Main thread.
class GeneratorWrapper final : public IGeneratorWrapper {
public:
    // A null provider throws ArgumentNullException("extendedParamsProvider");
    // without `errors`, invalid seeds go unreported.
    explicit GeneratorWrapper(std::shared_ptr<const Economy::IExtendedParamsProvider> extendedParamsProvider,
                              std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors = {});

    // A second source at a priority already taken is ignored. The wrapper
    // keeps the source alive.
    void RegisterSeedSource(int priority, std::shared_ptr<ISeedSource> source);

    // True while a seed text (valid or not) waits for the next field; else
    // by type: the event games "seed_gen_lo", Daily "seed_gen_dc", Default
    // "seed_gen", every other type false.
    bool UseSeededGenerator(Gameplay::GameType type) override;
    // `stage`: fields cleared so far in the game; `mask`: the field's start
    // pattern or none; `seedInfoForced`: a seed the caller wants used, or the
    // empty SeedInfo. The SeedInfo returned is what the stage record keeps.
    std::pair<GeneratorParameters, SeedInfo>
    GetParameters(Gameplay::GameType type, const GameSettings& gameSettings, int stage, int width,
                  const std::optional<Gameplay::BitArray>& mask, const SeedInfo& seedInfoForced) override;

    // StartPairsMax - stage * StartPairsDecrease, at least
    // StartPairsMinAbsolute, and 1 when that is below 2.
    static int CalculatePairsCount(const GameSettings& gameSettings, int stage);

private:
    void PrepareNextSeed(Gameplay::GameType type, int stage, const SeedInfo& seedInfoForced);

    std::shared_ptr<const Economy::IExtendedParamsProvider> _extendedParamsProvider;
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> _errors;
    std::map<int, std::shared_ptr<ISeedSource>> _seedSources;
    SeedInfo _nextSeedInfo;
};

} // namespace Corvane::Tallyrun::Generators
