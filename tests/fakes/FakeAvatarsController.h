/*
 * Stands in for the avatars module by recording what callers report and offer, while picture
 * requests and claims do nothing. A test sets RewardsDue, runs its step, then reads RewardOffers
 * and Progress in call order.
 */
#pragma once

#include "session/api/avatars/IAvatarsController.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Fakes {

// An avatars module that is on and holds nothing; its reward screen opens
// RewardsDue times. Pictures never come.
class FakeAvatarsController final : public Tallyrun::Avatars::IAvatarsController {
public:
    using AvatarType = Tallyrun::Avatars::AvatarType;

    bool IsEnabled() const override { return true; }
    void AddBasicAvatarProgress(const std::map<std::uint8_t, std::uint32_t>& progress) override {
        Progress.push_back(progress);
    }
    bool IsSpecialEnabled() const override { return false; }
    void CacheAvatars(const std::vector<std::uint32_t>&, AvatarType) override {}
    void ClaimSpecialAvatar(std::uint32_t, const std::string&) override {}
    void GetAvatar(std::uint32_t, AvatarType, Tallyrun::Avatars::AvatarsSpriteRequestCallback) override {}
    void ReleaseAvatar(const Tallyrun::Avatars::AvatarSpritePtr&) override {}
    bool SetUserAvatar(std::uint32_t, AvatarType) override { return false; }
    bool TryOpenRewardScreen(const std::string& placement, bool fromMainScreen) override {
        // Kept before the answer is decided, so refused offers are listed too.
        RewardOffers.emplace_back(placement, fromMainScreen);
        // The first check keeps the counter from dropping below zero: with RewardsDue at 2 the
        // calls answer true, true, then false, and it stays at 0.
        return RewardsDue > 0 && RewardsDue-- > 0;
    }

    int RewardsDue = 0;
    std::vector<std::pair<std::string, bool>> RewardOffers;
    std::vector<std::map<std::uint8_t, std::uint32_t>> Progress;
};

} // namespace Corvane::Fakes
