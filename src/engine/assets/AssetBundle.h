#pragma once

#include "base/Result.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/image/SpriteAtlas.h"
#include "engine/image/TextureLoader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {

// Where a bundle's files come from: a folder, or a resource package read by
// the storage layer. Names are relative, '/'-separated, and already checked
// by the bundle.
class IAssetSource {
public:
    virtual ~IAssetSource() = default;
    // The bytes of that file, or nothing when there is none.
    virtual std::optional<std::vector<std::uint8_t>> Read(const std::string& name) const = 0;
    // Every file name, sorted.
    virtual std::vector<std::string> List() const = 0;
};

enum class AssetBundleError {
    BadName,  // absolute, with "..", a backslash or an empty part
    Missing,  // no such folder or file
    BadAsset, // the file is there but is no picture (or no atlas)
};

// Pictures and atlases by name from one source. A loaded texture is kept
// (the same object on every load) until Unload. An atlas is a PNG picture
// with a text file of the same name plus ".atlas" beside it, one sprite a
// line: "name x y width height" in pixels from the bottom left, optionally
// followed by the four borders "left bottom right top".
class AssetBundle {
public:
    // Files under `folder` (which must exist).
    static Base::Result<std::shared_ptr<AssetBundle>, AssetBundleError>
    LoadFromFolder(const std::string& folder);
    static std::shared_ptr<AssetBundle> FromSource(std::string name, std::unique_ptr<IAssetSource> source);

    // Whether a name stays inside its bundle: relative, no "." or ".." part,
    // no empty part, no backslash, no NUL.
    static bool IsSafeName(const std::string& name);

    const std::string& name() const { return _name; }
    bool Contains(const std::string& assetName) const;
    std::vector<std::string> GetAllAssetNames() const;
    Base::Result<std::vector<std::uint8_t>, AssetBundleError> LoadBytes(const std::string& assetName) const;
    Base::Result<std::shared_ptr<Texture2D>, AssetBundleError> LoadTexture(const std::string& assetName);
    // A sprite of the whole picture, or the placeholder sprite with one
    // logged error.
    std::shared_ptr<Sprite> LoadSprite(const std::string& assetName, float pixelsPerUnit = 100,
                                       Vector4 border = {});
    Base::Result<std::shared_ptr<SpriteAtlas>, AssetBundleError> LoadAtlas(const std::string& assetName);
    // Forgets the loaded textures; with `unloadAllLoadedObjects` also
    // destroys them (sprites drawing them then show the placeholder).
    void Unload(bool unloadAllLoadedObjects);

    AssetBundle(std::string name, std::unique_ptr<IAssetSource> source)
        : _name(std::move(name)), _source(std::move(source)) {}

private:
    std::string _name;
    std::unique_ptr<IAssetSource> _source;
    std::map<std::string, std::shared_ptr<Texture2D>> _textures;
};

} // namespace Corvane::Engine
