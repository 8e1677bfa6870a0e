#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace Corvane::Bench {

// Runs `measure` in a child process of its own, in a runtime of its own, and
// hands back the seconds it measured; empty when the
// child measured other than `count` values or failed.
std::vector<double> MeasureInChild(const std::function<std::vector<double>()>& measure, std::size_t count);

} // namespace Corvane::Bench
