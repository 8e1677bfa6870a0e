/*
 * Reads settings files under a size limit and turns failures into reports and plain results.
 * ReadSettings separates a missing file from a damaged one and returns only JSON objects, which
 * Text and Flag can then query by key. ReadText uses the same limit and link handling but reports
 * nothing.
 */
#include "l10n/AssetSettings.h"

#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/log/Logging.h"

#include <nlohmann/json.hpp>

namespace Corvane::Localization::AssetSettings {

namespace fs = std::filesystem;

std::optional<std::string> ReadText(const fs::path& path) {
    namespace RegularFile = DataManagement::RegularFile;
    auto text = RegularFile::TryReadText(path, RegularFile::Limits::SettingsJson, RegularFile::Links::Follow);
    if (!text) {
        return std::nullopt;
    }
    return std::move(*text);
}

void ReportDamaged(std::string_view source, Reason reason, const fs::path& path, const std::string& message) {
    // Analytics gets just the file name, while the log line carries the full path, either from the
    // message itself or put in front of it.
    LocalizationAnalytics::SendHandledException(source, reason, path.filename().string(), message);
    const bool named = message.find(path.string()) != std::string::npos; // a read failure names its file
    Log::Write(Log::LogType::Warning,
               "tallyrun: " + (named ? message : path.string() + " cannot be used: " + message + "."));
}

Base::Result<nlohmann::json, SettingsFailure> ReadSettings(const fs::path& path, std::string_view source) {
    namespace RegularFile = DataManagement::RegularFile;
    auto text = RegularFile::TryReadText(path, RegularFile::Limits::SettingsJson, RegularFile::Links::Follow);
    if (!text) {
        // A missing file is the usual case of a build without it; anything else
        // there (a folder, a FIFO, a file too large) says what it is.
        if (text.Error().reason == RegularFile::ReadFailure::Missing) {
            // A missing file is sent to analytics but writes no warning to the log, unlike the
            // damaged cases.
            LocalizationAnalytics::SendHandledException(source, Reason::no_file, path.filename().string());
            return Base::Fail(SettingsFailure::Missing);
        }
        ReportDamaged(source, Reason::read_exception, path, text.Error().message);
        return Base::Fail(SettingsFailure::Damaged);
    }
    nlohmann::json json = Json::ParseLimited(*text);
    // An array or a bare value is valid JSON but is refused too, so callers can rely on looking up
    // keys.
    if (json.is_discarded() || !json.is_object()) {
        ReportDamaged(source, Reason::parse_error, path, "The settings file is not a JSON object");
        return Base::Fail(SettingsFailure::Damaged);
    }
    return json;
}

// A value of another type counts as absent: the number 5 gives an empty string.
std::string Text(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// There is no conversion, so 1 and the string "true" both give false.
bool Flag(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

} // namespace Corvane::Localization::AssetSettings
