/*
 * Turns the awards settings JSON into an AwardsManagerSettings value and looks up a trophy's crown
 * in it. Reading a file only loads its text and hands it to the text parser, which starts from the
 * defaults and overwrites just the keys that hold a usable value. Crowns are checked entry by
 * entry, so one bad entry does not cost the others. Nothing is shared between calls apart from the
 * source name given to the reports.
 */
#include "awards/manager/AwardsManagerSettings.h"

#include "awards/Analytics.h"
#include "engine/ColorUtility.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

namespace Corvane::Awards {

namespace {

constexpr const char* Source = "AwardsManagerSettings";

// Leaves value untouched unless the key holds a real JSON boolean; 1 or "true" does not count.
void ReadFlag(const nlohmann::json& object, const char* key, bool& value) {
    if (const auto found = object.find(key); found != object.end() && found->is_boolean()) {
        value = found->get<bool>();
    }
}

// The parser stores non-negative whole numbers as unsigned, so -1, 100.0 and "100" all stop here.
// A number that matches no enumerator falls past the switch and gives nothing, as None does.
std::optional<MedalSubType> MedalType(const nlohmann::json& value) {
    if (!value.is_number_unsigned()) {
        return std::nullopt;
    }
    switch (const auto type = static_cast<MedalSubType>(value.get<std::uint32_t>()); type) {
    case MedalSubType::Gold:
    case MedalSubType::Silver:
    case MedalSubType::Bronze:
    case MedalSubType::White:
        return type;
    case MedalSubType::None:
        break;
    }
    return std::nullopt;
}

std::vector<CrownSettings> ReadCrowns(const nlohmann::json& crowns) {
    std::vector<CrownSettings> read;
    if (!crowns.is_array()) {
        return read;
    }
    for (const nlohmann::json& entry : crowns) {
        // Must come before entry.value(), which throws on anything but an object.
        if (!entry.is_object()) {
            continue;
        }
        // A missing key yields a JSON null, which MedalType refuses like any other non-number.
        const std::optional<MedalSubType> type = MedalType(entry.value("crownType", nlohmann::json()));
        if (!type) {
            continue;
        }
        CrownSettings crown;
        crown.CrownType = *type;
        if (const auto sprite = entry.find("crownSprite"); sprite != entry.end() && sprite->is_string()) {
            crown.CrownSprite = sprite->get<std::string>();
        }
        // No colour keeps the default white, but a colour that is present and unreadable drops the
        // whole crown.
        if (const auto color = entry.find("rankColor"); color != entry.end()) {
            const std::optional<Engine::Color> parsed =
                color->is_string() ? Engine::ColorUtility::TryParseHtmlHexString(color->get<std::string>())
                                   : std::nullopt;
            if (!parsed) {
                continue;
            }
            crown.RankColor = *parsed;
        }
        read.push_back(std::move(crown));
    }
    return read;
}

} // namespace

std::optional<CrownSettings> CrownAwardSettings::TryGetSettingsByMedalType(std::uint32_t medalType) const {
    // The high half is masked off: 0x00020064 looks up 0x64, which is 100.
    const auto type = static_cast<MedalSubType>(medalType & 0xFFFF);
    const auto found = std::ranges::find(Crowns, type, &CrownSettings::CrownType);
    return found == Crowns.end() ? std::nullopt : std::optional(*found);
}

AwardsManagerSettings AwardsManagerSettings::FromJsonText(std::string_view text) {
    AwardsManagerSettings settings;
    // With exceptions turned off, malformed or empty text gives a discarded value, which fails the
    // object check below.
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) {
        Analytics::SendGameHandledException(Source, Analytics::GameHandledException::parse_error);
        return settings;
    }
    if (const auto options = object.find("options");
        options != object.end() && options->is_number_integer()) {
        // Keeps the two lowest flag bits, so 5 becomes 1 and 4 becomes 0.
        settings.Options = static_cast<ActiveOptions>(options->get<std::int32_t>() & 3);
    }
    ReadFlag(object, "enabledSwipes", settings.EnabledSwipes);
    ReadFlag(object, "showProgressOnZero", settings.ShowProgressOnZero);
    ReadFlag(object, "showNewAwardsBadges", settings.ShowNewAwardsBadges);
    if (const auto crowns = object.find("crowns"); crowns != object.end()) {
        settings.CrownAwards.Crowns = ReadCrowns(*crowns);
    }
    return settings;
}

AwardsManagerSettings AwardsManagerSettings::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Analytics::SendGameHandledException(Source, Analytics::GameHandledException::no_file,
                                            file.filename().string());
        // Returning here keeps a missing file from also being reported as a parse error.
        return {};
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromJsonText(text);
}

} // namespace Corvane::Awards
