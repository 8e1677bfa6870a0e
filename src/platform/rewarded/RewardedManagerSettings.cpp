/*
 * Reads the rewarded popup's settings from JSON and finds an item by its key. Load reads the file
 * and hands its text to FromJson, which passes each list entry to ReadItem; ReadItem matches field
 * names against one table and Assign writes the value through the row's member pointer. Bad input
 * is reported as an error line and never ends the whole read: a bad item is dropped, a bad wait
 * time keeps 7, and an unreadable text gives no items.
 */
#include "platform/rewarded/RewardedManagerSettings.h"

#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/log/EngineConsole.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace Corvane::Platform {

namespace {

using Field = std::variant<std::string RewardedItem::*, std::int32_t RewardedItem::*, bool RewardedItem::*>;

// The member pointer's type also decides which JSON kind the field accepts, so a new field of
// text, int32 or bool needs only a new row.
struct NamedField {
    std::string_view Name;
    Field Member;
};

// One row per field of an item, so the reader and the names stay together.
const NamedField ItemFields[] = {
    {"Key", &RewardedItem::Key},
    {"Placement", &RewardedItem::Placement},
    {"FreeAfter", &RewardedItem::FreeAfter},
    {"CountRewards", &RewardedItem::CountRewards},
    {"ShowPopup", &RewardedItem::ShowPopup},
    {"IsBottomPopup", &RewardedItem::IsBottomPopup},
    {"CloseByBackgroundClick", &RewardedItem::CloseByBackgroundClick},
    {"IsCustomContent", &RewardedItem::IsCustomContent},
    {"CustomContent", &RewardedItem::CustomContent},
    {"IsGraphicPopup", &RewardedItem::IsGraphicPopup},
    {"ShowGraphicBackground", &RewardedItem::ShowGraphicBackground},
    {"WithCounter", &RewardedItem::WithCounter},
    {"WithDescription", &RewardedItem::WithDescription},
    {"Sprite", &RewardedItem::Sprite},
    {"DescriptionLocalizationKey", &RewardedItem::DescriptionLocalizationKey},
    {"IsTitleEnabled", &RewardedItem::IsTitleEnabled},
    {"TitleKey", &RewardedItem::TitleKey},
    {"SpecialButton", &RewardedItem::SpecialButton},
    {"SpecialCountReward", &RewardedItem::SpecialCountReward},
    {"SpecialPrice", &RewardedItem::SpecialPrice},
    {"IsCustomAdButton", &RewardedItem::IsCustomAdButton},
    {"CustomOkAdButton", &RewardedItem::CustomOkAdButton},
    {"ButtonOkKey", &RewardedItem::ButtonOkKey},
    {"IsCustomCancelButton", &RewardedItem::IsCustomCancelButton},
    {"CustomCancelButton", &RewardedItem::CustomCancelButton},
    {"ButtonCancelKey", &RewardedItem::ButtonCancelKey},
};

void Report(std::string_view source, const std::string& what) {
    Log::EngineConsole::LogError("[Rewarded] " + std::string(source) + ": " + what);
}

// Unsigned values are tested first, because one above the int64 range would change when read as
// signed. 2147483647 passes, 2147483648 does not, and 7.0 is refused since JSON holds it as a
// float.
bool IsInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= INT32_MAX;
    if (!value.is_number_integer())
        return false;
    const auto n = value.get<std::int64_t>();
    return n >= INT32_MIN && n <= INT32_MAX;
}

// Sets one field; false when the value is not of the field's kind.
bool Assign(RewardedItem& item, const Field& field, const nlohmann::json& value) {
    // The variant holds exactly one of three pointer kinds; the last branch can rely on bool
    // because text and number were ruled out. The item is left unchanged when the kind is wrong.
    if (const auto* text = std::get_if<std::string RewardedItem::*>(&field)) {
        if (!value.is_string())
            return false;
        item.*(*text) = value.get<std::string>();
    } else if (const auto* number = std::get_if<std::int32_t RewardedItem::*>(&field)) {
        if (!IsInt32(value))
            return false;
        item.*(*number) = value.get<std::int32_t>();
    } else {
        if (!value.is_boolean())
            return false;
        item.*std::get<bool RewardedItem::*>(field) = value.get<bool>();
    }
    return true;
}

// An item is taken whole or not at all: the first bad field drops it. Fields the JSON leaves out
// keep the defaults of RewardedItem.
std::optional<RewardedItem> ReadItem(const nlohmann::json& json, std::size_t index, std::string_view source) {
    const std::string where = "item " + std::to_string(index);
    if (!json.is_object()) {
        Report(source, where + " is not an object; skipped");
        return std::nullopt;
    }
    RewardedItem item;
    for (const auto& [name, value] : json.items()) {
        const auto* field = std::ranges::find(ItemFields, name, &NamedField::Name);
        if (field == std::end(ItemFields)) {
            Report(source, where + " has an unknown field \"" + name + "\"; skipped");
            return std::nullopt;
        }
        if (!Assign(item, field->Member, value)) {
            Report(source, where + ": \"" + name + "\" is of the wrong kind; skipped");
            return std::nullopt;
        }
    }
    // Checked after the loop because Key may stand anywhere among the fields; a missing key and an
    // empty one are both refused.
    if (!json.contains("Key") || item.Key.empty()) {
        Report(source, where + " has no \"Key\"; skipped");
        return std::nullopt;
    }
    return item;
}

} // namespace

RewardedManagerSettings RewardedManagerSettings::FromJson(std::string_view text, std::string_view source) {
    const nlohmann::json json = Json::ParseLimited(text);
    if (json.is_discarded() || !json.is_object()) {
        Report(source, "not a JSON object; no rewarded items");
        return RewardedManagerSettings(7, {});
    }
    std::int32_t waitSeconds = 7;
    std::vector<RewardedItem> items;
    for (const auto& [name, value] : json.items()) {
        if (name == "WaitSeconds") {
            // The kind is checked before the value is read, so get never meets a text or a list. 0
            // is accepted; -1 is reported and 7 stays.
            if (IsInt32(value) && value.get<std::int32_t>() >= 0) {
                waitSeconds = value.get<std::int32_t>();
            } else {
                Report(source, "\"WaitSeconds\" is not a whole number of seconds; 7 kept");
            }
        } else if (name == "RewardedItems") {
            if (!value.is_array()) {
                Report(source, "\"RewardedItems\" is not a list; no rewarded items");
                // Only the items are lost here; a valid WaitSeconds in the same object still
                // counts.
                continue;
            }
            // The index counts from 0 and includes skipped entries, so "item 2" in a report is the
            // third entry of the list as written.
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (auto item = ReadItem(value[i], i, source)) {
                    items.push_back(std::move(*item));
                }
            }
        } else {
            Report(source, "unknown field \"" + name + "\" ignored");
        }
    }
    return RewardedManagerSettings(waitSeconds, std::move(items));
}

RewardedManagerSettings RewardedManagerSettings::Load(const std::filesystem::path& file) {
    namespace RegularFile = DataManagement::RegularFile;
    auto text = RegularFile::TryReadText(file, RegularFile::Limits::SettingsJson, RegularFile::Links::Follow);
    if (!text) {
        Report(file.string(), "cannot be read (" + text.Error().message + "); no rewarded items");
        return RewardedManagerSettings(7, {});
    }
    return FromJson(text.Value(), file.string());
}

const RewardedItem* RewardedManagerSettings::GetItemByKey(std::string_view key) const {
    // Two items with the same key are both kept in the list, but only the earlier one is ever
    // found. The pointer leads into this object's own vector, so it must not outlive these
    // settings or be used after they are assigned anew.
    const auto it = std::ranges::find(_rewardedItems, key, &RewardedItem::Key);
    return it == _rewardedItems.end() ? nullptr : &*it;
}

} // namespace Corvane::Platform
