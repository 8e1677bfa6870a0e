#pragma once

// What the screen layout tests of the menu's and the events' screens share:
// a tree entry's place in its picture, and the layout check over the trees.
#include "support/GoldenImage.h"
#include "support/Program.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace Corvane::Tallyrun::Testing {

// The region of a tree entry's "rect" in a picture `height` pixels tall (the
// tree's rectangles count up from the bottom edge), with a margin for the
// blending of its edges.
inline Corvane::Testing::PngRegion PictureRegion(const nlohmann::json& rect, int height) {
    const int x = static_cast<int>(std::floor(rect["x"].get<double>())) - 2;
    const int top =
        height - static_cast<int>(std::ceil(rect["y"].get<double>() + rect["height"].get<double>())) - 2;
    return {x, top, static_cast<int>(std::ceil(rect["width"].get<double>())) + 4,
            static_cast<int>(std::ceil(rect["height"].get<double>())) + 4};
}

// scripts/check-screens.py over the folder of trees with the allowed list at
// `allowed`; its findings fail the test.
inline void ExpectTreesPassTheLayoutCheckWith(const std::filesystem::path& trees,
                                              const std::filesystem::path& allowed) {
    const char* source = std::getenv("TALLYRUN_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "run through ctest, or set TALLYRUN_SOURCE_DIR to the source tree";
    const std::filesystem::path scripts = std::filesystem::path(source) / "scripts";
    const auto check =
        Corvane::Tests::RunProgram("/usr/bin/env", {"python3", (scripts / "check-screens.py").string(),
                                                    trees.string(), allowed.string()});
    EXPECT_EQ(check.ExitCode, 0) << check.Out << check.Err;
}

// The same with the list `allowed`, a file of scripts/.
inline void ExpectTreesPassTheLayoutCheck(const std::filesystem::path& trees, const std::string& allowed) {
    const char* source = std::getenv("TALLYRUN_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "run through ctest, or set TALLYRUN_SOURCE_DIR to the source tree";
    ExpectTreesPassTheLayoutCheckWith(trees, std::filesystem::path(source) / "scripts" / allowed);
}

} // namespace Corvane::Tallyrun::Testing
