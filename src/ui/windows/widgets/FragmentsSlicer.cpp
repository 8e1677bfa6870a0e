#include "ui/windows/widgets/FragmentsSlicer.h"

#include <algorithm>
#include <cmath>

namespace Corvane::VaneUI::Widgets::FragmentsSlicer {

std::vector<int> GetFragments(int startValue, int endValue, int limit) {
    // In double: single precision loses whole steps above 2^24 and would end
    // a long count-up short of its end value.
    const long long range = static_cast<long long>(endValue) - startValue;
    const long long n = std::max(0LL, std::min<long long>(range, limit));
    std::vector<int> steps;
    steps.reserve(static_cast<std::size_t>(n));
    for (long long i = 0; i < n; ++i) {
        const double t = std::clamp(static_cast<double>(i + 1) / static_cast<double>(n), 0.0, 1.0);
        steps.push_back(static_cast<int>(startValue + static_cast<long long>(std::floor(range * t))));
    }
    if (!steps.empty()) {
        steps.back() = endValue;
    }
    return steps;
}

} // namespace Corvane::VaneUI::Widgets::FragmentsSlicer
