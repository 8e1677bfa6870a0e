#pragma once

#include <vector>

// Steps of a count-up from a start to a larger end value.
namespace Corvane::VaneUI::Widgets::FragmentsSlicer {

// At most `limit` values, as even as whole numbers allow, the last one
// `endValue`; none when the range or the limit is 0. Needs
// endValue >= startValue and limit >= 0.
std::vector<int> GetFragments(int startValue, int endValue, int limit);

} // namespace Corvane::VaneUI::Widgets::FragmentsSlicer
