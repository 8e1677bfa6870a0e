/*
 * Loads gradient assets from JSON files and resolves themed colour keys to colours.
 * LoadGradientAsset reads and parses the text, then calls the Fill overload for the asset type,
 * which takes its fields through small readers. A reader uses a default for an absent field and
 * throws Invalid for a malformed one; the loader catches that, logs it and returns an error, so a
 * partly filled asset is not handed out. Theme keys are stored as text at load time, and the
 * themed linear data looks them up when Points is called.
 */
#include "ui/elements/gradients/GradientAssets.h"

#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/log/CDebug.h"
#include "engine/ColorUtility.h"
#include "l10n/themes/ThemeManager.h"

#include <nlohmann/json.hpp>

namespace Corvane::UiElements {

std::vector<VaneGradientPoint> VaneThemedLinearGradientData::Points() const {
    // Sized up front so that the result has one entry per stop, in the same order. If the second
    // of three keys is unknown, three points still come back, and the second loses its position as
    // well as its colour.
    std::vector<VaneGradientPoint> points(_points.size(), VaneGradientPoint(0, Engine::Color::clear()));
    for (std::size_t i = 0; i < _points.size(); ++i) {
        if (auto color = Localization::ThemeManager::GetColorStatic(_points[i].ColorKey)) {
            points[i] = VaneGradientPoint(_points[i].Position, *color);
        }
    }
    return points;
}

namespace {

using Json = nlohmann::json;

// Carries a message from the readers up to LoadGradientAsset, which catches it; all calls to Fill
// sit inside that try block.
struct Invalid {
    std::string message;
};

// Only an absent field gets the fallback; one that is present but null or a string is an error.
// The presence test also guards the lookup, since indexing a const JSON object needs an existing
// key. No range is checked.
float Number(const Json& o, const char* name, float fallback, const std::string& where) {
    if (!o.contains(name)) {
        return fallback;
    }
    if (!o[name].is_number()) {
        throw Invalid{where + ": \"" + name + "\" is not a number"};
    }
    return o[name].get<float>();
}

VaneGradientType Type(const Json& o, const std::string& where) {
    if (!o.contains("Type")) {
        return VaneGradientType::HorizontalLinear;
    }
    const Json& t = o["Type"];
    // Accepts the exact, case-sensitive name or its number. The string "1" matches neither form
    // and ends in the error below.
    if (t == "HorizontalLinear" || t == 0) {
        return VaneGradientType::HorizontalLinear;
    }
    if (t == "VerticalLinear" || t == 1) {
        return VaneGradientType::VerticalLinear;
    }
    throw Invalid{where + ": \"Type\" has no known value"};
}

std::uint32_t Count(const Json& o, const std::string& where) {
    if (!o.contains("PointsCount")) {
        return 72;
    }
    // Holds for whole numbers written without a sign or fraction, so -5 and 72.0 are both
    // rejected.
    if (!o["PointsCount"].is_number_unsigned()) {
        throw Invalid{where + ": \"PointsCount\" is not a count"};
    }
    return o["PointsCount"].get<std::uint32_t>();
}

const Json& Stops(const Json& o, const std::string& where) {
    // Static because the function returns a reference, which must stay valid when the list is
    // absent. Otherwise the reference points into the given object, which has to outlive its use.
    static const Json empty = Json::array();
    if (!o.contains("Points")) {
        return empty;
    }
    if (!o["Points"].is_array()) {
        throw Invalid{where + ": \"Points\" is not a list"};
    }
    return o["Points"];
}

std::vector<VaneGradientPoint> ColorStops(const Json& o, const std::string& where) {
    std::vector<VaneGradientPoint> points;
    for (const Json& p : Stops(o, where)) {
        // Despite its name, this holds the parsed colour. A stop that is no object, a missing or
        // non-string colour and an unparsable string all end as an empty value, and one such stop
        // rejects the whole asset.
        const auto text = p.is_object() && p.contains("Color") && p["Color"].is_string()
                              ? Engine::ColorUtility::TryParseHtmlString(p["Color"].get<std::string>())
                              : std::nullopt;
        if (!text) {
            throw Invalid{where + ": a stop has no colour such as \"#FF8800\""};
        }
        // Stops keep the order of the file; they are not sorted by position, and one without a
        // position gets 0.
        points.emplace_back(Number(p, "Position", 0, where), *text);
    }
    return points;
}

std::vector<VaneThemedGradientPoint> KeyStops(const Json& o, const std::string& where) {
    std::vector<VaneThemedGradientPoint> points;
    for (const Json& p : Stops(o, where)) {
        if (!p.is_object() || !p.contains("ColorKey") || !p["ColorKey"].is_string()) {
            throw Invalid{where + ": a stop has no \"ColorKey\""};
        }
        // The key is not looked up here, so an unknown one still loads without an error.
        points.push_back({Number(p, "Position", 0, where), p["ColorKey"].get<std::string>()});
    }
    return points;
}

// One overload per asset type, chosen at compile time. Fields are read in order, so the first bad
// one decides the message; names that no reader asks for are ignored.
void Fill(VaneGradientScriptable& a, const Json& o, const std::string& w) {
    a.Type = Type(o, w);
    a.Points = ColorStops(o, w);
}
void Fill(VaneThemedGradientScriptable& a, const Json& o, const std::string& w) {
    a.Type = Type(o, w);
    a.Points = KeyStops(o, w);
}
void Fill(VaneRadialGradientScriptable& a, const Json& o, const std::string& w) {
    a.PointsCount = Count(o, w);
    a.Points = ColorStops(o, w);
}
void Fill(VaneThemesRadialGradientScriptable& a, const Json& o, const std::string& w) {
    a.PointsCount = Count(o, w);
    a.Points = KeyStops(o, w);
}
void Fill(VaneLinearGradientDataSo& a, const Json& o, const std::string& w) {
    a.Data.SetAngle(Number(o, "Angle", 0, w));
    a.Data.SetPoints(ColorStops(o, w));
}
void Fill(VaneThemedLinearGradientDataSo& a, const Json& o, const std::string& w) {
    a.Data.SetAngle(Number(o, "Angle", 0, w));
    a.Data.SetThemePoints(KeyStops(o, w));
}

} // namespace

template <typename Asset>
Base::Result<std::shared_ptr<Asset>, GradientAssetError>
LoadGradientAsset(const std::filesystem::path& folder, std::string_view name) {
    namespace RegularFile = Corvane::DataManagement::RegularFile;
    const std::filesystem::path file = folder / (std::string(name) + ".json");
    const std::string where = file.filename().string();
    // Every failure goes through here, which keeps the log entry and the returned error in step.
    auto failed = [&](GradientAssetError reason, std::string message) {
        Log::CDebug::LogError("gradient " + message);
        return Base::Fail(reason, std::move(message));
    };
    auto text = RegularFile::TryReadText(file, RegularFile::Limits::SettingsJson, RegularFile::Links::Follow);
    if (!text) {
        return failed(GradientAssetError::Unreadable, "cannot read " + file.string());
    }
    // Text nested too deeply skips the parser and becomes a discarded value, the same result the
    // parser gives for bad syntax with exceptions turned off. The object test below then covers
    // both cases, along with valid JSON such as a bare list.
    const Json document = Corvane::Json::NestsDeeperThan(*text) ? Json(Json::value_t::discarded)
                                                                : Json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        return failed(GradientAssetError::Invalid, where + " does not hold a gradient");
    }
    try {
        auto asset = std::make_shared<Asset>();
        Fill(*asset, document, where);
        return asset;
    } catch (const Invalid& invalid) {
        return failed(GradientAssetError::Invalid, invalid.message);
    } catch (const Json::exception&) {
        return failed(GradientAssetError::Invalid, where + " holds a value of the wrong type");
    }
}

// The template's body is only in this source file, so other sources can link only the six types
// instantiated here. A new asset type needs a Fill overload and a line in this list.
template Base::Result<std::shared_ptr<VaneGradientScriptable>, GradientAssetError>
LoadGradientAsset<VaneGradientScriptable>(const std::filesystem::path&, std::string_view);
template Base::Result<std::shared_ptr<VaneThemedGradientScriptable>, GradientAssetError>
LoadGradientAsset<VaneThemedGradientScriptable>(const std::filesystem::path&, std::string_view);
template Base::Result<std::shared_ptr<VaneRadialGradientScriptable>, GradientAssetError>
LoadGradientAsset<VaneRadialGradientScriptable>(const std::filesystem::path&, std::string_view);
template Base::Result<std::shared_ptr<VaneThemesRadialGradientScriptable>, GradientAssetError>
LoadGradientAsset<VaneThemesRadialGradientScriptable>(const std::filesystem::path&, std::string_view);
template Base::Result<std::shared_ptr<VaneLinearGradientDataSo>, GradientAssetError>
LoadGradientAsset<VaneLinearGradientDataSo>(const std::filesystem::path&, std::string_view);
template Base::Result<std::shared_ptr<VaneThemedLinearGradientDataSo>, GradientAssetError>
LoadGradientAsset<VaneThemedLinearGradientDataSo>(const std::filesystem::path&, std::string_view);

} // namespace Corvane::UiElements
