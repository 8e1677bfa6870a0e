#pragma once

#include "platform/screencast/ScreencastFailure.h"

#include <filesystem>

namespace Corvane::Platform::JpegCapture {

inline constexpr int Quality = 90;

// The last frame the current host drew, written to `file` as JPEG. Fails
// when no host or target runs or the file cannot be written.
ScreencastResult SaveLastFrame(const std::filesystem::path& file);

} // namespace Corvane::Platform::JpegCapture
