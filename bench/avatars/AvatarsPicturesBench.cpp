// Pictures for a screenful of avatar cells: every cell asks its kind's
// sprite cache. Loaded, a request is a use-count step (and its release);
// not loaded, it is a package read and a PNG decode of a shipped picture.
// Sizes: 20, 200 and 2,000 cells; the target is under 5 us a loaded request,
// so 200 cells cost well under a frame. Cost should grow linearly.

#include "avatars/core/AvatarsCatalogController.h"
#include "avatars/core/AvatarsResourceController.h"
#include "avatars/ui/AvatarsContent.h"
#include "engine/packages/PackageAssetBundle.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Avatars;
using Bytes = std::vector<std::uint8_t>;

// Packs the shipped PNG and a JSON listing of the package's resources into one in-memory package.
// Each resource is stored under the hash of its name, so the names hashed below must match those
// in the listing.
Bytes PicturePackage() {
    std::ifstream in(TALLYRUN_AVATARS_PICTURE, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. The default-built second iterator marks the end of the stream.
    const Bytes png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string listing =
        R"({"resources":[{"name":"cvr_content","path":"/cvr_content.json"},{"name":"thumbnail","path":"/thumbnail.png"}]})";
    Corvane::CVR::CvrPackageWriter writer(false);
    writer.AddResource(Corvane::CVR::HashValue::Hash("thumbnail"), png);
    writer.AddResource(Corvane::CVR::HashValue::Hash("cvr_content"), Bytes(listing.begin(), listing.end()));
    return writer.Build();
}

// Every file is the shipped picture, opened from memory at once.
class MemoryContent final : public IAvatarsContent {
public:
    // Answers before it returns, so no frame or thread has to run between a request and its
    // picture. The package is opened anew for each request, which is part of what the unloaded
    // case measures.
    void RequestContent(AvatarsContentRequest request) override {
        request.OnSuccess(
            OpenPictureFile(Corvane::Engine::PackageAssetBundle::LoadFromMemory(_package, "picture")));
    }
    bool ContentCached(const std::string&) const override { return true; }
    void InvalidateContent(const std::string&) override {}
    std::string LocalCdn() const override { return "shipped/"; }
    void UnloadSprite(const AvatarSpritePtr&) override {}

private:
    // Built once with the object, so reading the PNG from disk and packing it stay out of the
    // timed loops.
    Bytes _package = PicturePackage();
};

// A catalog that counts as downloaded and is never updating, so the cache has no catalog work to
// wait for. It offers no hosts, and its update calls do nothing.
class NoHosts final : public AvatarsCatalogControllerBase {
public:
    AvatarType Type() const override { return AvatarType::Basic; }
    const std::string& Etag() const override { return _etag; }
    bool IsUpdating() const override { return false; }
    bool IsDownloaded() const override { return true; }
    void UpdateCatalog(bool) override {}
    void ForceUpdateCatalogLastAttempt() override {}
    void AbortCatalogUpdating() override {}
    std::vector<std::string> ProvideCdns() const override { return {}; }

private:
    // Kept as a member because Etag returns a reference, which has to outlive the call.
    std::string _etag;
};

// Gives each cell its own id and path (1 with "basic/1", 2 with "basic/2"), so no two cells of a
// pass ask for the same picture.
std::vector<AvatarsCatalogResponseAvatarModel> Entries(std::int64_t count) {
    std::vector<AvatarsCatalogResponseAvatarModel> entries(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].avatar_id = static_cast<std::uint32_t>(i + 1);
        entries[i].res = "basic/" + std::to_string(i + 1);
    }
    return entries;
}

// Each cell asks for its picture, then every picture is given back.
void RequestAndRelease(benchmark::State& state, AvatarsResourceController& cache,
                       const std::vector<AvatarsCatalogResponseAvatarModel>& entries) {
    std::vector<AvatarSpritePtr> shown;
    // Reserved once, and clear() keeps the capacity, so the vector does not grow inside the timed
    // loop when each request delivers one sprite.
    shown.reserve(entries.size());
    for (auto _ : state) {
        for (const auto& entry : entries) {
            cache.RequestAvatarSprite(
                entry, [&shown](AvatarSpritePtr sprite) { shown.push_back(std::move(sprite)); });
        }
        // Releasing waits until all cells have asked, so the whole screenful is in use at once, as
        // it would be on screen.
        for (const auto& sprite : shown) {
            cache.ReleaseSprite(sprite);
        }
        // Drops the pointers just released; otherwise the next pass would release them a second
        // time.
        shown.clear();
    }
    // An item is one request together with its release: 10 passes over 200 cells count as 2,000
    // items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

void BM_LoadedPictures(benchmark::State& state) {
    MemoryContent content;
    NoHosts catalog;
    AvatarsResourceController cache(content, catalog, 180);
    const auto entries = Entries(state.range(0));
    // One extra use of each picture is held for the whole run. A timed request then takes the
    // count from 1 to 2 and its release back to 1, never to 0, so the picture stays loaded.
    std::vector<AvatarSpritePtr> held;
    for (const auto& entry : entries) {
        cache.RequestAvatarSprite(entry,
                                  [&held](AvatarSpritePtr sprite) { held.push_back(std::move(sprite)); });
    }
    RequestAndRelease(state, cache, entries);
}
BENCHMARK(BM_LoadedPictures)
    ->Arg(20)
    ->Arg(200)
    ->Arg(2000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// Unlike the loaded case, nothing is held here: each pass gives back the only uses taken, so the
// next pass starts again from the package and the decode. Holding a sprite outside the loop would
// turn this into the loaded case.
void BM_UnloadedPictures(benchmark::State& state) {
    MemoryContent content;
    NoHosts catalog;
    AvatarsResourceController cache(content, catalog, 180);
    const auto entries = Entries(state.range(0));
    RequestAndRelease(state, cache, entries);
}
BENCHMARK(BM_UnloadedPictures)
    ->Arg(20)
    ->Arg(200)
    ->Arg(2000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
