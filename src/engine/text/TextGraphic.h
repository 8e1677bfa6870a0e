#pragma once

#include "engine/Graphic.h"
#include "engine/ILayoutElement.h"
#include "engine/text/TextGenerator.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Engine {

class FontAsset;

// What the two text components share: a text drawn with a font asset in the
// graphic's colour, laid out in the rect, and a layout element whose
// preferred width is the widest line without wrapping and whose preferred
// height is the text's height wrapped at the rect's width. Shaping and
// layout are kept between frames and redone only when the text, a setting
// or the rect's size changes.
class TextGraphic : public Graphic, public ILayoutElement {
public:
    // A copy takes the text and every setting; layout and meshes are made anew.
    static void DescribeCopy(CopyDescription<TextGraphic>& d);

    const std::string& text() const { return _generator.text(); }
    void DescribeFacts(ObjectFacts& facts) const override;
    // The world box around the glyphs drawn now, or nothing when none are.
    std::optional<Rect> DrawnBounds() const;
    void SetText(std::string value);
    const std::shared_ptr<FontAsset>& font() const { return _generator.settings().font; }
    // Null draws nothing (and measures 0).
    void SetFont(std::shared_ptr<FontAsset> value);

    // Lays the text out now if anything changed.
    void ForceMeshUpdate();
    // The layout of the shown text in the current rect; the reference holds
    // until the text, a setting or the rect's size changes.
    const TextInfo& textInfo() const;
    // The layout that `text` would have in this component, leaving the
    // shown text as it is.
    TextInfo GetTextInfo(const std::string& text) const;
    // Preferred width and height of `text` (wrapped at `width`), leaving the
    // shown text as it is. Without a width: the rect's width when wrapping.
    Vector2 GetPreferredValues(const std::string& text) const;
    Vector2 GetPreferredValues(const std::string& text, float width, float height) const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

    void PopulateMesh(VertexHelper& vh) const override;
    std::optional<std::uint64_t> MeshInputsKey() const override;

protected:
    TextGraphic() = default;
    const TextSettings& settings() const { return _generator.settings(); }
    // Applies a change of settings and marks layout and drawing dirty when
    // anything changed.
    void ChangeSettings(const TextSettings& next);
    float FontSizeUsed() const;

private:
    void MarkDirty();
    mutable TextGenerator _generator;
};

} // namespace Corvane::Engine
