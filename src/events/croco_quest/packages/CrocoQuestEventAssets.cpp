/*
 * Turns settings JSON into plain records. Each public function gives Read a lambda that pairs
 * field names with members; Read parses the bytes, lets a Reader fill a new record and returns it
 * only if the Reader met no field of the wrong kind. The Reader collects failures in one flag that
 * is never set back, so the lambdas need no checks and a later good field cannot hide an earlier
 * bad one.
 */
#include "events/croco_quest/packages/CrocoQuestEventAssets.h"

#include "core/json/LimitedJson.h"

#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestEventAssets {
namespace {

// An absent member keeps its default; one of another kind fails the asset.
class Reader {
public:
    // Only a reference is kept, so the parsed document must outlive the reader; in Read both live
    // in the same scope.
    explicit Reader(const nlohmann::json& object) : _object(object) {}
    void Text(const char* name, std::string& target) {
        if (const auto found = _object.find(name); found != _object.end()) {
            // A JSON null is another kind too: "ThemesPath": null fails the asset, while leaving
            // the member out does not. The casts to void give both branches one type.
            found->is_string() ? void(target = found->get<std::string>()) : void(_valid = false);
        }
    }
    void Texts(const char* name, std::vector<std::string>& target) {
        const auto found = _object.find(name);
        if (found == _object.end()) {
            return;
        }
        if (!found->is_array()) {
            _valid = false;
            return;
        }
        // Items are appended as they are checked, so ["a", 5] leaves "a" in the target before
        // failing; Read then throws the whole record away. An empty array is valid.
        for (const auto& item : *found) {
            if (!item.is_string()) {
                _valid = false;
                return;
            }
            target.push_back(item.get<std::string>());
        }
    }
    // Only true and false count: 1 or "true" fails the asset.
    void Flag(const char* name, bool& target) {
        if (const auto found = _object.find(name); found != _object.end()) {
            found->is_boolean() ? void(target = found->get<bool>()) : void(_valid = false);
        }
    }
    bool Valid() const { return _valid; }

private:
    const nlohmann::json& _object;
    bool _valid = true;
};

template <class Data, class Fill> std::optional<Data> Read(std::span<const std::uint8_t> json, Fill fill) {
    const auto document =
        Json::ParseLimited(std::string_view(reinterpret_cast<const char*>(json.data()), json.size()));
    // Without this check an array would pass as a record of defaults, since find on anything but
    // an object reports every member as absent.
    if (!document.is_object()) {
        return std::nullopt;
    }
    Reader reader(document);
    Data data;
    fill(reader, data);
    return reader.Valid() ? std::optional<Data>(std::move(data)) : std::nullopt;
}

} // namespace

std::optional<CrocoQuestEventBannerData> ReadBannerData(std::span<const std::uint8_t> json) {
    return Read<CrocoQuestEventBannerData>(json, [](Reader& r, CrocoQuestEventBannerData& d) {
        r.Text("BannerPhonePath", d.BannerPhonePath);
        r.Text("BannerTabletPath", d.BannerTabletPath);
        r.Text("LocalizationsPath", d.LocalizationsPath);
        r.Text("ThemesPath", d.ThemesPath);
    });
}

// An empty object gives a record with empty paths and a false flag, not none, so callers have to
// test each path they need.
std::optional<CrocoQuestEventBundleData> ReadBundleData(std::span<const std::uint8_t> json) {
    return Read<CrocoQuestEventBundleData>(json, [](Reader& r, CrocoQuestEventBundleData& d) {
        r.Text("UiSceneSettingsPath", d.UiSceneSettingsPath);
        r.Text("ThemesPath", d.ThemesPath);
        r.Text("SoundsPath", d.SoundsPath);
        r.Text("TutorialsPath", d.TutorialsPath);
        r.Text("RewardsPath", d.RewardsPath);
        r.Text("ScreenSettingsPath", d.ScreenSettingsPath);
        r.Text("WinScreenWidgetBasePath", d.WinScreenWidgetBasePath);
        r.Text("WinScreenWidgetContentPath", d.WinScreenWidgetContentPath);
        r.Text("WinScreenPromoWidgetScriptablePath", d.WinScreenPromoWidgetScriptablePath);
        r.Text("FinishContentLosePath", d.FinishContentLosePath);
        r.Text("WelcomePopupContent", d.WelcomePopupContent);
        r.Flag("UseCustomActionSheet", d.UseCustomActionSheet);
    });
}

// A missing "TutorialPages" gives an empty list, not none.
std::optional<CrocoQuestTutorialPages> ReadTutorialPages(std::span<const std::uint8_t> json) {
    return Read<CrocoQuestTutorialPages>(
        json, [](Reader& r, CrocoQuestTutorialPages& d) { r.Texts("TutorialPages", d.TutorialPages); });
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestEventAssets
