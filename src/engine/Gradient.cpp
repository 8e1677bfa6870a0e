/*
 * Sorts both key lists by time as they are stored, then samples them separately. The alpha list
 * overrides any alpha held in the colour keys.
 */
#include "engine/Gradient.h"

#include <algorithm>

namespace Corvane::Engine {

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // Stable, so keys of equal time keep their given order: with A then B at 0.5, 0.5 gives A and
    // later times blend from B, a hard step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
}

namespace {
template <typename Key, typename Value, typename Get>
Value Sample(const std::vector<Key>& keys, float t, Value none, Get get) {
    if (keys.empty()) {
        return none;
    }
    if (t <= keys.front().time) {
        return get(keys.front());
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            // Keys at 0.2 and 0.6 sampled at 0.3 give k = 0.1 / 0.4 = 0.25.
            const float span = keys[i].time - keys[i - 1].time;
            const float k = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * k;
        }
    }
    return get(keys.back());
}
} // namespace

Color Gradient::Evaluate(float time) const {
    Color c = Sample(_colorKeys, time, Color::white(), [](const GradientColorKey& k) { return k.color; });
    c.a = Sample(_alphaKeys, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

} // namespace Corvane::Engine
