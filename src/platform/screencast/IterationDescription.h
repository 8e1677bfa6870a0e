#pragma once

#include "engine/Routine.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Platform {

// One instruction of a screenshot run, filled by the host. Every function
// may be empty but GetScreenName (needed for each element captured); an
// empty function, like a default wait, waits one frame.
struct IterationDescription {
    using Element = std::any;
    using Wait = Engine::YieldInstruction;

    // The image name mask: "{0}" is the element's screen name, appended
    // when the mask lacks it.
    std::string Name;
    // The name the launch parameters' "screens" select this instruction by.
    std::string AdbFilterName;
    // The elements shown one by one; none: only OnStart and OnFinish run.
    std::optional<std::vector<Element>> List;
    std::function<Wait(const Element&)> ActivateObject;
    std::function<Wait(const Element&)> DisableObject;
    std::function<Wait()> OnStart;
    std::function<Wait()> OnFinish;
    std::function<std::string(const Element&)> GetScreenName;
    // True: the element is shown, neither captured nor hidden.
    std::function<bool(const Element&)> SkipCondition;
};

} // namespace Corvane::Platform
