/*
 * Turns the remote configuration into typed answers for the rest of the game. Almost every getter
 * is one step: it names a Param and hands it to ReadBool, ReadInt or ReadText, so a getter and its
 * Param must match in kind. Switches, delays, counts and prices are mostly read apart from each
 * other, and joining them is left to users such as StoreRepository. Callers may hold the object
 * through any of its three interfaces or as the class itself. The one thing that changes after
 * construction is the reporting flag, which ExtendedParamsValidator turns on before its reads and
 * off after them.
 */
#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "economy/api/IExtendedParamsProvider.h"
#include "economy/api/IRemoteBoolParams.h"
#include "economy/api/ISeedsParamsProvider.h"
#include "economy/api/InteractionParams.h"
#include "economy/params/ExtendedParamsConstants.h"
#include "session/api/platform/IConfigController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Economy {

// The game's typed remote parameters. Every getter reads the configuration
// again (nothing is kept here, so an update is seen by the next call) and
// gives its built-in default when the key is absent, does not convert or
// fails its check (ExtendedParamsConstants::Table holds key, check and
// default of each). Failed checks are reported only while
// ShouldSendErrorsToAnalytics is set, which the validation pass does. Main
// thread only.
class ExtendedParamsProvider final : public IExtendedParamsProvider,
                                     public ISeedsParamsProvider,
                                     public IRemoteBoolParams {
public:
    // `configController` and `configControllerCached` are required (the
    // cached one serves the CachedInt keys); without `errorsSender`, bad
    // values go unreported.
    ExtendedParamsProvider(std::shared_ptr<Platform::IConfigController> configController,
                           std::shared_ptr<Platform::IConfigController> configControllerCached,
                           std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errorsSender);

    bool ShouldSendErrorsToAnalytics() const { return _shouldSendErrorsToAnalytics; }
    // A plain flag with no count of nested users: the last call wins. Whoever turns it on has to
    // turn it off again, or ordinary reads go on reporting.
    void SetShouldSendErrorsToAnalytics(bool value) { _shouldSendErrorsToAnalytics = value; }

    // The "game_config" report of a bad value: `message` followed by `value`.
    void SendGameDataError(std::string_view paramName, std::int32_t value, std::string_view message) const;

    // The generic reads behind the getters, by the parameter's check family.
    // A read that does not fit the parameter's family (ReadBool of a text)
    // throws InvalidOperationException.
    bool ReadBool(Param param) const;
    // A bool by key, for keys read by name: 0 or 1, else `defaultValue`
    // (reported like the table's bools).
    bool GetBoolValue(std::string_view key, bool defaultValue) const override;
    // The result is a 32-bit whole number, so a parameter with a fraction cannot come through
    // here; the bet factors further down have getters of their own for that reason.
    std::int32_t ReadInt(Param param) const;
    // The optional passes "no text" on to the caller as nullopt. Test it before use, or replace it
    // as GetChooseBonusBalance does.
    std::optional<std::string> ReadText(Param param) const;

    // Interstitials and the slow-player segment.
    bool GetIsInteractionClearOn() const { return ReadBool(Param::IsInteractionClearOn); }
    // Read without a look at the matching switch: a delay above 0 does not mean that the
    // interstitial is on. Ask GetIsInteractionClearOn as well; the add, row and match pairs below
    // work the same way.
    std::int32_t GetDelayInteractionClear() const { return ReadInt(Param::DelayInteractionClear); }
    bool GetIsInteractionAddOn() const { return ReadBool(Param::IsInteractionAddOn); }
    std::int32_t GetDelayInteractionAdd() const { return ReadInt(Param::DelayInteractionAdd); }
    bool GetIsInteractionRowOn() const { return ReadBool(Param::IsInteractionRowOn); }
    std::int32_t GetDelayInteractionRow() const { return ReadInt(Param::DelayInteractionRow); }
    // The match pair follows the same pattern as the three above, only its two getters are named
    // without "Get".
    bool IsInteractionMatchEnabled() const { return ReadBool(Param::IsInteractionMatchOn); }
    std::int32_t DelayInteractionOnMatch() const { return ReadInt(Param::DelayInteractionMatch); }
    // The all-zero record when absent, malformed or invalid; never reported.
    InteractionParams GetInteractionParamsSlow() const;
    // Switch, count and threshold are three separate reads. The two numbers are returned even
    // while the switch is off, so the caller has to test the switch first.
    bool SegmentationOnMatchEnabled() const { return ReadBool(Param::SegmentationMatchEnabled); }
    std::int32_t CountClearsForSegmentation() const { return ReadInt(Param::CountClearsSegmentation); }
    std::int32_t ThresholdSecondsForSegmentation() const {
        return ReadInt(Param::ThresholdSecondsSegmentation);
    }

    // Coins, boosters and the theme store.
    bool GetAreCoinsEnabled() const { return ReadBool(Param::CoinsEnabled); }
    // Given whether or not coins are enabled; a caller that grants coins must check
    // GetAreCoinsEnabled itself.
    std::int32_t GetCoinsStartCount() const { return ReadInt(Param::CoinsStartCount); }
    bool GetGameViewShow() const { return ReadBool(Param::CoinsGameViewEnabled); }
    std::int32_t GetCoinsBoxGamesCount() const { return ReadInt(Param::CoinsBoxGamesCount); }
    // The minimum as read; a maximum below it is reported on this key.
    std::int32_t GetCoinsBoxCountMin() const;
    // Asks for the maximum alone and does not look at the minimum. A caller that picks a number
    // between the two must not take minimum <= maximum for granted.
    std::int32_t GetCoinsBoxCountMax() const { return ReadInt(Param::CoinsBoxCountMax); }
    std::int32_t GetCoinsAdMultiplier() const { return ReadInt(Param::CoinsAdMultiplier); }
    std::int32_t GetHintCoinsPrice() const { return ReadInt(Param::HintCoinsPrice); }
    std::int32_t GetHammerCoinsPrice() const { return ReadInt(Param::HammerCoinsPrice); }
    // Not the whole answer to whether a booster can be bought.
    // StoreRepository::IsUserEligibleToBuyBoosters joins it with the coins being on and, while the
    // store is on, with GetCanStoreUserBuyBoosters.
    bool GetCanUserBuyBoosters() const { return ReadBool(Param::BoostersForCoins); }
    std::int32_t GetHintsInstallCount() const override;
    std::int32_t GetHintsGameStartBonusCount() const { return ReadInt(Param::HintsGameStartBonus); }
    // The hammer's switch, start count, reward and price are independent reads: the numbers keep
    // their values while the hammer is off.
    bool GetIsHammerEnabled() const override { return ReadBool(Param::HammerEnabled); }
    std::int32_t GetHammersStartCount() const override { return ReadInt(Param::HammersStartCount); }
    std::int32_t GetHammerRewardCount() const { return ReadInt(Param::HammerReward); }
    // The bare switch. StoreRepository::IsStoreEnabled also wants coins to be on, so ask that one
    // when the question is whether the store is really available.
    bool GetIsStoreEnabled() const { return ReadBool(Param::StoreEnabled); }
    // Counts only while the store is on. With the store off, StoreRepository leaves this switch
    // out of its decision, and a 0 here then blocks nothing.
    bool GetCanStoreUserBuyBoosters() const { return ReadBool(Param::StoreBoostersForCoins); }
    // May be nullopt even while GetIsStoreEnabled is true, since the two are read from different
    // parameters.
    std::optional<std::string> GetStoreConfigName() const { return ReadText(Param::StoreConfig); }
    std::int32_t GetStoreOnboardingFinishes() const { return ReadInt(Param::StoreOnboardingFinishes); }

    // Board, animations and the game screen.
    bool GetIsHapticEnabledByDefault() const override { return ReadBool(Param::IsHapticOnByDefault); }
    bool GetIsEmojiPopupShownOnce() const { return ReadBool(Param::ShowEmojisOnce); }
    bool GetStageClearEmojiEnabled() const { return ReadBool(Param::StageClearEmojiEnabled); }
    bool GetHighScoreEmojiEnabled() const { return ReadBool(Param::HighScoreEmojiEnabled); }
    bool GetRowClearEmojiEnabled() const { return ReadBool(Param::RowClearEmojiEnabled); }
    bool GetDiagonalMatchEmojiEnabled() const { return ReadBool(Param::DiagonalMatchEmojiEnabled); }
    bool GetRowToRowEmojiEnabled() const { return ReadBool(Param::RowToRowEmojiEnabled); }
    bool GetLongMatchEmojiEnabled() const { return ReadBool(Param::LongMatchEmojiEnabled); }
    bool GetAddEmojiEnabled() const { return ReadBool(Param::AddEmojiEnabled); }
    bool GetDigitEmojiEnabled() const { return ReadBool(Param::DigitEmojiEnabled); }
    // True only for the value 1.
    bool GetHintEmotionEnabled() const { return ReadInt(Param::HintEmotionEnabled) == 1; }
    // "new_hint_button_type" above 0: the hint button sits in the toolbar.
    bool IsHintToolbarType() const override { return ReadInt(Param::NewHintButtonType) > 0; }
    // Shares its key with IsHintToolbarType, and the two are not exclusive. A value of 0 makes
    // both false, 1 makes only the toolbar one true, and 2 makes both true. A new type above 2
    // would count as toolbar but not as gameboard.
    bool IsAddOnGameboardType() const override { return ReadInt(Param::NewHintButtonType) == 2; }
    bool GetIsNewAddAnimationEnabled() const { return ReadBool(Param::NewAddAnimationEnabled); }
    bool GetIsNewScoreAnimationEnabled() const { return ReadBool(Param::NewScoreAnimationEnabled); }
    bool GetIsHintAnimationsEnabled() const { return ReadBool(Param::HintNewAnimEnabled); }
    bool GetUseNewEndGameAnimation() const { return ReadBool(Param::NewEndGameAnimation); }
    bool GetUseStageAddAnimation() const { return ReadBool(Param::StageAddAnimation); }
    bool GetUseAdaptiveUi() const { return ReadBool(Param::AdaptiveUi); }
    bool GetUseToolbarLocking() const { return ReadBool(Param::ToolbarLocking); }
    // Also on while the coloured match animation is on.
    bool GetUseMatchAnimation() const;
    // While this is true GetUseMatchAnimation is true as well, so code that chooses between the
    // plain and the coloured animation has to test this one first.
    bool GetUseColoredMatchAnimation() const { return ReadBool(Param::ColoredMatchAnimation); }
    bool GetIsFastAnimationEnabled() const { return ReadBool(Param::FastAddAnimationEnabled); }
    bool GetUseColoredNumbers() const { return ReadBool(Param::ColoredNumbers); }
    // Picks a variant of the coloured numbers but does not say that they are on;
    // GetUseColoredNumbers is the switch for that.
    bool GetIsColoredNumbersType5Colors() const { return ReadBool(Param::ColoredNumbersType); }
    bool GetUseColoredGenerationsText() const { return ReadBool(Param::ColoredGenerationsText); }
    bool GetUseColoredGenerationsBack() const { return ReadBool(Param::ColoredGenerationsBack); }
    bool GetForceDarkerClosedFont() const { return ReadBool(Param::ForceDarkerClosedFont); }
    bool GetIsDragSelectEnabled() const { return ReadBool(Param::DragSelectEnabled); }
    std::int32_t GetDragLineSnapDelay() const { return ReadInt(Param::DragLineSnapDelay); }
    std::int32_t GetScrollRowsCount() const { return ReadInt(Param::ScrollRowsCount); }
    // Only the switch. The games and days required are read by the next two getters, and it is up
    // to the caller to compare them with the player's own numbers.
    bool GetDigitGameViewPanel() const override { return ReadBool(Param::DigitGameViewPanelEnabled); }
    std::int32_t GetDigitGameViewPanelGamesRequired() const override {
        return ReadInt(Param::DigitGameViewPanelGamesRequired);
    }
    std::int32_t GetDigitGameViewPanelDaysRequired() const override {
        return ReadInt(Param::DigitGameViewPanelDaysRequired);
    }
    bool GetIsNewSecondChanceEnabled() const { return ReadBool(Param::NewSecondChance); }
    // Returned whether or not GetIsNewSecondChanceEnabled is true.
    std::int32_t GetSecondChanceAddsCount() const { return ReadInt(Param::SecondChanceAdds); }
    bool GetIsPfhTostEnabled() const { return ReadBool(Param::PfhTostEnabled); }

    // Boards, seeds, content and events.
    std::optional<std::string> GetStagesDb() const override { return ReadText(Param::StagesDb); }
    // One of three separate generator switches: SeedGenDc and SeedGenLo below have their own
    // parameters, and turning this one on or off leaves their answers as they are.
    bool GetIsSeededGeneratorEnabled() const override { return ReadBool(Param::SeedGen); }
    bool GetIsNewFieldEnabled() const override { return ReadBool(Param::NewField); }
    std::string GetNewFieldBalance() const override;
    bool GetIsNewSeedGenEnabledForDc() const override { return ReadBool(Param::SeedGenDc); }
    bool GetIsNewSeedGenEnabledForLo() const override { return ReadBool(Param::SeedGenLo); }
    bool GetIsDcLoTypeNew() const override { return ReadBool(Param::DcLoType); }
    bool GetIsCustomDcEnabled() const { return ReadBool(Param::CustomDc); }
    bool GetIsStartConditionsEnabled() const { return ReadBool(Param::VscEnabled); }
    std::optional<std::string> GetStartConditionsConfig() const { return ReadText(Param::VscConfig); }
    // A second name for GetIsStartConditionsEnabled, needed for the interface. It forwards instead
    // of reading the parameter itself, so both names keep giving the same answer if the rule
    // behind them changes.
    bool GetIsVscEnabled() const override { return GetIsStartConditionsEnabled(); }
    // Forwards for the same reason as GetIsVscEnabled. The text can be nullopt while the switch is
    // on, so check both.
    std::optional<std::string> GetVscConfig() const override { return GetStartConditionsConfig(); }
    bool GetIsRestartEnabled() const override { return ReadBool(Param::RestartEnabled); }
    bool GetAreSmartSeedsEnabled() const { return ReadBool(Param::SmartSeedsEnabled); }
    // The interface's name for GetAreSmartSeedsEnabled; change the rule there and both follow.
    bool GetIsSmartSeedsEnabled() const override { return GetAreSmartSeedsEnabled(); }
    // Type and balance are read without regard to the smart seeds switch, so they mean something
    // only after GetIsSmartSeedsEnabled has returned true.
    std::int32_t GetSmartSeedsType() const override { return ReadInt(Param::SmartSeedsType); }
    std::optional<std::string> GetSmartSeedsBalance() const override {
        return ReadText(Param::SmartSeedsBalance);
    }
    std::int32_t GetNumberGeneratorType() const { return ReadInt(Param::NumberGeneratorType); }
    bool GetRandomPlusFixedCountEnabled() const { return ReadBool(Param::RandomPlusFixedCountEnabled); }
    // The count belongs to RandomPlusFixedCountEnabled but is returned even while that is off.
    std::int32_t GetRandomPlusFixedCount() const { return ReadInt(Param::RandomPlusFixedCount); }
    bool GetIsLiveOpsSegmentationEnabled() const { return ReadBool(Param::LoSegmentationEnabled); }
    bool GetIsBookStorySegmentationEnabled() const { return ReadBool(Param::BookStorySegmentationEnabled); }
    bool GetIsFirstSessionEnabled() const override { return ReadBool(Param::FirstSessionEnabled); }
    std::optional<std::string> GetFirstSessionField() const override {
        return ReadText(Param::FirstSessionField);
    }
    bool GetChooseBonusEnabled() const override { return ReadBool(Param::ChooseBonusEnabled); }
    std::int32_t GetChooseBonusFinishes() const override { return ReadInt(Param::ChooseBonusFinishes); }
    // The parameter is read as a whole number and widened to double, which is exact for every
    // 32-bit value. The result therefore never has a fraction: 36 comes back as 36.0.
    double GetChooseBonusStartHoursDelay() const override {
        return ReadInt(Param::ChooseBonusStartHoursDelay);
    }
    // Empty when none is configured.
    std::string GetChooseBonusBalance() const override {
        // The fallback makes "no text" and a configured empty text look the same to the caller,
        // unlike the getters that return the optional itself.
        return ReadText(Param::ChooseBonusBalance).value_or(std::string());
    }
    bool GetChooseBonusShowCommonTagsEnabled() const override {
        return ReadBool(Param::ChooseBonusShowCommonTagEnabled);
    }
    bool GetChooseBonusAnimationEnabled() const override {
        return ReadBool(Param::ChooseBonusAnimationEnabled);
    }
    bool GetIsRuntimeDebugMenuEnabled() const { return ReadBool(Param::RuntimeDebugMenu); }
    // Reads NewBalanceDcLo, a different switch from DcLoType, SeedGenDc and CustomDc; none of
    // these implies another here.
    bool GetIsNewDcBalance() const { return ReadBool(Param::NewBalanceDcLo); }
    bool GetIsCustomLoEnabled() const { return ReadBool(Param::CustomLo); }
    // The coin bet is switched off: no key is read.
    bool GetExtraChallengeEnabled() const { return false; }
    // This getter and the other challenge values below still read their parameters although
    // GetExtraChallengeEnabled is fixed at false. A sensible number here does not mean that the
    // bet is offered, so test that getter first.
    std::int32_t GetExtraChallengeType() const { return ReadInt(Param::ExtraChallengeType); }
    std::int32_t GetExtraChallengeAfterGames() const { return ReadInt(Param::ExtraChallengeAfterGames); }
    std::int32_t GetExtraChallengeAfterDays() const { return ReadInt(Param::ExtraChallengeAfterDays); }
    std::int32_t GetExtraChallengeMinCoins() const { return ReadInt(Param::ExtraChallengeMinCoins); }
    std::int32_t GetExtraChallengeMaxBet() const { return ReadInt(Param::ExtraChallengeMaxBet); }
    // The three factors are floats, taken as configured.
    float GetExtraChallengeBetMinFactor() const;
    // ReadBool, ReadInt and ReadText have no float result, so the factors are not one-line reads
    // like their neighbours. Because they are taken as configured, a caller must allow for values
    // outside the range it expects, and for a maximum factor below the minimum one.
    float GetExtraChallengeBetMaxFactor() const;
    float GetExtraChallengeRtpReduceFactor() const;
    std::int32_t GetExtraChallengeDenialsForBlock() const {
        return ReadInt(Param::ExtraChallengeDenialsForBlock);
    }
    bool GetExtraChallengeRestartEnabled() const { return ReadBool(Param::ExtraChallengeRestartEnabled); }

private:
    std::int32_t Checked(const ParamEntry& entry, std::int32_t value, ParamCheck check) const;

    // The pointers are const, so the sources are fixed for the provider's lifetime, and shared
    // ownership keeps them alive as long as it exists. The const covers the pointer only; the
    // controller itself can still be changed through it.
    const std::shared_ptr<Platform::IConfigController> _configController;
    const std::shared_ptr<Platform::IConfigController> _configControllerCached;
    // May be null, so test it before use even while the reporting flag is set.
    const std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> _errorsSender;
    // Off from the start, so normal play does not report. The flag belongs to the object and not
    // to a caller: while it is on, a read by any user of the same provider counts for reporting.
    bool _shouldSendErrorsToAnalytics = false;
};

} // namespace Corvane::Tallyrun::Economy
