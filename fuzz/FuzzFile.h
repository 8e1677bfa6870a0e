#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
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
