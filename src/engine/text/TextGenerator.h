#pragma once

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/text/TextAlignmentOptions.h"
#include "engine/text/TextInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {

class FontAsset;
class VertexHelper;

// How often text was shaped (code points matched to fonts and measured) and
// laid out (cut into lines and placed) in the current runtime (none counts
// without one): tests and benchmarks check that a frame with no text change
// does neither.
namespace TextStats {
std::uint64_t ShapeCount();
std::uint64_t LayoutCount();
} // namespace TextStats

// Everything that decides how a text looks, apart from its rect.
struct TextSettings {
    std::shared_ptr<FontAsset> font;
    float fontSize = 36;
    bool enableAutoSizing = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    FontStyles fontStyle = FontStyles::Normal;
    Color color = Color::white();
    float characterSpacing = 0; // hundredths of an em, added after each character
    float lineSpacing = 0;      // hundredths of an em, added between lines
    float lineSpacingScale = 1; // the line height multiplier of the basic text
    bool richText = true;
    // The text's colour wins over its colour tags.
    bool overrideColorTags = false;
    bool wordWrap = true;
    bool rightToLeft = false;
    TextAlignmentOptions alignment = TextAlignmentOptions::TopLeft;
    TextOverflowModes overflow = TextOverflowModes::Overflow;

    bool operator==(const TextSettings&) const = default;
};

// Engine-internal: the text engine behind both text components. It keeps
// the last shaped text and layout and redoes only what a change needs:
// shaping when the text or a setting other than alignment changes, layout
// when the rect's size changes too, the mesh when the colour or the scale
// of the canvas changes.
class TextGenerator {
public:
    TextGenerator();
    ~TextGenerator();
    // Copies take the text and settings, not what was worked out from them.
    TextGenerator(const TextGenerator& other);
    TextGenerator& operator=(const TextGenerator& other);

    // Returns whether anything changed.
    bool SetText(std::string text);
    bool SetSettings(const TextSettings& settings);
    const std::string& text() const { return _text; }
    const TextSettings& settings() const { return _settings; }

    // Lays out in a rect of `size` if that is not done yet.
    const TextInfo& Info(Vector2 size);
    // The size chosen by auto-sizing (else the font size) at `size`.
    float FontSizeUsed(Vector2 size);
    // Widest line with no wrapping, and the height wrapped at `width`
    // (auto-sizing measures at the largest size). No state changes.
    float PreferredWidth();
    float PreferredHeight(float width);
    Vector2 PreferredValues(const std::string& text, float width);
    // The layout of another text in this generator's settings.
    TextInfo InfoOf(const std::string& text, Vector2 size) const;

    // Appends the glyph quads for `rect` (local units) drawn at `scale`
    // pixels per unit, tinted by `tint`.
    void PopulateMesh(VertexHelper& vh, const Rect& rect, float scale, Color tint);

    struct Laid;
    struct Shaped;
    struct Mesh;

private:
    void EnsureShaped();
    void EnsureLaid(Vector2 size);

    std::string _text;
    TextSettings _settings;
    std::shared_ptr<const Shaped> _shaped; // at the base size
    std::unique_ptr<Laid> _laid;
    std::uint64_t _laidVersion = 0; // counts layouts, so the mesh knows when its layout is gone
    bool _laidValid = false;
    Vector2 _laidSize{-1, -1};
    std::unique_ptr<Laid> _preferred; // unwrapped, for the preferred width
    float _preferredHeightWidth = -1;
    float _preferredHeight = 0;
    std::unique_ptr<Mesh> _mesh; // the quads of the last PopulateMesh and what they were made for
};

} // namespace Corvane::Engine
