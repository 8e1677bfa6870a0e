/*
 * Turns the JSON text of the calendar's layout settings into a settings struct, with built-in
 * values for whatever the text leaves out. Load reads the file and passes its text to Parse, which
 * starts from a default struct and lets ReadVariants overwrite the device variants the JSON names.
 * Parse reports failure as a Result; Load logs it and returns a default struct, so a caller of
 * Load needs no error path.
 */
#include "daily_challenge/ui/layout/DailyChallengeCalendarUiSettings.h"

#include "core/data/RegularFile.h"
#include "core/log/EngineConsole.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

using Json = nlohmann::json;

// A missing key leaves the value as it was. A value that cannot become a number, such as a string
// or null, makes get throw, and Parse catches that.
void Read(const Json& object, const char* key, float& value) {
    if (const auto it = object.find(key); it != object.end()) {
        value = it->get<float>();
    }
}

void Read(const Json& object, DailyChallengeMonthLayoutSettings& s) {
    Read(object, "contentWidth", s.ContentWidth);
    Read(object, "paddings", s.Paddings);
    Read(object, "minCalendarHeight", s.MinCalendarHeight);
    Read(object, "cupRatio", s.CupRatio);
    Read(object, "cellSize", s.CellSize);
    Read(object, "topPaddingMultiplier", s.TopPaddingMultiplier);
    Read(object, "bottomPaddingsMultiplier", s.BottomPaddingsMultiplier);
    Read(object, "betweenRowsMultiplier", s.BetweenRowsMultiplier);
    Read(object, "spaceAfterMonthInfo", s.SpaceAfterMonthInfo);
    Read(object, "spaceAfterMonthShortPanel", s.SpaceAfterMonthShortPanel);
    Read(object, "buttonHeight", s.ButtonHeight);
    Read(object, "tabBarHeight", s.TabBarHeight);
    Read(object, "monthInfoHeight", s.MonthInfoHeight);
    Read(object, "daysShortHeight", s.DaysShortHeight);
}

// What the file names replaces that variant; the others keep theirs.
template <typename T> void ReadVariants(const Json& root, const char* key, SerializedValue<T>& value) {
    const auto it = root.find(key);
    if (it == root.end()) {
        return;
    }
    const Json& variants = *it;
    // Seeding the array with the current values is what keeps unnamed variants. With the button
    // width's −40, 490, 526, a file giving only "phone": −30 ends as −30, 490, 526. The order must
    // match the names below and the constructor call at the end.
    T read[] = {value.PhoneValue(), value.TabletPortraitValue(), value.TabletLandscapeValue()};
    const char* names[] = {"phone", "tabletPortrait", "tabletLandscape"};
    for (std::size_t i = 0; i < std::size(read); ++i) {
        if (const auto v = variants.find(names[i]); v != variants.end()) {
            // Chosen at compile time: a float variant is the JSON value itself, while a struct
            // variant is an object whose members are read by key.
            if constexpr (std::is_same_v<T, float>) {
                read[i] = v->template get<float>();
            } else {
                Read(*v, read[i]);
            }
        }
    }
    value = SerializedValue<T>(read[0], read[1], read[2]);
}

} // namespace

Base::Result<DailyChallengeCalendarUiSettings, DailyChallengeCalendarUiSettings::ReadFailure>
DailyChallengeCalendarUiSettings::Parse(std::string_view json) {
    // The false argument turns parse exceptions off, so bad text comes back as a discarded value,
    // which the next test catches.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return Base::Fail(ReadFailure::Unreadable, "not a JSON object");
    }
    DailyChallengeCalendarUiSettings settings;
    try {
        ReadVariants(root, "buttonWidth", settings.ButtonWidth);
        ReadVariants(root, "monthLayout", settings.MonthLayout);
    } catch (const Json::exception&) {
        // The partly filled struct is dropped here, so values read before the bad one do not reach
        // the caller.
        return Base::Fail(ReadFailure::Malformed, "a value is not a number or an object");
    }
    return settings;
}

DailyChallengeCalendarUiSettings DailyChallengeCalendarUiSettings::Load(const std::filesystem::path& assets) {
    namespace RegularFile = DataManagement::RegularFile;
    const std::filesystem::path file = assets / "settings" / "daily_challenge_ui.json";
    auto text = RegularFile::TryReadText(file, RegularFile::Limits::SettingsJson, RegularFile::Links::Follow);
    if (!text) {
        Log::EngineConsole::LogError("cannot read " + file.string() + ": " + text.Error().message);
        return {};
    }
    auto settings = Parse(text.Value());
    if (!settings) {
        Log::EngineConsole::LogError("cannot read " + file.string() + ": " + settings.Error().message);
        return {};
    }
    return std::move(settings).Value();
}

} // namespace Corvane::Tallyrun::DailyChallenge
