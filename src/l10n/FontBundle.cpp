/*
 * Loads a font description from an asset bundle and builds a TextFontFile from it. Load opens the
 * bundle, reads the description and passes TextFontFile::Parse a resolver that fetches fonts from
 * the same bundle. A failed open, read or parse ends in null.
 */
#include "l10n/FontBundle.h"

#include "engine/assets/AssetBundle.h"
#include "engine/packages/PackageAssetBundle.h"
#include "engine/text/FontAsset.h"

#include <filesystem>

namespace Corvane::Localization {

std::shared_ptr<TextFontFile> FontBundle::Load(const std::string& path) {
    const std::shared_ptr<Engine::AssetBundle> bundle = Engine::PackageAssetBundle::LoadFromFile(path);
    if (!bundle) {
        return nullptr;
    }
    const auto description = bundle->LoadBytes(FontFileResource);
    if (!description) {
        return nullptr;
    }
    auto resolve = [&bundle](std::string_view fileName) -> std::shared_ptr<Engine::FontAsset> {
        std::filesystem::path name(fileName);
        name.replace_extension();
        auto bytes = bundle->LoadBytes(name.generic_string());
        if (!bytes) {
            return nullptr;
        }
        // The bytes were looked up without the extension, but the font asset is given the full
        // file name from the description.
        Engine::FontAsset::LoadResult font =
            Engine::FontAsset::LoadFromMemory(std::move(bytes).Value(), std::string(fileName));
        return font ? *font : nullptr;
    };
    auto file = TextFontFile::Parse(std::string(description->begin(), description->end()), resolve);
    if (!file) {
        return nullptr;
    }
    return std::make_shared<TextFontFile>(std::move(file).Value());
}

} // namespace Corvane::Localization
