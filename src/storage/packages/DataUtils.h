#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Corvane::CVR {

// Path texts of the package tooling; "/" separates.
namespace DataUtils {

// The folder's own name, its last path component (a trailing "/" is
// ignored).
std::string GetDirectoryName(std::string_view contentDirectoryPath);
// The part of `path` from the first "Assets/" on. Throws
// ArgumentException("path") when there is none.
std::string ToAssetsPath(std::string_view path);
// (text before the last "/", text after it); two empty texts for a path
// of fewer than 2 characters. Throws ArgumentException("path") for a
// longer path without "/".
std::pair<std::string, std::string> SeparatePath(std::string_view path);
// The text after the last "/" (the whole path when there is none); empty
// for a path of fewer than 2 characters.
std::string FileName(std::string_view path);
} // namespace DataUtils

} // namespace Corvane::CVR
