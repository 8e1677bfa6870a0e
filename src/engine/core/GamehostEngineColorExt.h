#pragma once

#include "engine/Color.h"

#include <string>

namespace Corvane::Extensions {

// Colours with channels replaced or scaled, and as hexadecimal text. Nothing
// here clamps a channel.
class GamehostEngineColorExt {
public:
    static Engine::Color SetA(Engine::Color c, float a) { return {c.r, c.g, c.b, a}; }
    static Engine::Color SetR(Engine::Color c, float r) { return {r, c.g, c.b, c.a}; }
    static Engine::Color SetG(Engine::Color c, float g) { return {c.r, g, c.b, c.a}; }
    static Engine::Color SetB(Engine::Color c, float b) { return {c.r, c.g, b, c.a}; }
    static Engine::Color SetRGB(Engine::Color c, Engine::Color other) {
        return {other.r, other.g, other.b, c.a};
    }
    static Engine::Color MultiplayRGB(Engine::Color c, float coef) {
        return {c.r * coef, c.g * coef, c.b * coef, c.a};
    }
    // "#" and each channel times 255, rounded half to even, as "X2" text.
    static std::string ToStringHexRGBA(Engine::Color c);
    static std::string ToStringHexRGB(Engine::Color c);
};

} // namespace Corvane::Extensions
