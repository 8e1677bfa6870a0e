/*
 * Gives callers a working analytics sender whose methods all return at once, so a session can
 * report its events without testing whether analytics exist. It holds no state, so calls may come
 * in any order and one instance can serve several callers.
 */
#pragma once

#include "session/api/platform/IGameAnalyticsSender.h"

namespace Corvane::Platform {

// No game analytics: every event is dropped.
class NoGameAnalytics final : public IGameAnalyticsSender {
public:
    // Each method of the interface is pure virtual: one added there needs an empty override here
    // too, or this class becomes abstract and can't be created.
    void SendGameStart(std::string_view) override {}
    void SendStageStart() override {}
    void SendGameContinue(std::int32_t) override {}
    void SendGameQuit() override {}
    void SendHintAdd(std::int32_t, std::int32_t, std::int32_t, std::string_view) override {}
    // The action that the interface counts for a hint use isn't counted here.
    void SendHintUse(std::int32_t, std::int32_t, std::int32_t, std::optional<std::string_view>) override {}
    void SendHintTap(std::int32_t, std::int32_t, bool) override {}
    void SendNoPairsGameMessage() override {}
    void SendStageFinish(std::int32_t, bool, std::int32_t) override {}
    void SendGameFinish(GameFinishStatus, std::int32_t, bool) override {}
    void SendSecondChanceUsed() override {}
    void SendScore(std::int32_t) override {}
    // The saved view count of game messages stays as it is, for this message and those below.
    void SendMessageExtraChallengeShown(std::string_view, std::int32_t, float, std::int32_t) override {}
    // Both overloads must be declared: one alone would hide the other from calls made through this
    // type.
    void SendDigitRemovedGameMessage(std::uint8_t, std::uint8_t) override {}
    void SendDigitRemovedGameMessage(std::uint8_t) override {}
    void SendDigitOnboardingShownGameMessage() override {}
    void SendEmojiWithAdsShownGameMessage() override {}
    void SendEmojiWithoutAdsShownGameMessage() override {}
    void SendMessageNeeded(std::string_view, std::int32_t) override {}
    void SendMessageAction(std::string_view, std::int32_t, std::string_view, float, std::int32_t) override {}
    // An option outside the enumeration goes unreported too, as the argument is never read.
    void SendSettingsOptionChanged(SettingsOption, bool) override {}
    void SendSettingHelpButtonClicked() override {}
    void SendSettingMiniGameButtonClicked() override {}
    void SendSettingsLicensesButtonClicked() override {}
    void SendSettingMiniGameStarted() override {}
    void SendSettingMiniGameFinished(std::int32_t) override {}
    void SendGScreen(std::string_view) override {}
    void SendGScreen(std::string_view, std::string_view) override {}
    void SendGScreenChooseBonus(std::string_view, const std::vector<std::string>&,
                                const std::vector<std::string>&) override {}
    void SendGScreenStore(std::string_view, std::optional<std::string_view>, std::string_view, std::int32_t,
                          std::int32_t, std::string_view, std::string_view) override {}
    void SendGScreenAction(std::string_view, std::string_view, const std::optional<std::vector<std::string>>&,
                           std::string_view, std::string_view, std::string_view, std::string_view) override {}
    void SendGameClear() override {}
    void SendGameAdd(std::int32_t) override {}
    void SendSegmentChange(bool) override {}
};

} // namespace Corvane::Platform
