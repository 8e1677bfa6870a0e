#pragma once

#include "engine/Behaviour.h"

#include <cstdint>

namespace Corvane::Platform {

// The engine component that forwards the log's exception lines (and error
// lines when `errorAsNonFatal`) to the crash reporter installed at app
// load, with its spam limit. Only the first component of a run counts: it
// keeps its object across scene loads; later ones change nothing. Without
// an installed reporter it does nothing.
class VaneCrashlytics final : public Engine::Behaviour {
public:
    explicit VaneCrashlytics(std::int32_t spamCount = 2, bool errorAsNonFatal = false)
        : _spamCount(spamCount), _errorAsNonFatal(errorAsNonFatal) {}

protected:
    void Awake() override;

private:
    std::int32_t _spamCount;
    bool _errorAsNonFatal;
};

} // namespace Corvane::Platform
