#pragma once

#include <algorithm>
#include <cstdint>

namespace Corvane::Tallyrun::Coins {

// The finished games counted toward the next coin box; Current never passes
// Target.
class CoinsFinishedGamesProgress {
public:
    CoinsFinishedGamesProgress(std::int32_t target, std::int32_t current)
        : _target(target), _current(std::min(target, current)) {}

    // Target 1, Current 0.
    static CoinsFinishedGamesProgress CreateEmpty() { return {1, 0}; }

    std::int32_t Target() const { return _target; }
    std::int32_t Current() const { return _current; }
    float Value() const { return static_cast<float>(_current) / static_cast<float>(_target); }
    bool HasReachedTarget() const { return Value() >= 1.0f; }
    // The value one game before, 0 when there was none.
    float GetPreviousProgress() const {
        return _current - 1 > 0 && _target != 0
                   ? static_cast<float>(_current - 1) / static_cast<float>(_target)
                   : 0.0f;
    }

    friend bool operator==(const CoinsFinishedGamesProgress&, const CoinsFinishedGamesProgress&) = default;

private:
    std::int32_t _target;
    std::int32_t _current;
};

} // namespace Corvane::Tallyrun::Coins
