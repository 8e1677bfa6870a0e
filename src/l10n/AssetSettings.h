#pragma once

#include "base/Result.h"
#include "l10n/LocalizationAnalytics.h"

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

// Reading the shipped localisation settings files, shared by the texts' and
// the fonts' loading.
namespace Corvane::Localization::AssetSettings {

using Reason = LocalizationAnalytics::ExceptionReason;

// The text of a shipped file, none when it cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& path);

// A shipped file that is there but cannot be used: a handled exception and
// one line in the log, both naming it.
void ReportDamaged(std::string_view source, Reason reason, const std::filesystem::path& path,
                   const std::string& message);

enum class SettingsFailure { Missing, Damaged };

// The settings object of `path`, or why not after a report.
Base::Result<nlohmann::json, SettingsFailure> ReadSettings(const std::filesystem::path& path,
                                                           std::string_view source);

// The string at `key`, empty when it is not one.
std::string Text(const nlohmann::json& object, const char* key);
// Whether `key` holds true.
bool Flag(const nlohmann::json& object, const char* key);

} // namespace Corvane::Localization::AssetSettings
