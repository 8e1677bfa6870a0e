#pragma once

#include "base/Result.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {

class FontFace;

enum class FontLoadFailureReason { FileMissing, NotAFont };

// One font file, the font asset that text components draw with. Its faces
// (one per pixel size and synthesized style) and their glyphs are made on
// first use and kept for the run, so texts of one font and size share them.
// Shared by reference; main thread only.
class FontAsset {
public:
    using LoadResult = Base::Result<std::shared_ptr<FontAsset>, FontLoadFailureReason>;

    // A font file shipped with the game (TrueType or OpenType).
    static LoadResult LoadFromFile(const std::string& path);
    // A font file read from elsewhere, such as a downloaded package; `name`
    // is what logs and the asset's name() show.
    static LoadResult LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name);
    ~FontAsset();
    FontAsset(const FontAsset&) = delete;
    FontAsset& operator=(const FontAsset&) = delete;

    const std::string& name() const { return _name; }
    bool HasCharacter(char32_t c) const;

    // Searched in order for a character this font lacks. The chain must not
    // lead back to this font (a loop is cut where it closes).
    const std::vector<std::shared_ptr<FontAsset>>& fallbackFontAssets() const { return _fallbacks; }
    void AddFallbackFontAsset(std::shared_ptr<FontAsset> font);

    // The font that draws bold, italic or bold italic text of this one;
    // without one the style is synthesized from this font's outlines.
    void SetStyleVariant(bool bold, bool italic, std::shared_ptr<FontAsset> font);
    std::shared_ptr<FontAsset> StyleVariant(bool bold, bool italic) const;

    // The face at `pixelSize` (kept in steps of a quarter pixel, from 1 to
    // 500), synthesizing bold and italic as asked. Engine-internal.
    FontFace& Face(float pixelSize, bool syntheticBold, bool syntheticItalic);

    struct Token {};
    FontAsset(Token, std::shared_ptr<const std::vector<std::uint8_t>> bytes, std::string name);

private:
    std::shared_ptr<const std::vector<std::uint8_t>> _bytes;
    std::string _name;
    std::vector<std::shared_ptr<FontAsset>> _fallbacks;
    std::shared_ptr<FontAsset> _variants[3]; // bold, italic, bold italic
    std::map<int, std::unique_ptr<FontFace>> _faces;
};

} // namespace Corvane::Engine
