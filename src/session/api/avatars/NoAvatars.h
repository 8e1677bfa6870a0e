/*
 * Implements the avatars interface with the answers it promises while the module is off, so
 * callers can use it without a separate branch for missing avatars.
 */
#pragma once

#include "session/api/avatars/IAvatarsController.h"

namespace Corvane::Tallyrun::Avatars {

// No avatars: disabled, progress goes nowhere, pictures never come.
class NoAvatars final : public IAvatarsController {
public:
    bool IsEnabled() const override { return false; }
    void AddBasicAvatarProgress(const std::map<std::uint8_t, std::uint32_t>&) override {}
    bool IsSpecialEnabled() const override { return false; }
    void CacheAvatars(const std::vector<std::uint32_t>&, AvatarType) override {}
    void ClaimSpecialAvatar(std::uint32_t, const std::string&) override {}
    // The callback runs inside this call, so whatever it uses must be ready before the request is
    // made.
    void GetAvatar(std::uint32_t, AvatarType, AvatarsSpriteRequestCallback callback) override {
        // Calling an empty std::function throws std::bad_function_call.
        if (callback) {
            callback(false, nullptr);
        }
    }
    void ReleaseAvatar(const AvatarSpritePtr&) override {}
    bool SetUserAvatar(std::uint32_t, AvatarType) override { return false; }
    bool TryOpenRewardScreen(const std::string&, bool) override { return false; }
};

} // namespace Corvane::Tallyrun::Avatars
