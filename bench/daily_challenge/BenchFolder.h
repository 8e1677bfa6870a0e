#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh folder under the system's temporary folder, gone at the end.
struct BenchFolder {
    BenchFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "tallyrun-dc-bench-XXXXXX").string();
        Path = mkdtemp(name.data()) != nullptr ? std::filesystem::path(name) : std::filesystem::path();
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    std::filesystem::path Path;
};
