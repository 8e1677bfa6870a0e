#pragma once

#include "core/utils/ApplicationUtils.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Corvane::Tallyrun::Events::Postcard::Bench {

// A fresh data folder of the run's own, removed at the end.
struct BenchFolder {
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallyrun-bench-XXXXXX").string();
        Path = mkdtemp(pattern.data());
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory((Path / "data").string());
    }
    ~BenchFolder() {
        std::error_code error;
        std::filesystem::remove_all(Path, error);
    }
    std::filesystem::path Path;
};

} // namespace Corvane::Tallyrun::Events::Postcard::Bench
