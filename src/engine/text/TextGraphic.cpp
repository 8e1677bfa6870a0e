#include "engine/text/TextGraphic.h"

#include "engine/Canvas.h"
#include "engine/ObjectFacts.h"
#include "engine/RectTransform.h"
#include "engine/VertexHelper.h"
#include "engine/text/FontAsset.h"

#include <algorithm>

namespace Corvane::Engine {

void TextGraphic::DescribeCopy(CopyDescription<TextGraphic>& d) {
    d.Base<Graphic>().Field(&TextGraphic::_generator);
}

namespace {
constexpr float UnboundedWidth = 1e7f;
}

void TextGraphic::DescribeFacts(ObjectFacts& facts) const {
    facts.Text = text();
    facts.FontSize = settings().enableAutoSizing ? FontSizeUsed() : settings().fontSize;
    facts.TextRect = DrawnBounds();
}

// The glyph quads are what the frame draws, so their box is what a reader
// sees, overflow and all; the mesh is kept, so asking costs no layout.
std::optional<Rect> TextGraphic::DrawnBounds() const {
    VertexHelper vh;
    PopulateMesh(vh);
    const auto& vertices = vh.vertices();
    if (vertices.empty()) {
        return std::nullopt;
    }
    const Matrix4x4 m = transform()->localToWorldMatrix();
    const Vector3 first = m.MultiplyPoint3x4(vertices.front().position);
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (const UIVertex& v : vertices) {
        const Vector3 p = m.MultiplyPoint3x4(v.position);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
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

// The preferred size may have changed: the layout asks again. The mesh needs
// no mark; the generator rebuilds it when its layout, rect or colour changed.
void TextGraphic::MarkDirty() {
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

void TextGraphic::PopulateMesh(VertexHelper& vh) const {
    if (!font()) {
        return;
    }
    const Canvas* c = canvas();
    _generator.PopulateMesh(vh, rectTransform()->rect(), c ? c->scaleFactor() : 1.0f, color());
}

} // namespace Corvane::Engine
