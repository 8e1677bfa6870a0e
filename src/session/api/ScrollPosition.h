#pragma once

namespace Corvane::Tallyrun::Gameplay {

// A position of the board's scroll content, in view units.
struct ScrollPosition {
    float X = 0;
    float Y = 0;

    friend bool operator==(const ScrollPosition&, const ScrollPosition&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay
