#pragma once

#include "avatars/api/IAvatarsController.h"

namespace Corvane::Tallyrun::Avatars {

// No avatars: disabled, and progress goes nowhere.
class NoAvatars final : public IAvatarsController {
public:
    bool IsEnabled() const override { return false; }
    void AddBasicAvatarProgress(const std::map<std::uint8_t, std::uint32_t>&) override {}
};

} // namespace Corvane::Tallyrun::Avatars
