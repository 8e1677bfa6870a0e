#pragma once

namespace Corvane::Tallyrun::Events::Core {

// The framework's door to the events' texts.
// Until its own work lands it keeps what Initialize hands it.
class SubControllerLocalization {
public:
    void Initialize() {}
};

} // namespace Corvane::Tallyrun::Events::Core
