// Reads arbitrary bytes as an asset bundle's files: an atlas's sprite list
// beside a good picture, a picture, and a whole resource package opened as
// a bundle. A load answers the asset or a reason; it may not crash, read
// past its input or throw.
//
// The first byte chooses the file, the rest is its content.

#include "base/Base64.h"
#include "core/runtime/Runtime.h"
#include "engine/assets/AssetBundle.h"
#include "engine/packages/PackageAssetBundle.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace Corvane;

// A bundle's files held in memory.
class MemorySource final : public Engine::IAssetSource {
public:
    explicit MemorySource(std::map<std::string, std::vector<std::uint8_t>> files)
        : _files(std::move(files)) {}
    std::optional<std::vector<std::uint8_t>> Read(const std::string& name) const override {
        const auto it = _files.find(name);
        return it == _files.end() ? std::nullopt : std::optional(it->second);
    }
    std::vector<std::string> List() const override {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : _files) {
            names.push_back(name);
        }
        return names;
    }

private:
    std::map<std::string, std::vector<std::uint8_t>> _files;
};

// A 1x1 picture, the smallest an atlas can lie about.
const std::vector<std::uint8_t>& Picture() {
    static const std::vector<std::uint8_t> png = Base::Base64::Decode(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==");
    return png;
}

std::shared_ptr<Engine::AssetBundle> Bundle(std::map<std::string, std::vector<std::uint8_t>> files) {
    return Engine::AssetBundle::FromSource("fuzz", std::make_unique<MemorySource>(std::move(files)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Textures and sprites are engine objects of the process-wide registry.
    static Core::InstalledRuntime runtime;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::vector<std::uint8_t> content(data + 1, data + size);
    switch (data[0] % 3) {
    case 0: {
        const auto bundle = Bundle({{"a.png", Picture()}, {"a.png.atlas", content}});
        (void)bundle->LoadAtlas("a.png");
        bundle->Unload(true);
        break;
    }
    case 1: {
        const auto bundle = Bundle({{"p.png", content}});
        (void)bundle->LoadSprite("p.png");
        bundle->Unload(true);
        break;
    }
    case 2:
        if (const auto bundle = Engine::PackageAssetBundle::LoadFromMemory(content, "fuzz")) {
            for (const char* name : {"a.png", "a.png.atlas", "settings.json"}) {
                (void)bundle->LoadBytes(name);
            }
            (void)bundle->LoadAtlas("a.png");
            bundle->Unload(true);
        }
        break;
    }
    return 0;
}
