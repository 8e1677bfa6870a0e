#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Corvane::CVR {

// Path texts of the package tooling; "/" separates.
class DataUtils {
public:
    // The folder's own name, its last path component (a trailing "/" is
    // ignored).
    static std::string GetDirectoryName(std::string_view contentDirectoryPath);
    // The part of `path` from the first "Assets/" on. Throws
    // ArgumentException("path") when there is none.
    static std::string ToAssetsPath(std::string_view path);
    // (text before the last "/", text after it); two empty texts for a path
    // of fewer than 2 characters. Throws ArgumentException("path") for a
    // longer path without "/".
    static std::pair<std::string, std::string> SeparatePath(std::string_view path);
    // The text after the last "/" (the whole path when there is none); empty
    // for a path of fewer than 2 characters.
    static std::string FileName(std::string_view path);
};

} // namespace Corvane::CVR
