#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::ExtraChallenge {

// The bet's progress: field clears reached so far and the bet's target.
struct ExtraChallengeBetState {
    std::int32_t Current = 0;
    std::int32_t Target = 0;

    bool Exists() const { return Target > 0; }
    bool Complete() const { return Target >= 1 && Current == Target; }
    std::string ToString() const {
        return "Current: " + std::to_string(Current) + ", Target: " + std::to_string(Target);
    }
    friend bool operator==(const ExtraChallengeBetState&, const ExtraChallengeBetState&) = default;
};

} // namespace Corvane::Tallyrun::ExtraChallenge
