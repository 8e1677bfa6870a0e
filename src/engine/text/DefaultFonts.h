#pragma once

#include <memory>
#include <string>

namespace Corvane::Engine {

class FontAsset;

// The fonts the game ships by default: Debian's DejaVu and Noto files,
// found on disk under /usr/share/fonts/truetype (fonts-dejavu-core,
// fonts-noto-core), loaded once and shared.
namespace DefaultFonts {

// Latin, Greek, Cyrillic and Arabic presentation forms: DejaVu Sans, with
// its bold, oblique and bold oblique files as style variants.
std::shared_ptr<FontAsset> Sans();
// Arabic: Noto Sans Arabic (bold variant Noto Sans Arabic Bold), with
// DejaVu Sans as the fallback for Latin letters and digits.
std::shared_ptr<FontAsset> Arabic();

// A font file of the system's font folders by file name
// ("DejaVuSans-Bold.ttf"). A name that is not there (a style the system
// lacks) gives the documented fallback, DejaVu Sans, and logs a warning
// once; null only when no font at all can be read.
std::shared_ptr<FontAsset> Load(const std::string& fileName);

// The file Load reads for `fileName`, or empty when there is none.
std::string FindFile(const std::string& fileName);

inline constexpr const char* FallbackFileName = "DejaVuSans.ttf";

} // namespace DefaultFonts

} // namespace Corvane::Engine
