/*
 * Turns a designer's JSON style file into a style object, degrading piece by piece instead of
 * failing. Load reads the text, parses it, then fills the colours, the digit sprites and the shake
 * curve independently, so a bad entry costs only itself. What is absent gets a fallback later: the
 * constructor supplies a flat curve, and GetColor answers Missing for a key that has no entry.
 */
#include "game_ui/board/style/ScriptableBoardStyle.h"

#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/log/Logging.h"
#include "engine/ColorUtility.h"
#include "engine/Sprite.h"
#include "engine/image/TextureLoader.h"
#include "engine/tween/EaseCurve.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Corvane::Tallyrun::GameUi {

namespace {

// Two keys of value 0, at times 0 and 1, give a shake that moves nothing while still being a real
// curve object.
std::shared_ptr<const Engine::EaseCurve> FlatCurve() {
    return std::make_shared<const Engine::EaseCurve>(std::vector<Engine::Keyframe>{{0, 0}, {1, 0}});
}

// Each key is [time, value] or [time, value, inTangent, outTangent]; a shorter or non-numeric one
// is dropped. From [[0, 0], [0.5], [1, 0, 2, 2]] two frames remain, and only the second takes
// tangents from the file. When no key survives, the flat curve is used, so the result is never
// null.
std::shared_ptr<const Engine::EaseCurve> ReadCurve(const nlohmann::json& keys) {
    std::vector<Engine::Keyframe> frames;
    for (const nlohmann::json& key : keys) {
        if (!key.is_array() || key.size() < 2 || !key[0].is_number() || !key[1].is_number()) {
            continue;
        }
        Engine::Keyframe frame;
        frame.time = key[0].get<float>();
        frame.value = key[1].get<float>();
        if (key.size() >= 4 && key[2].is_number() && key[3].is_number()) {
            frame.inTangent = key[2].get<float>();
            frame.outTangent = key[3].get<float>();
        }
        frames.push_back(frame);
    }
    if (frames.empty()) {
        return FlatCurve();
    }
    return std::make_shared<const Engine::EaseCurve>(std::move(frames));
}

std::shared_ptr<ScriptableBoardStyle> Empty() {
    return std::make_shared<ScriptableBoardStyle>(std::vector<ScriptableBoardStyle::ColorContainer>{},
                                                  FlatCurve(),
                                                  std::vector<std::shared_ptr<Engine::Sprite>>{});
}

} // namespace

// A null curve is replaced here, which is why ShakeAnimation never returns null and Load can pass
// on an unset pointer.
ScriptableBoardStyle::ScriptableBoardStyle(std::vector<ColorContainer> colors,
                                           std::shared_ptr<const Engine::EaseCurve> shakeAnimation,
                                           std::vector<std::shared_ptr<Engine::Sprite>> numbers)
    : _colors(std::move(colors)), _shakeAnimation(shakeAnimation ? std::move(shakeAnimation) : FlatCurve()),
      _numbers(std::move(numbers)) {}

Engine::Color ScriptableBoardStyle::GetColor(BoardStyleColorKey key) const {
    for (const ColorContainer& entry : _colors) {
        if (entry.Name == key) {
            return entry.Color;
        }
    }
    return Missing;
}

std::shared_ptr<ScriptableBoardStyle> ScriptableBoardStyle::Load(const std::filesystem::path& file,
                                                                 const std::filesystem::path& spriteFolder) {
    namespace RegularFile = Corvane::DataManagement::RegularFile;
    auto text = RegularFile::TryReadText(file, RegularFile::Limits::SettingsJson, RegularFile::Links::Follow);
    if (!text) {
        Log::Write(Log::LogType::Error,
                   text.Error().message + " Every colour of the board style is missing.");
        return Empty();
    }
    const nlohmann::json document = Corvane::Json::ParseLimited(*text);
    if (!document.is_object()) {
        Log::Write(Log::LogType::Error,
                   "The board style " + file.string() + " is not a JSON object; every colour is missing.");
        return Empty();
    }

    std::vector<ColorContainer> colors;
    // A section that is absent or of another type is passed over without a log, and its list stays
    // empty.
    if (const auto found = document.find("colors"); found != document.end() && found->is_object()) {
        for (const auto& [name, value] : found->items()) {
            const auto key = Base::ParseEnum<BoardStyleColorKey>(name);
            // The type is tested first because get<std::string>() throws on a JSON value that is
            // not a string.
            const auto color = value.is_string()
                                   ? Engine::ColorUtility::TryParseHtmlHexString(value.get<std::string>())
                                   : std::nullopt;
            if (!key || !color) {
                Log::Write(Log::LogType::Error,
                           "The board style " + file.string() + " has an unusable colour \"" + name + "\".");
                continue;
            }
            colors.push_back({*key, *color});
        }
    }

    std::vector<std::shared_ptr<Engine::Sprite>> numbers;
    if (const auto found = document.find("numbers"); found != document.end() && found->is_array()) {
        for (const nlohmann::json& name : *found) {
            // Skipped entries leave no gap: ["num_1", 5, "num_2"] puts num_2 at index 1. A sprite
            // that fails to load does keep its position, through the placeholder.
            if (!name.is_string()) {
                continue;
            }
            const std::string spriteName = name.get<std::string>();
            auto sprite = Engine::TextureLoader::SpriteOrPlaceholder(
                Engine::TextureLoader::FromPngFile((spriteFolder / (spriteName + ".png")).string()),
                spriteName);
            // The cell reads a digit back from its sprite's name.
            if (sprite != Engine::Sprite::Placeholder()) {
                // The placeholder is recognised by pointer, so it is one shared object, and naming
                // it would rename it for every holder.
                sprite->SetName(spriteName);
            }
            numbers.push_back(std::move(sprite));
        }
    }

    // Stays null when the file has no curve array; the constructor then fills in.
    std::shared_ptr<const Engine::EaseCurve> shake;
    if (const auto found = document.find("shakeAnimation"); found != document.end() && found->is_array()) {
        shake = ReadCurve(*found);
    }
    return std::make_shared<ScriptableBoardStyle>(std::move(colors), std::move(shake), std::move(numbers));
}

} // namespace Corvane::Tallyrun::GameUi
