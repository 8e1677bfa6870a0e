#pragma once

#include <string_view>

namespace Corvane::Tallyrun::Economy {

// The boolean remote parameters read by key, for readers whose keys the typed
// getters of IExtendedParamsProvider do not cover.
class IRemoteBoolParams {
public:
    virtual ~IRemoteBoolParams() = default;

    // The remote integer under `key`: 0 is false, 1 true; absent gives
    // `defaultValue`; any other value is reported as a game-configuration
    // error ("Incorrect bool value: ") and gives `defaultValue`. Read anew on
    // every call.
    virtual bool GetBoolValue(std::string_view key, bool defaultValue) const = 0;
};

} // namespace Corvane::Tallyrun::Economy
