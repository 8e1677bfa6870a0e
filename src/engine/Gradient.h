#pragma once

#include "engine/Color.h"

#include <vector>

namespace Corvane::Engine {

struct GradientColorKey {
    Color color;
    float time = 0;
    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    bool operator==(const GradientAlphaKey&) const = default;
};

// Colour over 0 to 1: colour keys and alpha keys, each blended linearly
// between neighbours and held before the first and after the last. No keys
// give white, opaque.
class Gradient {
public:
    // Keys are sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }
    Color Evaluate(float time) const;
    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
};

} // namespace Corvane::Engine
