#pragma once

#include <memory>
#include <string>

#include "l10n/TextFontFile.h"

namespace Corvane::Localization {

// A fetched font bundle: a resource package holding one font file
// description ("TextFontFile", JSON) and the font files it names. Names
// resolve inside the bundle only, never as paths. The engine has no asset
// bundle of its own yet; this is the least reader the fonts need.
namespace FontBundle {

inline constexpr const char* FontFileResource = "TextFontFile";

// Null when the file is not a package or holds no valid font file; every
// font asset is read into memory, so the package file may go afterwards.
std::shared_ptr<TextFontFile> Load(const std::string& path);

} // namespace FontBundle

} // namespace Corvane::Localization
