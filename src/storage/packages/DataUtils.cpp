/*
 * Cuts path texts at their slashes without touching the file system, so the paths need not exist.
 */
#include "storage/packages/DataUtils.h"

#include "base/Exceptions.h"

namespace Corvane::CVR {

std::string DataUtils::GetDirectoryName(std::string_view contentDirectoryPath) {
    std::string_view path = contentDirectoryPath;
    // Stops at one character, so "/" survives the loop and then yields an empty name, while
    // "a/b//" yields "b".
    while (path.size() > 1 && path.back() == '/') {
        path.remove_suffix(1);
    }
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string DataUtils::ToAssetsPath(std::string_view path) {
    const auto at = path.find("Assets/");
    if (at == std::string_view::npos) {
        throw Base::ArgumentException("The path does not contain \"Assets/\".", "path");
    }
    // "/work/Assets/ui/a.png" becomes "Assets/ui/a.png"; the match is case-sensitive.
    return std::string(path.substr(at));
}

std::pair<std::string, std::string> DataUtils::SeparatePath(std::string_view path) {
    if (path.size() < 2) {
        return {};
    }
    const auto slash = path.find_last_of('/');
    if (slash == std::string_view::npos) {
        throw Base::ArgumentException("The path has no \"/\" separator.", "path");
    }
    // "a/b.txt" gives "a" and "b.txt"; "/x" gives an empty first text and "x".
    return {std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

std::string DataUtils::FileName(std::string_view path) {
    if (path.size() < 2) {
        return {};
    }
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace Corvane::CVR
