#include "awards/manager/AwardsManagerSettings.h"

#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "awards/Analytics.h"

namespace Corvane::Awards {

namespace {

constexpr const char* Source = "AwardsManagerSettings";

void ReadFlag(const nlohmann::json& object, const char* key, bool& value) {
    if (const auto found = object.find(key); found != object.end() && found->is_boolean()) {
        value = found->get<bool>();
    }
}

} // namespace

AwardsManagerSettings AwardsManagerSettings::FromJsonText(std::string_view text) {
    AwardsManagerSettings settings;
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) {
        Analytics::SendGameHandledException(Source, Analytics::GameHandledException::parse_error);
        return settings;
    }
    if (const auto options = object.find("options"); options != object.end() && options->is_number_integer()) {
        settings.Options = static_cast<ActiveOptions>(options->get<std::int32_t>() & 3);
    }
    ReadFlag(object, "enabledSwipes", settings.EnabledSwipes);
    ReadFlag(object, "showProgressOnZero", settings.ShowProgressOnZero);
    ReadFlag(object, "showNewAwardsBadges", settings.ShowNewAwardsBadges);
    return settings;
}

AwardsManagerSettings AwardsManagerSettings::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Analytics::SendGameHandledException(Source, Analytics::GameHandledException::no_file, file.filename().string());
        return {};
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromJsonText(text);
}

} // namespace Corvane::Awards
