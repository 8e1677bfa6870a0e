/*
 * Loads pictures, sprites and atlases by name from a source of raw files. LoadBytes checks the
 * name and reads the source; LoadTexture adds decoding and a cache, and both LoadSprite and
 * LoadAtlas go through it, so they share one texture per name. Errors travel up as results, except
 * in LoadSprite, which logs them and answers with a placeholder.
 */
#include "engine/assets/AssetBundle.h"

#include "core/data/RegularFile.h"
#include "core/log/EngineConsole.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Corvane::Engine {

using Base::Fail;

namespace {

// Serves the files below one root folder. Names are joined to the root unchecked, so IsSafeName
// must have passed first: in std::filesystem an absolute right-hand path replaces the left one.
class FolderSource final : public IAssetSource {
public:
    explicit FolderSource(std::filesystem::path root) : _root(std::move(root)) {}

    std::optional<std::vector<std::uint8_t>> Read(const std::string& name) const override {
        namespace RegularFile = DataManagement::RegularFile;
        auto bytes =
            RegularFile::TryReadAll(_root / name, RegularFile::Limits::Package, RegularFile::Links::Follow);
        // Every failed read comes back as nothing, whatever the reason, so LoadBytes reports them
        // all as Missing.
        if (!bytes) {
            return std::nullopt;
        }
        return std::move(*bytes);
    }

    std::vector<std::string> List() const override {
        std::vector<std::string> names;
        std::error_code ec;
        // The error_code overloads keep the walk from throwing. A root that cannot be opened gives
        // an empty list, and an error while stepping on ends the walk with the names found so far.
        for (auto it = std::filesystem::recursive_directory_iterator(_root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec)) {
                // generic_string writes '/' on every platform, the only separator IsSafeName
                // accepts.
                names.push_back(std::filesystem::relative(it->path(), _root, ec).generic_string());
            }
        }
        // Directory order is unspecified, and Contains does a binary search over this list.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path _root;
};

Base::Failure<AssetBundleError> BadName(const std::string& name) {
    return Fail(AssetBundleError::BadName,
                "The asset name \"" + name + "\" is not a name inside the bundle.");
}

} // namespace

bool AssetBundle::IsSafeName(const std::string& name) {
    // A colon is refused as well, since on Windows it can introduce a drive, as in "C:x".
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos || name.find(':') != std::string::npos) {
        return false;
    }
    std::size_t start = 0;
    // The <= lets the loop see the empty part behind a trailing slash. For "a/" the first pass
    // takes "a" and moves start to 2, the size; the second finds an empty part and refuses the
    // name. For "a" start also becomes 2, but the size is 1 and the loop ends.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

Base::Result<std::shared_ptr<AssetBundle>, AssetBundleError>
AssetBundle::LoadFromFolder(const std::string& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return Fail(AssetBundleError::Missing, "No asset folder at " + folder + ".");
    }
    // The last part of the path becomes the bundle's name, which appears in the error text of
    // LoadBytes.
    return FromSource(std::filesystem::path(folder).filename().string(),
                      std::make_unique<FolderSource>(folder));
}

std::shared_ptr<AssetBundle> AssetBundle::FromSource(std::string name, std::unique_ptr<IAssetSource> source) {
    return std::make_shared<AssetBundle>(std::move(name), std::move(source));
}

bool AssetBundle::Contains(const std::string& assetName) const {
    if (!IsSafeName(assetName)) {
        return false;
    }
    // The source is listed anew on each call, so the cost grows with the number of files;
    // LoadBytes alone is cheaper when the content is wanted anyway.
    const auto names = _source->List();
    return std::binary_search(names.begin(), names.end(), assetName);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    return _source->List();
}

Base::Result<std::vector<std::uint8_t>, AssetBundleError>
AssetBundle::LoadBytes(const std::string& assetName) const {
    if (!IsSafeName(assetName)) {
        return BadName(assetName);
    }
    auto bytes = _source->Read(assetName);
    if (!bytes) {
        return Fail(AssetBundleError::Missing,
                    "The bundle \"" + _name + "\" has no asset \"" + assetName + "\".");
    }
    return std::move(*bytes);
}

Base::Result<std::shared_ptr<Texture2D>, AssetBundleError>
AssetBundle::LoadTexture(const std::string& assetName) {
    // A cached texture that has been destroyed counts as absent: it is loaded again and its map
    // entry replaced below.
    if (auto it = _textures.find(assetName); it != _textures.end() && !it->second->IsDestroyed()) {
        return it->second;
    }
    auto bytes = LoadBytes(assetName);
    if (!bytes) {
        return bytes.Error();
    }
    auto texture = TextureLoader::FromPngBytes(bytes.Value());
    if (!texture) {
        return Fail(AssetBundleError::BadAsset,
                    "The asset \"" + assetName + "\" is no picture: " + texture.Error().message);
    }
    texture.Value()->SetName(assetName);
    // Stored only after decoding has worked, so a name that failed is tried afresh on the next
    // call.
    _textures[assetName] = texture.Value();
    return texture.Value();
}

std::shared_ptr<Sprite> AssetBundle::LoadSprite(const std::string& assetName, float pixelsPerUnit,
                                                Vector4 border) {
    auto texture = LoadTexture(assetName);
    if (!texture) {
        Log::EngineConsole::LogError("The picture \"" + assetName +
                                     "\" cannot be shown: " + texture.Error().message);
        return Sprite::Placeholder();
    }
    const auto& t = texture.Value();
    // The rectangle covers the whole picture and the pivot is its middle. Sprites are not cached:
    // each call makes a new one over the shared texture.
    auto sprite =
        Sprite::Create(t, Rect(0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())),
                       {0.5f, 0.5f}, pixelsPerUnit, border);
    sprite->SetName(assetName);
    return sprite;
}

Base::Result<std::shared_ptr<SpriteAtlas>, AssetBundleError>
AssetBundle::LoadAtlas(const std::string& assetName) {
    auto texture = LoadTexture(assetName);
    if (!texture) {
        return texture.Error();
    }
    // The suffix is added to the full name, so "icons.png" is described by "icons.png.atlas". The
    // texture loaded above stays cached even if this text is missing.
    auto text = LoadBytes(assetName + ".atlas");
    if (!text) {
        return text.Error();
    }
    std::istringstream lines(std::string(text.Value().begin(), text.Value().end()));
    std::map<std::string, SpriteAtlas::Entry> entries;
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream fields(line);
        std::string name;
        // Blank lines and lines starting with '#' are skipped but were already counted, so the
        // number in an error matches the line in the file.
        if (!(fields >> name) || name.front() == '#') {
            continue;
        }
        SpriteAtlas::Entry e;
        if (!(fields >> e.rect.x >> e.rect.y >> e.rect.width >> e.rect.height)) {
            return Fail(AssetBundleError::BadAsset, "Line " + std::to_string(number) + " of \"" + assetName +
                                                        ".atlas\" needs a name, x, y, width and height.");
        }
        // Left unchecked because borders are optional: if the line ends early, those not given
        // keep their defaults.
        fields >> e.border.x >> e.border.y >> e.border.z >> e.border.w;
        // When a name occurs twice, the later line wins.
        entries[name] = e;
    }
    return SpriteAtlas::Create(texture.Value(), std::move(entries));
}

// Without the flag, textures still held elsewhere live on, and the next load of such a name makes
// a second, separate object.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        for (auto& [name, texture] : _textures) {
            // Must come before the map is cleared, since the map may hold the last reference to
            // the texture.
            Object::DestroyImmediate(texture.get());
        }
    }
    _textures.clear();
}

} // namespace Corvane::Engine
