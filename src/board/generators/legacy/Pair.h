#pragma once

#include "board/generators/legacy/Point.h"

namespace Corvane::Tallyrun::Generators::Legacy {

// Two neighbouring points given matching digits.
struct Pair {
    PointPtr FirstPoint;
    PointPtr SecondPoint;
};

} // namespace Corvane::Tallyrun::Generators::Legacy
