// A finished game's score goes through AddProgress, and a new basic catalog
// through UpdateBasicModels; both end in a save whose encoding runs on the
// main thread (the write itself is the save queue's), so it is measured
// with them. Sizes: 50, 500 and 5,000 basic avatars; the target is 500
// under 1 ms. Cost should grow linearly with the avatars.

#include "avatars/AvatarsBenchSupport.h"
#include "avatars/core/AvatarsBasicController.h"
#include "avatars/core/AvatarsDataController.h"
#include "avatars/protocol/AvatarsUserProfileController.h"
#include "avatars/protocol/IAvatarsBackend.h"
#include "core/utils/ApplicationUtils.h"
#include "records/save/IDiskOperations.h"
#include "storage/serialization/GeneratedContainer.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

using namespace Corvane::Avatars;
using Bytes = std::vector<std::uint8_t>;
using namespace Corvane::Avatars::Bench;

// Avatars that each need more than any run adds, so every call finds the
// same current one in the middle of the list.
AvatarsCatalogResponseBasicModel CatalogOf(std::int64_t count) {
    AvatarsCatalogResponseBasicModel catalog;
    catalog.cdn = {"https://content.invalid/"};
    for (std::int64_t i = 0; i < count; ++i) {
        AvatarsCatalogResponseBasicAvatarModel entry;
        entry.avatar_id = static_cast<std::uint32_t>(i + 1);
        entry.res = "basic/" + std::to_string(i + 1);
        entry.order = static_cast<std::uint32_t>(i + 1);
        entry.rules.Add(0, 2'000'000'000u);
        catalog.models.push_back(std::move(entry));
    }
    return catalog;
}

struct Module {
    explicit Module(std::int64_t count)
        : catalog(CatalogOf(count)), bytes(Corvane::Serialization::GeneratedContainer<
                                           AvatarsCatalogResponseBasicModel>::SerializeContainer(catalog)),
          data(disk), profile(claims, data, backend),
          basic(data, backend, profile, disk, std::span<const std::uint8_t>(bytes)) {
        // Half of them earned: the current one is in the middle.
        for (std::size_t i = 0; i < data.Data().BasicModels.size() / 2; ++i) {
            AvatarBasicModel& model = data.Data().BasicModels[i];
            model.ForEachProgress(
                [](AvatarBasicModelProgress& p) { p.Current = p.CurrentOnWidget = p.Required; });
        }
    }

    AvatarsCatalogResponseBasicModel catalog;
    Bytes bytes;
    DroppingDisk disk;
    SilentBackend backend;
    NoClaims claims;
    AvatarsDataController data;
    AvatarsUserProfileController profile;
    AvatarsBasicController basic;
};

void UseTemporaryFolder() {
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory(
        (std::filesystem::temp_directory_path() / "tallyrun_avatars_bench").string());
}

void BM_AddProgress(benchmark::State& state) {
    UseTemporaryFolder();
    Module module(state.range(0));
    for (auto _ : state) {
        module.basic.AddProgress({{0, 620}});
    }
}
BENCHMARK(BM_AddProgress)->ArgName("models")->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_UpdateBasicModels(benchmark::State& state) {
    UseTemporaryFolder();
    Module module(state.range(0));
    for (auto _ : state) {
        module.basic.UpdateBasicModels(module.catalog.models);
    }
}
BENCHMARK(BM_UpdateBasicModels)
    ->ArgName("models")
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
