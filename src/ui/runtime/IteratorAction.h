#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Corvane::Tallyrun::Utils {

// One step of the screenshot tool's run: what to do, and the suffix of the
// name under which its screenshot is saved.
struct IteratorAction {
    IteratorAction(std::function<void()> action, std::string nameSuffix)
        : Action(std::move(action)), NameSuffix(std::move(nameSuffix)) {}

    std::function<void()> Action;
    std::string NameSuffix;
};

} // namespace Corvane::Tallyrun::Utils
