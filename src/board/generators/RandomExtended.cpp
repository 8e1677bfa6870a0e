/*
 * Picks an index with a chance proportional to its weight, calling the weight function twice per
 * index at most, so it must give the same answers both times.
 */
#include "board/generators/RandomExtended.h"

namespace Corvane::Tallyrun::Utils {

std::optional<int> RandomExtended::GetWeighedRandomIndex(int count, const std::function<float(int)>& weight) {
    if (count <= 0) {
        return std::nullopt;
    }
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float w = weight(i);
        if (w < 0.0f) {
            throw Base::ArgumentException("Weight can not be negative", "weight");
        }
        sum += w;
    }
    // Drawn after the weights are checked, so a negative weight throws without advancing the
    // sequence.
    const double x = NextDouble() * static_cast<double>(sum);
    float running = 0.0f;
    for (int i = 0; i < count; ++i) {
        running += weight(i);
        if (static_cast<double>(running) > x) {
            return i;
        }
    }
    // Reached when no running total exceeds x, as when all weights are 0.
    return 0;
}

} // namespace Corvane::Tallyrun::Utils
