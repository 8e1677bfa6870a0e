/*
 * Turns a JSON sound set into a settings object with its clips loaded. Load reads the file and
 * hands its text to Parse, which fills in the priority, sounds and playlists and calls ReadClips
 * for the variants of each. Helpers throw Invalid on a malformed value, and Parse turns that into
 * an error result, so one bad value rejects the whole set. A clip that is absent or will not load
 * costs only its own variant.
 */
#include "l10n/sound/SoundSettingsAssets.h"

#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/log/EngineConsole.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Corvane::Tallyrun::Sound::SoundSettingsAssets {

namespace {

using Json = nlohmann::ordered_json;

// Thrown and caught within this file only; the message becomes the text of the error result.
struct Invalid {
    std::string message;
};

// An absent field gives the fallback, but one present with another type, null included, is an
// error rather than a default.
float Number(const Json& object, const char* name, float fallback, const std::string& where) {
    if (!object.contains(name)) {
        return fallback;
    }
    if (!object[name].is_number()) {
        throw Invalid{where + ": \"" + name + "\" is not a number"};
    }
    return object[name].get<float>();
}

// Tests for an object first because list entries come here unchecked; a bare number in "Sounds"
// fails with this message.
std::string Text(const Json& object, const char* name, const std::string& where) {
    if (!object.is_object() || !object.contains(name) || !object[name].is_string()) {
        throw Invalid{where + ": \"" + name + "\" is missing or not a text"};
    }
    return object[name].get<std::string>();
}

// Clips keep their order in the file, which is the order an unshuffled playlist plays them in. An
// owner without "Clips" gives an empty list, not an error.
std::vector<AudioClipModel> ReadClips(const std::filesystem::path& assets, const Json& owner,
                                      const std::string& where) {
    std::vector<AudioClipModel> clips;
    if (!owner.contains("Clips")) {
        return clips;
    }
    if (!owner["Clips"].is_array()) {
        throw Invalid{where + ": \"Clips\" is not a list"};
    }
    for (const Json& entry : owner["Clips"]) {
        // Read before the numbers, so an entry that is not an object is refused here.
        const std::string file = Text(entry, "File", where);
        AudioClipModel model;
        model.MinPitch = Number(entry, "MinPitch", 1, where);
        model.MaxPitch = Number(entry, "MaxPitch", 1, where);
        model.VolumeFactor = Number(entry, "VolumeFactor", 1, where);
        const auto path = assets / file;
        // The name was well formed, so a file absent from disk is logged and skipped instead of
        // thrown.
        if (!std::filesystem::is_regular_file(path)) {
            Log::EngineConsole::LogError("[Sound] " + where + ": the clip " + file +
                                         " is missing and is left out");
            continue;
        }
        model.AudioClip = Engine::AudioClip::Load(path.string());
        // A clip that loads with zero samples is dropped like one that fails to load.
        if (!model.AudioClip || model.AudioClip->samples() == 0) {
            // The clip loader has logged why.
            Log::EngineConsole::LogError("[Sound] " + where + ": the clip " + file +
                                         " cannot be played and is left out");
            continue;
        }
        clips.push_back(std::move(model));
    }
    return clips;
}

} // namespace

Base::Result<std::shared_ptr<SoundEngineSettingsScriptable>, SoundSettingsError>
Load(const std::filesystem::path& assets, const std::filesystem::path& file) {
    namespace RegularFile = Corvane::DataManagement::RegularFile;
    auto text = RegularFile::TryReadText(file, RegularFile::Limits::SettingsJson, RegularFile::Links::Follow);
    if (!text) {
        // A missing file gets a short message naming its path; other failures pass on the reader's
        // own message.
        return Base::Fail(SoundSettingsError::Unreadable,
                          text.Error().reason == RegularFile::ReadFailure::Missing
                              ? "cannot read " + file.string()
                              : text.Error().message);
    }
    return Parse(assets, *text, file.filename().string());
}

Base::Result<std::shared_ptr<SoundEngineSettingsScriptable>, SoundSettingsError>
Parse(const std::filesystem::path& assets, std::string_view text, const std::string& where) {
    try {
        Json document;
        try {
            // Checked on the raw text, before a tree is built from it. The Invalid thrown here
            // passes the inner catch, which takes only the library's exceptions, and lands in the
            // outer one.
            if (Corvane::Json::NestsDeeperThan(text)) {
                throw Invalid{where + " nests deeper than " + std::to_string(Corvane::Json::MaxDepth) +
                              " levels"};
            }
            document = Json::parse(text);
        } catch (const Json::exception&) {
            throw Invalid{where + " is not valid JSON"};
        }
        if (!document.is_object()) {
            throw Invalid{where + " does not hold a sound set"};
        }
        auto settings = std::make_shared<SoundEngineSettingsScriptable>();
        if (document.contains("Priority")) {
            const Json& priority = document["Priority"];
            // The type is tested first, so 127.0 is refused as a float and a text never reaches
            // get<int>.
            if (!priority.is_number_integer() || priority.get<int>() < 0 || priority.get<int>() > 255) {
                throw Invalid{where + ": \"Priority\" is a whole number from 0 to 255"};
            }
            settings->_priority = static_cast<std::uint8_t>(priority.get<int>());
        }
        if (document.contains("Sounds")) {
            if (!document["Sounds"].is_array()) {
                throw Invalid{where + ": \"Sounds\" is not a list"};
            }
            for (const Json& entry : document["Sounds"]) {
                SoundModel model;
                model.Id = Text(entry, "Id", where);
                // Names the entry in later messages, such as "game_sounds.json Match". Equal ids
                // within one set are not checked here; both entries are kept.
                const std::string at = where + " " + model.Id;
                model.MaxCountSameTime = Number(entry, "MaxCountSameTime", 0, at);
                model.AudioClipModels = ReadClips(assets, entry, at);
                settings->_soundModels.push_back(std::move(model));
            }
        }
        if (document.contains("Playlists")) {
            if (!document["Playlists"].is_array()) {
                throw Invalid{where + ": \"Playlists\" is not a list"};
            }
            for (const Json& entry : document["Playlists"]) {
                MusicPlaylist playlist;
                playlist.Id = Text(entry, "Id", where);
                const std::string at = where + " " + playlist.Id;
                // value() returns false for an absent flag but throws the library's type error for
                // one that is not a boolean, which the last catch below reports.
                playlist.ShuffleClips = entry.value("ShuffleClips", false);
                playlist.SavePositionBetweenReloads = entry.value("SavePositionBetweenReloads", false);
                playlist.AudioClipModels = ReadClips(assets, entry, at);
                settings->_playlists.push_back(std::move(playlist));
            }
        }
        return settings;
    } catch (const Invalid& invalid) {
        // The partly filled set is dropped with the try block, so callers get a whole set or none.
        return Base::Fail(SoundSettingsError::Invalid, invalid.message);
    } catch (const Json::exception&) {
        return Base::Fail(SoundSettingsError::Invalid, where + " holds a value of the wrong type");
    }
}

} // namespace Corvane::Tallyrun::Sound::SoundSettingsAssets
