#include "l10n/FontBundle.h"

#include <filesystem>

#include "engine/assets/AssetBundle.h"
#include "engine/text/FontAsset.h"
#include "storage/packages/SimpleCvrPackageParser.h"

namespace Corvane::Localization {

namespace {

// The files of a resource package, by resource name.
class PackageSource final : public Engine::IAssetSource {
public:
    explicit PackageSource(std::unique_ptr<CVR::SimpleCvrPackageParser> parser) : _parser(std::move(parser)) {}

    std::optional<std::vector<std::uint8_t>> Read(const std::string& name) const override {
        return _parser->ResourceBytes(name);
    }
    // A package keeps hashes, not names.
    std::vector<std::string> List() const override { return {}; }

private:
    std::unique_ptr<CVR::SimpleCvrPackageParser> _parser;
};

} // namespace

std::shared_ptr<TextFontFile> FontBundle::Load(const std::string& path) {
    auto parser = std::make_unique<CVR::SimpleCvrPackageParser>();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || !parser->Initialize(std::filesystem::path(path))) {
        return nullptr;
    }
    const std::shared_ptr<Engine::AssetBundle> bundle =
        Engine::AssetBundle::FromSource(path, std::make_unique<PackageSource>(std::move(parser)));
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
