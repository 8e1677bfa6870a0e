#pragma once

#include "economy/params/ExtendedParamsProvider.h"

#include <memory>

namespace Corvane::Tallyrun::Economy {

// The one pass per run that reports the invalid values of the main keys.
class ExtendedParamsValidator {
public:
    // A null provider throws ArgumentNullException("provider").
    explicit ExtendedParamsValidator(std::shared_ptr<ExtendedParamsProvider> provider);

    // Reads the main keys with reporting on; a key read by several getters
    // ("coins_enabled" above all) is reported once per read.
    void Validate();

private:
    const std::shared_ptr<ExtendedParamsProvider> _provider;
};

} // namespace Corvane::Tallyrun::Economy
