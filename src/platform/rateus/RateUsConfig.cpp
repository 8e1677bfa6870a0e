/*
 * Reads the rate-us settings file into a `RateUsConfig`, starting from the struct's defaults and
 * replacing them member by member. Failing to read the text or to get a JSON object from it ends
 * the read with the defaults. After that each member stands alone: a bad one is logged and
 * skipped, and the rest are still read.
 */
#include "platform/rateus/RateUsConfig.h"

#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/log/Logging.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace Corvane::Platform {

namespace {

void Warn(const std::filesystem::path& file, const std::string& what) {
    Log::Write(Log::LogType::Warning, "tallyrun: " + file.string() + ": " + what);
}

// The kind is tested first because `get` throws on a value that is not a number. A fraction such
// as 2.0 is refused, and so is 3000000000, which is above the 32-bit maximum.
bool IsInt32(const nlohmann::json& value) {
    return value.is_number_integer() &&
           value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
           value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
}

void ReadInt(const nlohmann::json& json, const char* key, std::int32_t& into,
             const std::filesystem::path& file) {
    const auto found = json.find(key);
    // A missing key is normal and leaves the default without a warning; only a present but
    // unusable value is reported.
    if (found == json.end()) {
        return;
    }
    if (!IsInt32(*found)) {
        Warn(file, std::string("\"") + key + "\" is not a 32-bit integer; the default is kept.");
        return;
    }
    into = found->get<std::int32_t>();
}

} // namespace

RateUsConfig RateUsConfig::Read(const std::filesystem::path& file) {
    RateUsConfig config;
    namespace RegularFile = DataManagement::RegularFile;
    const auto text =
        RegularFile::TryReadText(file, RegularFile::Limits::NativeJson, RegularFile::Links::Follow);
    if (!text) {
        Log::Write(Log::LogType::Warning,
                   "tallyrun: " + text.Error().message + " The rate-us defaults are used.");
        return config;
    }
    const nlohmann::json json = Json::ParseLimited(*text);
    if (json.is_discarded() || !json.is_object()) {
        Warn(file, "not a JSON object; the rate-us defaults are used.");
        return config;
    }
    if (const auto enabled = json.find("enabled"); enabled != json.end()) {
        if (enabled->is_boolean()) {
            config.IsEnabled = enabled->get<bool>();
        } else {
            Warn(file, "\"enabled\" is not true or false; the default is kept.");
        }
    }
    if (const auto impressions = json.find("impressions"); impressions != json.end()) {
        // Gathered in a separate list so that a bad item cannot leave a half-filled one in the
        // config: [3, 8, "x"] keeps the default, not [3, 8].
        std::vector<std::int32_t> list;
        bool valid = impressions->is_array();
        // Anything but an array is replaced by an empty one, so the loop does not run over the
        // members of an object.
        for (const nlohmann::json& item : valid ? *impressions : nlohmann::json::array()) {
            // Once false, `valid` stays false, so a good item after a bad one cannot rescue the
            // list. An empty array is valid and gives an empty list.
            valid = valid && IsInt32(item);
            if (valid) {
                list.push_back(item.get<std::int32_t>());
            }
        }
        if (valid) {
            config.Impressions = std::move(list);
        } else {
            Warn(file, "\"impressions\" is not a list of 32-bit integers; the default is kept.");
        }
    }
    ReadInt(json, "interval", config.Interval, file);
    ReadInt(json, "prev_level_counted", config.PrevLevelCounted, file);
    ReadInt(json, "actual_level_error", config.ActualLevelError, file);
    ReadInt(json, "prev_level_error", config.PrevLevelError, file);
    ReadInt(json, "days_after_rate", config.DaysAfterRate, file);
    ReadInt(json, "days_after_crash", config.DaysAfterCrash, file);
    ReadInt(json, "days_after_anr", config.DaysAfterAnr, file);
    if (const auto mode = json.find("mode"); mode != json.end()) {
        // The mode is given by name, as in "FilteredRate". A number such as 2 is refused even
        // though the enum has that value.
        const auto parsed =
            mode->is_string() ? Base::ParseEnum<RateUsMode>(mode->get<std::string>()) : std::nullopt;
        if (parsed) {
            config.Mode = *parsed;
        } else {
            Warn(file, "\"mode\" is not the name of a prompt mode; the default is kept.");
        }
    }
    ReadInt(json, "sorting_order", config.CustomSortingOrder, file);
    return config;
}

} // namespace Corvane::Platform
