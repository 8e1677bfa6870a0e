/*
 * Judges balance, reward and sequence records without changing them, and answers with a verdict
 * and the tokens of what failed. The meta and reward checks run through all their tests and gather
 * the failures in a Tokens collector, the balance check chains those two, and the sequence check
 * returns at its first failure. The master-config check goes another way: the framework's
 * validator does the work and gets ConfigException to report with.
 */
#include "events/croco_quest/balance/CrocoQuestBalanceChecks.h"

#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/common/EventKitPackageConfigCheck.h"

#include <set>
#include <string_view>
#include <utility>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

// Collects failed tokens in order.
class Tokens {
public:
    void AddWhen(bool failed, std::string_view token) {
        if (failed) {
            Add(token);
        }
    }
    // The comma goes in front of a token only when one is already there, so adding "a" and then
    // "b" gives "a,b". Valid turns false with the first token and is never set back.
    void Add(std::string_view token) {
        if (!_check.Error.empty()) {
            _check.Error += ',';
        }
        _check.Error += token;
        _check.Valid = false;
    }
    // Callable only on an rvalue, because the verdict is moved out and the collector is spent
    // afterwards.
    CrocoQuestCheck Result() && { return std::move(_check); }

private:
    CrocoQuestCheck _check;
};

CrocoQuestCheck Fail(std::string error) {
    return {false, std::move(error)};
}

} // namespace

CrocoQuestCheck CrocoQuestEventBalanceMetaExt::IsValid(const CrocoQuestEventBalanceMeta* meta) {
    if (meta == nullptr) {
        return Fail("meta-is-null");
    }
    const std::uint32_t minimum = Constants::Validation::LevelsCountMin;
    Tokens tokens;
    // With UseSequence the level count is ignored here and in the next test. The tests are
    // independent, so one bad count can add both tokens.
    tokens.AddWhen(meta->LevelsCount == 0 && !meta->UseSequence, "meta-levels-count-is-zero-not-sequence");
    tokens.AddWhen(meta->LevelsCount < minimum && !meta->UseSequence,
                   "meta-levels-count-is-less-than-min-not-sequence");
    tokens.AddWhen(meta->BotsCount == 0, "meta-bots-count-is-zero");
    // Equal bounds pass: from 30 to 30 is accepted, from 40 to 30 is not.
    tokens.AddWhen(meta->BotsEliminationPercentTo < meta->BotsEliminationPercentFrom,
                   "meta-bots-elimination-from-more-than-to");
    // 100 itself is accepted; one token covers both bounds.
    tokens.AddWhen(meta->BotsEliminationPercentFrom > 100 || meta->BotsEliminationPercentTo > 100,
                   "meta-bots-elimination-is-more-than-100");
    return std::move(tokens).Result();
}

CrocoQuestCheck CrocoQuestEventRewardExt::IsValid(
    const Serialization::Array<std::shared_ptr<CrocoQuestEventBalanceReward>>& rewards) {
    Tokens tokens;
    std::set<std::uint8_t> types;
    bool duplicate = false;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const auto& reward = rewards[i];
        if (!reward) {
            continue; // a read never gives a null entry
        }
        tokens.AddWhen(reward->Amount == 0, "reward-" + std::to_string(i) + "-amount-is-zero");
        // The insert stands before the || so that it runs for each reward, even after a duplicate
        // was seen. Types 1, 2, 1 set the flag at the third entry, and the single token follows
        // after the loop.
        duplicate = !types.insert(reward->RewardType).second || duplicate;
    }
    tokens.AddWhen(duplicate, "rewards-have-duplicate-type");
    return std::move(tokens).Result();
}

CrocoQuestCheck CrocoQuestEventBalanceDataExt::IsValid(const CrocoQuestEventBalanceData* balance) {
    if (balance == nullptr) {
        return Fail("balance-is-null");
    }
    // A balance without a meta is passed on as a null pointer and comes back as "meta-is-null".
    if (auto meta = CrocoQuestEventBalanceMetaExt::IsValid(balance->Meta.get()); !meta.Valid) {
        return meta;
    }
    return CrocoQuestEventRewardExt::IsValid(balance->Rewards);
}

CrocoQuestCheck CrocoQuestEventSequenceDataExt::IsValid(const CrocoQuestEventSequenceData* sequence) {
    if (sequence == nullptr) {
        return Fail("sequence-is-null");
    }
    // An absent level array reads back empty, so "sequence-levels-are-null"
    // cannot be told apart from an empty one.
    if (sequence->Levels.empty()) {
        return Fail("sequence-length-is-zero");
    }
    if (sequence->Levels.size() < Constants::Validation::LevelsCountMin) {
        return Fail("sequence-length-is-less-than-min");
    }
    return {};
}

namespace {

// Binds the module's name, version and the source "config", so the validator supplies only the
// subject and the message.
void ConfigException(std::string_view subject, std::string_view message) {
    Core::Analytics::EventsCoreAnalytics::GameHandledException(
        "croco-quest", Constants::Module::Version, "config", Core::Analytics::ExceptionReason::invalid_value,
        subject, message);
}

} // namespace

bool MasterConfigEventExt::ValidateCrocoQuest(const Core::Records::MasterConfigEvent* config) {
    // An empty array is stored like an absent one and reads back empty, so
    // "null" is what a config from the wire has.
    return Core::EventKitPackageConfigCheck::Validate(config, {}, ConfigException);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
