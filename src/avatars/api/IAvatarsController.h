#pragma once

#include <cstdint>
#include <map>

namespace Corvane::Tallyrun::Avatars {

class IAvatarsController {
public:
    virtual ~IAvatarsController() = default;

    virtual bool IsEnabled() const = 0;
    // Progress of the basic avatar by kind; the game gives kind 0 its score.
    virtual void AddBasicAvatarProgress(const std::map<std::uint8_t, std::uint32_t>& progress) = 0;
};

} // namespace Corvane::Tallyrun::Avatars
