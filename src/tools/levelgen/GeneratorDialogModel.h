#pragma once

#include "base/Event.h"
#include "tools/levelgen/GeneratorModelBase.h"

#include <functional>
#include <string>

namespace Corvane::Tallyrun::Tools::LevelGen {

// The confirmation dialog: a message with a confirm and a deny action,
// either of which may be empty.
class GeneratorDialogModel final : public GeneratorModelBase {
public:
    using Action = std::function<void()>;

    Base::Event<const std::string&, const Action&, const Action&> Shown;

    void Show(const std::string& message, const Action& confirm, const Action& deny) {
        Shown.Invoke(message, confirm, deny);
    }
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
