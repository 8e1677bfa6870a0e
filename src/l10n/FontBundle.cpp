#include "l10n/FontBundle.h"

#include <filesystem>

#include "engine/text/FontAsset.h"
#include "storage/packages/SimpleCvrPackageParser.h"

namespace Corvane::Localization {

std::shared_ptr<TextFontFile> FontBundle::Load(const std::string& path) {
    auto parser = std::make_shared<CVR::SimpleCvrPackageParser>();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || !parser->Initialize(std::filesystem::path(path))) {
        return nullptr;
    }
    const std::optional<std::string> description = parser->TryGetResourceString(FontFileResource);
    if (!description) {
        return nullptr;
    }
    auto resolve = [&parser](std::string_view fileName) -> std::shared_ptr<Engine::FontAsset> {
        // A name is a resource of this package; its extension is not part of it.
        const std::string stem = std::filesystem::path(fileName).stem().string();
        std::optional<std::vector<std::uint8_t>> bytes = parser->ResourceBytes(stem);
        if (!bytes) {
            return nullptr;
        }
        Engine::FontAsset::LoadResult font = Engine::FontAsset::LoadFromMemory(std::move(*bytes), std::string(fileName));
        return font ? *font : nullptr;
    };
    auto file = TextFontFile::Parse(*description, resolve);
    if (!file) {
        return nullptr;
    }
    return std::make_shared<TextFontFile>(std::move(file).Value());
}

} // namespace Corvane::Localization
