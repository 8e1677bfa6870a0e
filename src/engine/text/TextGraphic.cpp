#include "engine/text/TextGraphic.h"

#include "engine/Canvas.h"
#include "engine/ObjectFacts.h"
#include "engine/RectTransform.h"
#include "engine/VertexHelper.h"
#include "engine/text/FontAsset.h"
#include "engine/text/Text.h"
#include "engine/text/TextComponent.h"

#include <algorithm>
#include <bit>
#include <typeinfo>
#include <vector>

namespace Corvane::Engine {

void TextGraphic::DescribeCopy(CopyDescription<TextGraphic>& d) {
    d.Base<Graphic>().Field(&TextGraphic::_generator);
}

namespace {

constexpr float UnboundedWidth = 1e7f;

// The mesh as the frame draws it, in world units.
std::vector<UIVertex> WorldMesh(const TextGraphic& text) {
    const Matrix4x4 m = text.transform()->localToWorldMatrix();
    VertexHelper vh;
    vh.SetDrawnBy(m);
    text.PopulateMesh(vh);
    std::vector<UIVertex> vertices = vh.vertices();
    for (UIVertex& v : vertices) {
        v.position = m.MultiplyPoint3x4(v.position);
    }
    return vertices;
}

// A glyph's quad runs its picture's u from left to right; drawn back to
// front, u grows where world x falls. Bars (one uv) count as neither.
int MirroredGlyphs(const std::vector<UIVertex>& world) {
    int mirrored = 0;
    for (std::size_t q = 0; q + 3 < world.size(); q += 4) {
        const UIVertex& a = world[q];
        const UIVertex& c = world[q + 2];
        mirrored += (c.position.x - a.position.x) * (c.uv0.x - a.uv0.x) < 0 ? 1 : 0;
    }
    return mirrored;
}

// The box around the vertices, or nothing when there are none.
std::optional<Rect> BoundsOf(const std::vector<UIVertex>& vertices) {
    if (vertices.empty()) {
        return std::nullopt;
    }
    float minX = vertices.front().position.x, maxX = minX;
    float minY = vertices.front().position.y, maxY = minY;
    for (const UIVertex& v : vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

} // namespace

void TextGraphic::DescribeFacts(ObjectFacts& facts) const {
    facts.Text = text();
    facts.FontSize = settings().enableAutoSizing ? FontSizeUsed() : settings().fontSize;
    const std::vector<UIVertex> world = WorldMesh(*this);
    facts.TextRect = BoundsOf(world);
    facts.MirroredGlyphs = MirroredGlyphs(world);
}

// The glyph quads are what the frame draws, so their box is what a reader
// sees, overflow and all; the mesh is kept, so asking costs no layout.
std::optional<Rect> TextGraphic::DrawnBounds() const {
    return BoundsOf(WorldMesh(*this));
}

void TextGraphic::SetText(std::string value) {
    if (_generator.SetText(std::move(value))) {
        MarkDirty();
    }
}

void TextGraphic::SetFont(std::shared_ptr<FontAsset> value) {
    TextSettings next = settings();
    next.font = std::move(value);
    ChangeSettings(next);
}

void TextGraphic::ChangeSettings(const TextSettings& next) {
    if (_generator.SetSettings(next)) {
        MarkDirty();
    }
}

// The preferred size may have changed: the layout asks again. The generator
// rebuilds its quads when its layout, rect or colour changed; the canvas's
// kept mesh needs the mark.
void TextGraphic::MarkDirty() {
    SetVerticesDirty();
    if (gameObject()) {
        SetLayoutDirty();
    }
}

void TextGraphic::ForceMeshUpdate() {
    _generator.Info(rectTransform()->rect().size());
}

const TextInfo& TextGraphic::textInfo() const {
    return _generator.Info(rectTransform()->rect().size());
}

TextInfo TextGraphic::GetTextInfo(const std::string& text) const {
    return _generator.InfoOf(text, rectTransform()->rect().size());
}

float TextGraphic::FontSizeUsed() const {
    return _generator.FontSizeUsed(rectTransform()->rect().size());
}

Vector2 TextGraphic::GetPreferredValues(const std::string& text) const {
    const Vector2 unwrapped = _generator.PreferredValues(text, UnboundedWidth);
    const float width = settings().wordWrap ? rectTransform()->rect().width : UnboundedWidth;
    return {unwrapped.x, settings().wordWrap ? _generator.PreferredValues(text, width).y : unwrapped.y};
}

Vector2 TextGraphic::GetPreferredValues(const std::string& text, float width, float) const {
    return _generator.PreferredValues(text, settings().wordWrap ? width : UnboundedWidth);
}

float TextGraphic::preferredWidth() const {
    return _generator.PreferredWidth();
}

float TextGraphic::preferredHeight() const {
    return _generator.PreferredHeight(settings().wordWrap ? rectTransform()->rect().width : UnboundedWidth);
}

std::optional<std::uint64_t> TextGraphic::MeshInputsKey() const {
    if (typeid(*this) != typeid(Text) && typeid(*this) != typeid(TextComponent)) {
        return std::nullopt;
    }
    // Glyphs are snapped to the canvas's pixels; its scale factor is set
    // without a report.
    const Canvas* c = canvas();
    return std::bit_cast<std::uint32_t>(c ? c->scaleFactor() : 1.0f);
}

void TextGraphic::PopulateMesh(VertexHelper& vh) const {
    if (!font()) {
        return;
    }
    const Canvas* c = canvas();
    _generator.PopulateMesh(vh, rectTransform()->rect(), c ? c->scaleFactor() : 1.0f, color());
}

} // namespace Corvane::Engine
