// Any bytes in the preferences file load as entries or as a damaged file,
// never a crash; what loads saves and loads back the same.
#include "../FuzzFile.h"
#include "core/data/PreferencesStore.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Corvane::DataManagement::PreferencesStore;
    const std::filesystem::path& file = WriteFuzzFile(".json", data, size);
    std::optional<std::string> first;
    {
        PreferencesStore store(file);
        if (store.Status() != PreferencesStore::LoadStatus::Loaded) {
            return 0;
        }
        store.SetString("fuzz", "x");
        store.Save();
        first = store.GetString("fuzz");
    }
    const PreferencesStore again(file);
    if (again.Status() != PreferencesStore::LoadStatus::Loaded || again.GetString("fuzz") != first) {
        __builtin_trap();
    }
    return 0;
}
