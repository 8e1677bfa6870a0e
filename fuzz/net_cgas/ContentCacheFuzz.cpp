// Reads arbitrary bytes as the content client's files on disk: an older
// cache's JSON meta and coordinator texts through the one-time migration,
// and a current cache's meta record and coordinator record through the
// cache controller (its start-up cleaning reads every meta's access time).
// No input may crash, hang or escape as an exception; the migration must
// leave its marker whatever it met.
//
// The first byte chooses the file, the rest is its content.

#include "core/json/LibraryJsonProvider.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/runtime/Runtime.h"
#include "net/cgas/CacheController.h"
#include "net/cgas/CachePaths.h"
#include "net/cgas/CgasAnalytics.h"
#include "net/cgas/Migration.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Corvane;

const fs::path& Scratch() {
    static const fs::path path =
        fs::temp_directory_path() / ("tallyrun-fuzz-cgas-" + std::to_string(::getpid()));
    return path;
}

void Write(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

fs::path MigrationMarker(const fs::path& cache) {
    fs::path marker = cache / CGAS::CachePaths::MigrationFlagName;
    marker += CGAS::CachePaths::CorvaneMetaFormat;
    return marker;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The controllers report through the process-wide services.
    static Core::InstalledRuntime runtime;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const auto json = std::make_shared<Json::LibraryJsonProvider>();
    static const auto analytics = std::make_shared<CGAS::Analytics>("fuzz");
    const fs::path persistent = Scratch();
    const fs::path cache = CGAS::CachePaths::CacheFolder(persistent);
    std::error_code ignored;
    fs::remove_all(persistent, ignored);
    fs::create_directories(cache);
    const std::uint8_t* content = data + 1;
    const std::size_t length = size - 1;
    switch (data[0] % 4) {
    case 0: // an older cache's meta text
        Write(cache / "packs" / ("level.bin" + std::string(CGAS::CachePaths::CorvaneMetaFormat)), content,
              length);
        CGAS::MigrateToBinary(cache, *json, *analytics);
        break;
    case 1: // an older cache's coordinator text
        Write(cache / CGAS::CachePaths::CoordCacheFileName, content, length);
        CGAS::MigrateToBinary(cache, *json, *analytics);
        break;
    case 2: { // a current cache's meta record, read at start and when asked for
        Write(MigrationMarker(cache), nullptr, 0);
        Write(cache / "level.bin", reinterpret_cast<const std::uint8_t*>("data"), 4);
        Write(cache / ("level.bin" + std::string(CGAS::CachePaths::CorvaneMetaFormat)), content, length);
        CGAS::CacheController controller(persistent, json, analytics,
                                         [](std::function<void()> job) { job(); });
        (void)controller.GetCachedResourceMeta("level.bin");
        (void)controller.IsResourceCached("level.bin");
        break;
    }
    case 3: { // a current cache's coordinator record
        Write(MigrationMarker(cache), nullptr, 0);
        Write(cache / CGAS::CachePaths::CoordCacheFileName, content, length);
        CGAS::CacheController controller(persistent, json, analytics,
                                         [](std::function<void()> job) { job(); });
        (void)controller.GetCoordsContent();
        break;
    }
    }
    if (data[0] % 4 < 2 && !fs::exists(MigrationMarker(cache))) {
        std::abort(); // the migration would run again at every start
    }
    Core::GamehostMainThreadDispatcher::Drain();
    return 0;
}
