#pragma once

#include "core/utils/ApplicationUtils.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// A fresh temporary folder made the game's persistent folder for as long as
// it lives, then removed with what the benchmark wrote into it.
class PersistentFolder {
public:
    explicit PersistentFolder(const char* name) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        _path = pattern;
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory(_path.string());
    }
    ~PersistentFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    PersistentFolder(const PersistentFolder&) = delete;
    PersistentFolder& operator=(const PersistentFolder&) = delete;

private:
    std::filesystem::path _path;
};
