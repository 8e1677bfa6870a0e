/*
 * Chooses the parameters for the next board, either from a seed or at random. PrepareNextSeed
 * fills _nextSeedInfo from a forced seed or the registered sources, and GetParameters calls it,
 * then takes the seed out and uses it for one board. If none was found, the module count comes
 * from the field flag and game type, and the pair count from the balance and stage.
 */
#include "session/seeds/GeneratorWrapper.h"

#include "core/api/NoGameErrors.h"
#include "core/data/RequiredArgument.h"
#include "session/api/GameRandom.h"

#include <algorithm>

namespace Corvane::Tallyrun::Generators {

namespace {

using Gameplay::GameType;

constexpr std::int32_t Pairs = 3;
constexpr std::int32_t MaxAttempts = 200;

bool HoldsValidSeed(const SeedInfo& info) {
    return info.Seed && GeneratorParameters::IsSeedValid(*info.Seed);
}

int ErrorMode(GameType type) {
    if (type == GameType::Daily) {
        return 2;
    }
    return Gameplay::GameTypeExtensions::IsEvent(type) ? 3 : 1;
}

} // namespace

GeneratorWrapper::GeneratorWrapper(
    std::shared_ptr<const Economy::IExtendedParamsProvider> extendedParamsProvider,
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors)
    : _extendedParamsProvider(
          DataManagement::RequiredArgument(std::move(extendedParamsProvider), "extendedParamsProvider")),
      _errors(Platform::NoGameErrors::Or(std::move(errors))) {}

void GeneratorWrapper::RegisterSeedSource(int priority, std::shared_ptr<ISeedSource> source) {
    if (source) {
        // try_emplace keeps the source already registered under a priority, so a later one with
        // the same number is ignored.
        _seedSources.try_emplace(priority, std::move(source));
    }
}

bool GeneratorWrapper::UseSeededGenerator(GameType type) {
    // A pending seed outranks the remote switches, so its board is seeded even where seeding is
    // off for the type.
    if (!_nextSeedInfo.IsEmpty()) {
        return true;
    }
    // Events are recognized by a predicate over types, so they are settled before the switch.
    if (Gameplay::GameTypeExtensions::IsEvent(type)) {
        return _extendedParamsProvider->GetIsNewSeedGenEnabledForLo();
    }
    switch (type) {
    case GameType::Daily:
        return _extendedParamsProvider->GetIsNewSeedGenEnabledForDc();
    case GameType::Default:
        return _extendedParamsProvider->GetIsSeededGeneratorEnabled();
    default:
        return false;
    }
}

// An empty forced seed does not erase one that is already pending; a valid pending seed then ends
// the walk before any source is asked.
void GeneratorWrapper::PrepareNextSeed(GameType type, int stage, const SeedInfo& seedInfoForced) {
    if (!seedInfoForced.IsEmpty()) {
        _nextSeedInfo = seedInfoForced;
    }
    // A forced text, valid or not, makes the walk ask for the seeded generator.
    const bool isSeedGenUsed = UseSeededGenerator(type);
    // The flag is computed once before the loop, because each pass overwrites _nextSeedInfo, which
    // UseSeededGenerator reads.
    for (const auto& [priority, source] : _seedSources) {
        if (HoldsValidSeed(_nextSeedInfo)) {
            return;
        }
        // Replaces an invalid seed even with an empty one. The last source's answer is not tested
        // here: if the first gives nothing and the last gives a bad text, that text stays and
        // GetParameters reports it.
        _nextSeedInfo = source->GetSeed(type, stage, isSeedGenUsed);
    }
}

std::pair<GeneratorParameters, SeedInfo>
GeneratorWrapper::GetParameters(GameType type, const GameSettings& gameSettings, int stage, int width,
                                const std::optional<Gameplay::BitArray>& mask,
                                const SeedInfo& seedInfoForced) {
    const bool newField = _extendedParamsProvider->GetIsNewFieldEnabled();
    PrepareNextSeed(type, stage, seedInfoForced);
    if (!_nextSeedInfo.IsEmpty()) {
        SeedInfo info = std::move(_nextSeedInfo);
        // The explicit reset makes the seed serve one board only, since a move alone need not
        // leave the record empty.
        _nextSeedInfo = {};
        if (!GeneratorParameters::IsSeedValid(*info.Seed)) {
            // The board is still built from it (seed 0), as a stored stage
            // would rebuild it; the report keeps a bad remote seed from
            // going unnoticed.
            _errors->SendGameDataError(
                "content_file", ErrorMode(type), Platform::ExceptionReason::invalid_value,
                info.Source ? std::optional<std::string_view>(*info.Source) : std::nullopt,
                "Invalid seed: " + *info.Seed);
        }
        // A seeded board takes its pairs and attempts from the constants, not from gameSettings,
        // so a balance change does not alter these inputs for a stored seed.
        auto parameters = GeneratorParameters::FromSeed(*info.Seed, width, Pairs, MaxAttempts, mask);
        return {std::move(parameters), std::move(info)};
    }
    std::int32_t count = GeneratorParameters::CountDefaultModules;
    // The new-field flag wins over the game type, so a default game gets the core count only while
    // the flag is off.
    if (newField) {
        count = GeneratorParameters::CountDefaultNew;
    } else if (type == GameType::Default) {
        count = GeneratorParameters::CountDefaultCore;
    }
    // No seed of its own: the board need not repeat.
    return {GeneratorParameters(count, width, CalculatePairsCount(gameSettings, stage),
                                Gameplay::GameRandom().Next(-2147483647, 2147483647), MaxAttempts, mask),
            SeedInfo{}};
}

// Fewer pairs at later stages, down to a floor. With a maximum of 10, a decrease of 2 and a
// minimum of 3, stage 2 gives 6, and stage 5 gives 0, which is raised to 3.
int GeneratorWrapper::CalculatePairsCount(const GameSettings& gameSettings, int stage) {
    const int value = gameSettings.StartPairsMax() - stage * gameSettings.StartPairsDecrease();
    const int count = std::max(gameSettings.StartPairsMinAbsolute(), value);
    // Guards against a minimum of zero or less in the balance: the result is never below 1.
    return count < 2 ? 1 : count;
}

} // namespace Corvane::Tallyrun::Generators
