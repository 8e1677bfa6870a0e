#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <system_error>
#include <unistd.h>

// For targets whose reader takes a path: the input as the content of one
// temporary file per process (named with the first call's `suffix`),
// rewritten for each input.
inline const std::filesystem::path& WriteFuzzFile(const char* suffix, const std::uint8_t* data,
                                                  std::size_t size) {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tallyrun-fuzz-" + std::to_string(::getpid()) + suffix);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

// For targets that read a folder of files: a folder of this process's own
// (named with the first call's `name`), removed when the run ends.
inline const std::filesystem::path& FuzzScratchFolder(const char* name) {
    struct Folder {
        std::filesystem::path Path;
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(Path, ignored);
        }
    };
    static const Folder folder{std::filesystem::temp_directory_path() /
                               ("tallyrun-fuzz-" + std::string(name) + "-" + std::to_string(::getpid()))};
    return folder.Path;
}

// `bytes` as the whole content of the file at `path`, its folders made.
inline void WriteFuzzBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
