#pragma once

#include "tournaments/core/IPlayerAvatarController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {

// The game's avatars as the tournaments see them: each load waits until
// the test ends it; given-back, pre-loaded and claimed avatars are kept.
// `Enabled` is the player's avatars switch.
class FakePlayerAvatars : public IPlayerAvatarController {
public:
    bool AreAvatarsEnabled() const override { return Enabled; }
    bool AreSpecialAvatarsEnabled() const override { return true; }
    Corvane::Avatars::AvatarSpritePtr DefaultAvatarSprite() const override { return nullptr; }
    void LoadAvatar(std::uint32_t, Corvane::Avatars::AvatarsSpriteRequestCallback callback) override {
        Loads.push_back(std::move(callback));
    }
    void LoadAvatar(const std::string&, bool, std::uint32_t,
                    Corvane::Avatars::AvatarsSpriteRequestCallback callback) override {
        Loads.push_back(std::move(callback));
    }
    std::int32_t GetUserStage(const std::string&, bool) const override { return 0; }
    void ReleaseAvatar(const Corvane::Avatars::AvatarSpritePtr& sprite) override {
        Released.push_back(sprite);
    }
    void CacheAvatars(const std::vector<std::uint32_t>& ids) override { Cached.push_back(ids); }
    void ClaimAvatar(std::uint32_t id, const std::string& source) override {
        Claimed.emplace_back(id, source);
    }
    void SetAvatar(std::uint32_t) override {}

    // Ends the oldest load with a new picture, made by `MakePicture` when
    // set.
    Corvane::Avatars::AvatarSpritePtr EndLoad() {
        auto sprite = MakePicture ? MakePicture() : std::make_shared<Corvane::Avatars::AvatarSprite>();
        auto done = std::move(Loads.front());
        Loads.erase(Loads.begin());
        done(true, sprite);
        return sprite;
    }

    bool Enabled = true;
    std::function<Corvane::Avatars::AvatarSpritePtr()> MakePicture;
    std::vector<Corvane::Avatars::AvatarsSpriteRequestCallback> Loads;
    std::vector<Corvane::Avatars::AvatarSpritePtr> Released;
    std::vector<std::vector<std::uint32_t>> Cached;
    std::vector<std::pair<std::uint32_t, std::string>> Claimed;
};

} // namespace Corvane::Tallyrun::Tournaments::Testing
