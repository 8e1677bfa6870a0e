/*
 * Fills the events' settings objects from JSON, starting from defaults and replacing only the
 * values that are present and of the right kind. Load reads the main file and hands its text to
 * FromJson, which goes section by section through Part and Read. Problems with the file as a whole
 * are reported and still give usable settings. A separate reader at the end does the same for the
 * small per-module file.
 */
#include "events/framework/settings/EventCoreSettingsScriptable.h"

#include "base/EnumNames.h"
#include "core/log/Logging.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/settings/EventModuleSettingsFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Corvane::Tallyrun::Events::Core::Settings {

// These are the spellings offered to ParseEnum for "target"; the unnamed parameter only selects
// the table by type.
constexpr auto EnumNames(EventsCoreTarget) {
    return std::to_array<Base::EnumName<EventsCoreTarget>>({{EventsCoreTarget::Release, "Release"},
                                                            {EventsCoreTarget::Develop, "Develop"},
                                                            {EventsCoreTarget::Stage, "Stage"}});
}

namespace {

using nlohmann::json;

// A value of the expected kind replaces the default; anything else keeps it.
template <class T> void Read(const json& object, const char* key, T& value) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return;
    }
    // bool is an unsigned type to std::is_unsigned_v, so its branch has to come before the numeric
    // ones.
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean())
            value = it->get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string())
            value = it->get<std::string>();
    } else if constexpr (std::is_unsigned_v<T>) {
        // The range is tested on the 64-bit value before narrowing: for an 8-bit field 300 exceeds
        // 255 and the default stays, where a bare cast would store 44. A negative number is not
        // held as unsigned and fails the first test.
        if (it->is_number_unsigned() && it->get<std::uint64_t>() <= std::numeric_limits<T>::max()) {
            value = static_cast<T>(it->get<std::uint64_t>());
        }
    } else {
        // Holds for whole numbers only: with a default of 15, 20 replaces it, while 20.0 or "20"
        // leaves it.
        if (it->is_number_integer() && it->get<std::int64_t>() >= std::numeric_limits<T>::min() &&
            it->get<std::int64_t>() <= std::numeric_limits<T>::max()) {
            value = static_cast<T>(it->get<std::int64_t>());
        }
    }
}

// Appends to what the list already holds and skips entries that are not strings: ["A", 3, "B"]
// adds A and B.
void ReadNames(const json& object, const char* key, std::vector<std::string>& names) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array()) {
        return;
    }
    for (const json& name : *it) {
        if (name.is_string()) {
            names.push_back(name.get<std::string>());
        }
    }
}

// Returns a reference into `root`, which must outlive it, or to a static empty object. A missing
// section therefore needs no special case: each Read on it finds nothing and keeps the default.
const json& Part(const json& root, const char* key) {
    static const json empty = json::object();
    const auto it = root.find(key);
    return it != root.end() && it->is_object() ? *it : empty;
}

void Report(const std::string& source, Analytics::ExceptionReason reason, std::string_view message) {
    Analytics::EventsCoreAnalytics::GameHandledExceptionInternal("EventCoreSettings", reason, source,
                                                                 message);
}

} // namespace

// Never returns null: a file that cannot be opened is reported and yields the defaults.
std::shared_ptr<EventCoreSettingsScriptable>
EventCoreSettingsScriptable::Load(const std::filesystem::path& assetsFolder) {
    const std::filesystem::path file = assetsFolder / "settings" / AssetName;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Report(AssetName, Analytics::ExceptionReason::no_file, "The settings file is missing");
        return std::make_shared<EventCoreSettingsScriptable>();
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which FromJson then reports as a parse error.
    text << stream.rdbuf();
    return FromJson(text.str(), AssetName);
}

// `source` serves only to name the origin in a report.
std::shared_ptr<EventCoreSettingsScriptable>
EventCoreSettingsScriptable::FromJson(const std::string& text, const std::string& source) {
    auto settings = std::make_shared<EventCoreSettingsScriptable>();
    // The false turns off parse exceptions; malformed text comes back as a discarded value, tested
    // next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Report(source, Analytics::ExceptionReason::parse_error, "The settings file is not a JSON object");
        return settings;
    }
    EventCoreSettingsNetworkScriptable& network = *settings->_network;
    const json& net = Part(root, "network");
    std::string target;
    Read(net, "target", target);
    // Unlike the other values, the target is assigned even when the key is missing; a name that
    // does not parse gives Release.
    network._target = Base::ParseEnum<EventsCoreTarget>(target).value_or(EventsCoreTarget::Release);
    Read(net, "timeoutConfig", network._timeoutConfig);
    Read(net, "timeoutPackage", network._timeoutPackage);
    Read(net, "configUrlDevelop", network._configUrlDevelop);
    Read(net, "cdnUrlDevelop", network._cdnUrlDevelop);
    Read(net, "configUrlStage", network._configUrlStage);
    Read(net, "cdnUrlStage", network._cdnUrlStage);

    const json& scene = Part(root, "scene");
    ReadNames(scene, "vcsPhone", settings->_sceneNames.VcsPhone);
    ReadNames(scene, "vcsTablet", settings->_sceneNames.VcsTablet);

    EventCoreSettingsUiScriptable& ui = *settings->_ui;
    const json& uiPart = Part(root, "ui");
    Read(uiPart, "isOverrideSorting", ui._isOverrideSorting);
    Read(uiPart, "sortingIndex", ui._sortingIndex);
    Read(uiPart, "isOverrideParticlesSortingLayer", ui._isOverrideParticlesSortingLayer);
    Read(uiPart, "particlesSortingLayer", ui._particlesSortingLayer);
    Read(uiPart, "systemId", ui._systemId);
    Read(uiPart, "baseWidgetTemplate", ui.BaseWidgetTemplate);
    Read(uiPart, "promoWidgetContentTemplate", ui.PromoWidgetContentTemplate);
    Read(uiPart, "walletChipsTemplate", ui.WalletChipsTemplate);
    Read(uiPart, "rewardBadgeTemplate", ui.RewardBadgeTemplate);
    Read(uiPart, "bannerSystemId", ui.BannerSystemId);

    Read(Part(root, "avatars"), "badgeTemplate", settings->_avatars->_badgeTemplate);
    return settings;
}

} // namespace Corvane::Tallyrun::Events::Core::Settings

namespace Corvane::Tallyrun::Events::Core {

// A file that cannot be opened gives the defaults silently, while one that opens but does not
// parse to an object is also logged.
EventModuleSettingsFile ReadEventModuleSettingsFile(const std::filesystem::path& path) {
    EventModuleSettingsFile settings;
    std::ifstream file(path);
    if (!file) {
        return settings;
    }
    const auto json = nlohmann::json::parse(file, nullptr, false);
    // A discarded parse result is not an object either, so this one test covers malformed text as
    // well as arrays and plain values.
    if (!json.is_object()) {
        Log::Write(Log::LogType::Warning,
                   "events: \"" + path.string() + "\" does not read; its defaults hold");
        return settings;
    }
    // The end test must come first, since the iterator may be dereferenced only when the key was
    // found.
    if (const auto sound = json.find("ClickSoundId"); sound != json.end() && sound->is_string()) {
        settings.ClickSoundId = sound->get<std::string>();
    }
    if (const auto fade = json.find("UseOpenFade"); fade != json.end() && fade->is_boolean()) {
        settings.UseOpenFade = fade->get<bool>();
    }
    if (const auto icon = json.find("AppIconForPopups"); icon != json.end() && icon->is_string()) {
        settings.AppIconForPopups = icon->get<std::string>();
    }
    return settings;
}

} // namespace Corvane::Tallyrun::Events::Core
