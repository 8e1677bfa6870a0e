#pragma once

#include <cstdint>

namespace Corvane::Platform {

// How a run lays out its images: a folder per language, a folder per
// screen, or all in the run's folder.
enum class ScreenCasterGroupByMode : std::int32_t { LocaleGroupBy = 0, ScreenGroupBy = 1, NoneGroupBy = 2 };

} // namespace Corvane::Platform
