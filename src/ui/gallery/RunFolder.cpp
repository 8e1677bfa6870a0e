/*
 * Makes a randomly numbered temporary folder on construction and deletes it on destruction.
 */
#include "ui/gallery/RunFolder.h"

#include <random>
#include <system_error>

namespace Corvane::Gallery {

RunFolder::RunFolder(const std::string& prefix) {
    std::random_device seed;
    Path = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(seed()));
    std::filesystem::create_directories(Path);
}

RunFolder::~RunFolder() {
    std::error_code ignored;
    // With an error_code a failed removal cannot throw from the destructor.
    std::filesystem::remove_all(Path, ignored);
}

} // namespace Corvane::Gallery
