#pragma once

#include "platform/screencast/ScreenCasterGroupByMode.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Platform {

// Reads a screenshot run's launch parameters: "screencaster", "mode"
// ("locale", "screen" or "none", case counts), "localizations" ("all": the
// host's list, else codes split at ",") and "screens" ("all" in any case:
// every instruction, else names split at ","). Lists are not trimmed.
// Every fault is a ScreencasterException naming the parameter: one missing,
// a value that is not a text, a mode out of the three, and a language code
// that is empty, "." or "..", or holds a path separator (it becomes a
// folder and a file name).
class AdbParametersManager {
public:
    AdbParametersManager(const nlohmann::json& launchParameters,
                         const std::vector<std::string>& localizations);

    ScreenCasterGroupByMode actualMode = ScreenCasterGroupByMode::NoneGroupBy;
    std::vector<std::string> actualLocalizations;
    // None: every screen.
    std::optional<std::vector<std::string>> actualScreenNames;

    // The text under `key`; throws as above when it is missing or not a text.
    static std::string Text(const nlohmann::json& launchParameters, const char* key);
    static std::vector<std::string> GetLaunchLocalizations(const std::vector<std::string>& localizations,
                                                           const std::string& launchLocalizations);
    static std::optional<std::vector<std::string>> GetActualScreenNames(const std::string& launchScreens);
    static ScreenCasterGroupByMode GetLaunchMode(const std::string& launchMode);

private:
    static void CheckLaunchParameters(const nlohmann::json& launchParameters);
};

} // namespace Corvane::Platform
