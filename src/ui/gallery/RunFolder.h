#pragma once

#include <filesystem>
#include <string>

namespace Corvane::Gallery {

// A folder of the page's own under the system's temporary folder
// ("PREFIX-N"), removed with everything in it when the page goes.
struct RunFolder {
    explicit RunFolder(const std::string& prefix);
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    std::filesystem::path Path;
};

} // namespace Corvane::Gallery
