#pragma once

#include "base/Exceptions.h"

#include <string>

namespace Corvane::Tallyrun {

// A step of the game went on after the game scene stopped being the active
// scene; the step stops and the failure is reported, not shown.
class IncorrectSceneException : public Base::Exception {
public:
    using Base::Exception::Exception;
};

} // namespace Corvane::Tallyrun
