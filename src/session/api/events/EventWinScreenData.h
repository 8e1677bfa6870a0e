#pragma once

namespace Corvane::Tallyrun::Events {

// The colours of the game's result screen while it shows an event.
struct EventWinScreenData {
    // Channels from 0 to 1.
    struct Rgba {
        float r = 0, g = 0, b = 0, a = 1;
    };
    Rgba GradientTop;
    Rgba GradientCenter;
    Rgba GradientBottom;
    Rgba OverlayTop;
    Rgba OverlayBottom;
    Rgba ButtonFill;
    Rgba Shadow;
};

} // namespace Corvane::Tallyrun::Events
