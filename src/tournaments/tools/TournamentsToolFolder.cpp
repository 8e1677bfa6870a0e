// The data folder's parts the seed command fills: the desktop host's ids
// and the content client's cache.
#include "core/data/AtomicFile.h"
#include "core/data/RegularFile.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/json/LimitedJson.h"
#include "core/runtime/CTime.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "net/cgas/CacheController.h"
#include "net/cgas/CgasAnalytics.h"
#include "tournaments/backend/Optimize.h"
#include "tournaments/tools/TournamentsToolFiles.h"

#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>

namespace Corvane::Tallyrun::Tournaments::Tools {

namespace fs = std::filesystem;
namespace {
// Gives 32 random hex digits with dashes before digits 8, 12, 16 and 20, so 36 characters in
// groups of 8-4-4-4-12. UserId checks for that same length when it reads an id back. The generator
// comes by reference, so successive calls go on in its sequence and do not repeat an id.
std::string UuidText(std::mt19937_64& random) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) {
            text += '-';
        }
        text += Hex[random() % 16];
    }
    return text;
}

} // namespace

// The desktop host's user id, made (with the other ids) when the folder has none.
std::optional<std::string> UserId(const fs::path& dataDir) {
    namespace RegularFile = DataManagement::RegularFile;
    const fs::path path = dataDir / "native" / "ids.json";
    if (auto text =
            RegularFile::TryReadText(path, RegularFile::Limits::NativeJson, RegularFile::Links::Follow)) {
        const nlohmann::json ids = Json::ParseLimited(*text);
        // The checks run left to right, each making the next one valid: a const JSON object may
        // not be indexed with a key it lacks, and get throws on a value that is no string. An ids
        // file that fails them is left as it is, not replaced with new ids.
        if (ids.is_object() && ids.contains("cuid") && ids["cuid"].is_string() &&
            ids["cuid"].get<std::string>().size() == 36) {
            return ids["cuid"].get<std::string>();
        }
        std::cerr << "tallyrun-tournaments: " << path.string() << " holds no user id\n";
        return std::nullopt;
    }
    std::mt19937_64 random(std::random_device{}());
    // Made ahead of the object because the same id is both stored and returned; a later call on
    // this folder then reads it back from the file.
    const std::string cuid = UuidText(random);
    const nlohmann::json ids = {{"installation_id", UuidText(random)},
                                {"cuid", cuid},
                                {"install_time_ms", Optimize::UtcNowUnixSeconds() * 1000},
                                {"sessions", 0}};
    const std::string text = ids.dump(2) + "\n";
    // A new data folder has no "native" directory yet, so it is made before the write. This call
    // throws when it cannot, which leaves the function without returning an id.
    fs::create_directories(path.parent_path());
    DataManagement::AtomicFile::WriteAllBytes(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return cuid;
}

// Stores the bundle as the content client keeps a downloaded resource.
bool CacheBundle(const fs::path& dataDir, const std::vector<std::uint8_t>& bytes) {
    // The cache hands its follow-up work to this queue in place of a running game loop, and the
    // loop below plays that part. The queue is declared before the cache because the cache's
    // callback refers to it.
    std::vector<std::function<void()>> jobs;
    CGAS::CacheController cache(dataDir / "persistent", std::make_shared<Json::LibraryJsonProvider>(),
                                std::make_shared<CGAS::Analytics>("tool"),
                                [&jobs](std::function<void()> job) { jobs.push_back(std::move(job)); });
    std::optional<bool> stored;
    CGAS::CachedResourceMetaV2 meta;
    meta.LastAccessTimeUtc = Core::CTime::UtcNow().ToString();
    cache.CacheResource(SampleResource, bytes, meta, [&stored](bool written) { stored = written; });
    // Runs until the cache has answered and the queue is empty. Each round takes the whole queue
    // out first, since a job may add new ones, and pushing into the vector being walked would
    // invalidate the iteration. Drain then runs what was posted to the main thread.
    while (!stored || !jobs.empty()) {
        auto pending = std::exchange(jobs, {});
        for (auto& job : pending) {
            job();
        }
        Core::GamehostMainThreadDispatcher::Drain();
        // With no job in this round, no answer and nothing running in the cache, no callback is to
        // be expected, and without this exit the loop would spin forever. The missing answer then
        // counts as not stored.
        if (pending.empty() && !stored && cache.RunningJobs() == 0) {
            break;
        }
    }
    return stored.value_or(false);
}
} // namespace Corvane::Tallyrun::Tournaments::Tools
