// Any bytes in the preferences file load as entries or as a damaged file,
// never a crash; what loads saves and loads back the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/data/PreferencesStore.h"

namespace {

const std::filesystem::path& FilePath() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tallyrun-prefs-fuzz-" + std::to_string(::getpid()) + ".json");
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Corvane::DataManagement::PreferencesStore;
    {
        std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::optional<std::string> first;
    {
        PreferencesStore store(FilePath());
        if (store.Status() != PreferencesStore::LoadStatus::Loaded) {
            return 0;
        }
        store.SetString("fuzz", "x");
        store.Save();
        first = store.GetString("fuzz");
    }
    const PreferencesStore again(FilePath());
    if (again.Status() != PreferencesStore::LoadStatus::Loaded || again.GetString("fuzz") != first) {
        __builtin_trap();
    }
    return 0;
}
