/*
 * Turns the JSON text of an event's package into a theme provider. ReadPairs checks the outer
 * shape and keeps each setting as raw JSON, and MakeSetting builds a settings object from one of
 * these. ReadSimple runs both steps at once, while ReadLazy leaves the second to a closure that
 * runs when a theme is first picked. Both return a provider even after a failed read, so callers
 * get no null.
 */
#include "events/framework/ui/themes/CommonEventThemesProviderScriptable.h"

#include "core/json/LimitedJson.h"
#include "core/log/Logging.h"
#include "l10n/themes/ThemeAssets.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::Core::EventThemesJson {

namespace {

using Json = nlohmann::ordered_json;
using Localization::ThemeStringKeysSetting;

struct PairSource {
    std::string Key;
    bool IsDefault = false;
    Json Setting;
};

void Report(const std::string& where, const std::string& problem) {
    Log::Write(Log::LogType::Warning,
               "Events: the themes of " + where + " are not usable (" + problem + "); its looks stay empty.");
}

// None (after one log line) when the text is not a themes document.
std::optional<std::vector<PairSource>> ReadPairs(std::string_view text, const std::string& where) {
    // Checked on the raw text, so a document nested too deep is refused before a tree is built for
    // it.
    if (Corvane::Json::NestsDeeperThan(text)) {
        Report(where, "nested too deep");
        return std::nullopt;
    }
    // With exceptions turned off a syntax error gives a discarded value instead of a throw.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        Report(where, "not valid JSON");
        return std::nullopt;
    }
    // The contains test must come first: operator[] on a const object is undefined for an absent
    // key.
    if (!document.is_object() || !document.contains("Themes") || !document["Themes"].is_array()) {
        Report(where, "\"Themes\" is not a list");
        return std::nullopt;
    }
    std::vector<PairSource> pairs;
    for (const Json& entry : document["Themes"]) {
        // One bad pair rejects the whole document, good pairs before it included. The type check
        // on IsDefault also keeps value() below from throwing on, say, a number.
        if (!entry.is_object() || !entry.contains("Key") || !entry["Key"].is_string() ||
            !entry.contains("Setting") || (entry.contains("IsDefault") && !entry["IsDefault"].is_boolean())) {
            Report(where,
                   "a theme pair needs a \"Key\" text, a \"Setting\" and an optional \"IsDefault\" flag");
            return std::nullopt;
        }
        pairs.push_back({entry["Key"].get<std::string>(), entry.value("IsDefault", false), entry["Setting"]});
    }
    return pairs;
}

std::shared_ptr<const ThemeStringKeysSetting> MakeSetting(const std::filesystem::path& assets,
                                                          const Json& entry, const std::string& where) {
    auto source = Localization::ThemeAssets::ReadSettingSource(assets, entry, where);
    if (!source) {
        Report(where, source.Error().message);
        return nullptr;
    }
    return std::make_shared<ThemeStringKeysSetting>(source->Name, std::move(source->Colors),
                                                    std::move(source->Sprites), std::move(source->States));
}

} // namespace

std::shared_ptr<CommonEventThemesProviderLazyScriptableStrings>
ReadLazy(const std::filesystem::path& assets, std::string_view text, const std::string& where) {
    using Provider = CommonEventThemesProviderLazyScriptableStrings;
    std::vector<Provider::ThemePair> themes;
    for (auto& pair : ReadPairs(text, where).value_or(std::vector<PairSource>{})) {
        // The closure owns copies of the path and label and the moved JSON, because it can run
        // long after this function's arguments are gone.
        themes.push_back({pair.Key, pair.IsDefault, [assets, where, setting = std::move(pair.Setting)] {
                              return MakeSetting(assets, setting, where);
                          }});
    }
    return std::make_shared<Provider>(std::move(themes));
}

std::shared_ptr<CommonEventThemesProviderSimpleScriptableStrings>
ReadSimple(const std::filesystem::path& assets, std::string_view text, const std::string& where) {
    using Provider = CommonEventThemesProviderSimpleScriptableStrings;
    std::vector<Provider::ThemePair> themes;
    for (const auto& pair : ReadPairs(text, where).value_or(std::vector<PairSource>{})) {
        auto setting = MakeSetting(assets, pair.Setting, where);
        // One unusable setting empties the whole provider. With a good Light and a bad Dark
        // nothing is found here, whereas ReadLazy's provider still serves Light.
        if (!setting)
            return std::make_shared<Provider>(std::vector<Provider::ThemePair>{});
        themes.push_back({pair.Key, pair.IsDefault, std::move(setting)});
    }
    return std::make_shared<Provider>(std::move(themes));
}

} // namespace Corvane::Tallyrun::Events::Core::EventThemesJson
