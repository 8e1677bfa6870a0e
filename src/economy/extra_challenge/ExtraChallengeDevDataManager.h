/*
 * Offers the accessors of a saved settings record while storing nothing: getters return constants
 * and setters drop their arguments. A value that is set can't be read back, so SetMaxBet(50)
 * leaves MaxBet() at 0. The base class receives the data provider, and this class supplies the
 * record's key and an empty hook for default data.
 */
#pragma once

#include "records/save/DataManagerBase.h"
#include "records/serialization/ExtraChallengeDataDev.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::ExtraChallenge {

// The coin bet's developer overrides ("save/extra_challenge_dev.bin"). This
// game ships none: every override answers false or zero, assignments are
// ignored, and the file is never read or written.
class ExtraChallengeDevDataManager final : public DataSave::DataManagerBase<ExtraChallengeDataDev> {
public:
    // Reaches the base class through DataKey, as a string built anew at each call.
    static constexpr const char* Key = "save/extra_challenge_dev.bin";

    // Does not load.
    explicit ExtraChallengeDevDataManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider);

    // Constantly false, so code that asks this first sees no override and has no reason to use the
    // zeros of the getters below.
    bool IsOverriden() const { return false; }
    void SetIsOverriden(bool) {}
    bool Enabled() const { return false; }
    void SetEnabled(bool) {}
    bool IsAsapMode() const { return false; }
    void SetIsAsapMode(bool) {}
    std::int32_t EnableAfterGames() const { return 0; }
    void SetEnableAfterGames(std::int32_t) {}
    std::int32_t EnableAfterDays() const { return 0; }
    void SetEnableAfterDays(std::int32_t) {}
    std::int32_t MinCoins() const { return 0; }
    void SetMinCoins(std::int32_t) {}
    std::int32_t MaxBet() const { return 0; }
    void SetMaxBet(std::int32_t) {}
    float BetMinFactor() const { return 0; }
    void SetBetMinFactor(float) {}
    float BetMaxFactor() const { return 0; }
    void SetBetMaxFactor(float) {}
    float RtpReduceFactor() const { return 0; }
    void SetRtpReduceFactor(float) {}
    std::int32_t DenialsForBlock() const { return 0; }
    void SetDenialsForBlock(std::int32_t) {}
    bool BlockTargetCase1() const { return false; }
    void SetBlockTargetCase1(bool) {}
    bool BlockTargetCase2() const { return false; }
    void SetBlockTargetCase2(bool) {}
    bool BlockTargetCase3() const { return false; }
    void SetBlockTargetCase3(bool) {}
    bool OverrideCompletedStages() const { return false; }
    void SetOverrideCompletedStages(bool) {}
    bool RestartEnabled() const { return false; }
    void SetRestartEnabled(bool) {}
    void SetCompletedStagesValue(std::int32_t, std::int32_t) {}

protected:
    std::string DataKey() const override { return Key; }
    // Nothing to fill in: no getter of this class looks at the record's data.
    void OnDefaultDataCreated() override {}
};

} // namespace Corvane::Tallyrun::ExtraChallenge
