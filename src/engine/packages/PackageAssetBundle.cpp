/*
 * Serves the resources of a package as an asset bundle. Both loaders end in LoadFromMemory, which
 * copies the bytes into a source, opens the parser on them and hands the source to the bundle;
 * bytes that cannot be read or opened give null.
 */
#include "engine/packages/PackageAssetBundle.h"

#include "core/data/RegularFile.h"
#include "storage/packages/SimpleCvrPackageParser.h"

#include <vector>

namespace Corvane::Engine::PackageAssetBundle {

namespace {

// The resources of a package held in memory.
class PackageSource final : public IAssetSource {
public:
    explicit PackageSource(std::vector<std::uint8_t> bytes) : _bytes(std::move(bytes)) {}

    // Must succeed before Read is used. The parser gets the member's bytes, not the caller's, so
    // what it was opened on lives as long as the source.
    bool Open() { return !_bytes.empty() && _parser.Initialize(std::span<const std::uint8_t>(_bytes)); }
    std::optional<std::vector<std::uint8_t>> Read(const std::string& name) const override {
        return _parser.ResourceBytes(name);
    }
    std::vector<std::string> List() const override { return {}; }

private:
    std::vector<std::uint8_t> _bytes;
    // Declared after the bytes, so it is destroyed before them; mutable because Read is const.
    mutable CVR::SimpleCvrPackageParser _parser;
};

} // namespace

std::shared_ptr<AssetBundle> LoadFromMemory(std::span<const std::uint8_t> bytes, std::string name) {
    auto source = std::make_unique<PackageSource>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    if (!source->Open()) {
        return nullptr;
    }
    return AssetBundle::FromSource(std::move(name), std::move(source));
}

std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path) {
    namespace RegularFile = DataManagement::RegularFile;
    auto bytes = RegularFile::TryReadAll(path, RegularFile::Limits::Package, RegularFile::Links::Follow);
    if (!bytes) {
        return nullptr;
    }
    return LoadFromMemory(bytes.Value(), path.string());
}

} // namespace Corvane::Engine::PackageAssetBundle
