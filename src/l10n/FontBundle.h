#pragma once

#include "l10n/TextFontFile.h"

#include <memory>
#include <string>

namespace Corvane::Localization {

// A fetched font bundle: a resource package opened as an engine asset
// bundle, holding one font file description ("TextFontFile", JSON) and the
// font files it names. A name resolves inside the bundle only (the bundle
// refuses absolute names and ".." steps); a font's file name is looked up
// without its extension, as the package tool names resources.
namespace FontBundle {

inline constexpr const char* FontFileResource = "TextFontFile";

// Null when the file is not a package or holds no valid font file; every
// font asset is read into memory, so the package file may go afterwards.
std::shared_ptr<TextFontFile> Load(const std::string& path);

} // namespace FontBundle

} // namespace Corvane::Localization
