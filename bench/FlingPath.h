#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace Corvane::Bench {

// The offsets a list's content passes in a fling from `start`, `frames`
// frames of 1/60 s down at `speed` points a second, then as many back up:
// the speed decays by 0.135 a second, as a list's inertia does. Next()
// walks them frame by frame and starts again after the last.
class FlingPath {
public:
    FlingPath(float start, float speed, int frames) {
        for (const float direction : {1.0f, -1.0f}) {
            float v = speed * direction;
            float y = _offsets.empty() ? start : _offsets.back();
            for (int frame = 0; frame < frames; ++frame) {
                v *= std::pow(0.135f, 1.0f / 60);
                y += v / 60;
                _offsets.push_back(y);
            }
        }
    }

    float Next() {
        const float offset = _offsets[_frame];
        _frame = (_frame + 1) % _offsets.size();
        return offset;
    }

private:
    std::vector<float> _offsets;
    std::size_t _frame = 0;
};

} // namespace Corvane::Bench
