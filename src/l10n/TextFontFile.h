#pragma once

#include "base/Result.h"
#include "l10n/ProjectFontStyle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Engine {
class FontAsset;
}

namespace Corvane::Localization {

// One font of a font file: the asset text views draw with, and its sizes.
struct TextFont {
    ProjectFontStyle Style = ProjectFontStyle::BodyDefault;
    std::shared_ptr<Engine::FontAsset> Asset;
    int Padding = 2;
    int SamplingPointSize = 40;
    int FontSize = 0;
    float LineSpace = 0;
    float CharSpace = 0;
};

// The fonts of one group of languages, by style.
struct TextFontFile {
    std::vector<TextFont> Fonts;

    // The first font of `style`, or null.
    const TextFont* Find(ProjectFontStyle style) const;

    // Resolves a font's "File" name to an asset; null when there is none.
    using FontResolver = std::function<std::shared_ptr<Engine::FontAsset>(std::string_view fileName)>;
    enum class ParseFailure { InvalidJson, InvalidFont };
    // {"Fonts":[{"Style":"BodyDefault","File":"DejaVuSans.ttf","FontSize":40,
    //   "LineSpace":0,"CharSpace":0}, ...]}; an unknown style or a file the
    // resolver lacks fails.
    static Base::Result<TextFontFile, ParseFailure> Parse(std::string_view json, const FontResolver& resolve);
};

// One font file of the fonts settings and the languages it serves. A shipped
// file is read on first use; a fetched one (IsDynamic false) comes from the
// content service by CgasLink, and its shipped file, when set, stands by
// until it is there.
struct TextFontFileMeta {
    std::vector<std::string> Languages;
    std::function<std::shared_ptr<TextFontFile>()> FontFileReference;
    bool IsDynamic = true;
    std::string CgasLink;

    bool Serves(std::string_view code) const;
    // The shipped file, loaded once; null when none is set or it cannot be read.
    std::shared_ptr<TextFontFile> ShippedFile();

private:
    std::optional<std::shared_ptr<TextFontFile>> _loaded;
};

struct TextFontsControllerSettings {
    std::vector<std::shared_ptr<TextFontFileMeta>> Fonts;
};

} // namespace Corvane::Localization
