/*
 * Keeps a material's shader name and its properties, in one map per value type, and works out
 * vertex colours from them. The setters write an entry and raise the change count, while the
 * getters fall back to a default without adding an entry. Shade reads the same state and picks its
 * formula by shader name.
 */
#include "engine/Material.h"

#include "engine/VertexHelper.h"

namespace Corvane::Engine {

Material::Material(Token, std::string shaderName) : _shader(std::move(shaderName)) {
    _name = "Material";
}

Material::~Material() = default;

// Shared ownership from the start is what lets a Handle follow the material, since Handle relies
// on weak_from_this.
std::shared_ptr<Material> Material::Create(std::string shaderName) {
    return std::make_shared<Material>(Token{}, std::move(shaderName));
}

// The copy has its own instance id and its change count starts at 0, so the two counts cannot be
// compared.
std::shared_ptr<Material> Material::Create(const Material& other) {
    auto copy = Create(other._shader);
    copy->_colors = other._colors;
    copy->_floats = other._floats;
    copy->_vectors = other._vectors;
    copy->_name = other._name;
    return copy;
}

std::shared_ptr<Material> Material::Create(const Material& other, std::string shaderName) {
    auto copy = Create(other);
    copy->_shader = std::move(shaderName);
    return copy;
}

// The count rises even when the value stays the same.
void Material::SetColor(const std::string& name, Color value) {
    _colors[name] = value;
    ++_changes;
}

bool Material::HasProperty(const std::string& name) const {
    return _colors.count(name) || _floats.count(name) || _vectors.count(name);
}

void Material::SetFloat(const std::string& name, float value) {
    _floats[name] = value;
    ++_changes;
}

void Material::SetVector(const std::string& name, Vector4 value) {
    _vectors[name] = value;
    ++_changes;
}

Color Material::GetColor(const std::string& name) const {
    auto it = _colors.find(name);
    return it == _colors.end() ? Color::white() : it->second;
}

Vector4 Material::GetVector(const std::string& name) const {
    auto it = _vectors.find(name);
    return it == _vectors.end() ? Vector4{} : it->second;
}

float Material::GetFloat(const std::string& name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

Color Material::Shade(const UIVertex& v) const {
    const Color tint = color();
    if (_shader == FourColorGradientShader) {
        const Color c1{v.uv1.x, v.uv1.y, v.uv1.z, 1};
        const Color c2{v.uv2.x, v.uv2.y, v.uv2.z, 1};
        const Color c3{v.uv3.x, v.uv3.y, v.uv3.z, 1};
        const Color c4{v.uv1.w, v.uv2.w, v.uv3.w, 1};
        const float u = v.uv0.x;
        const float t = v.uv0.y;
        // With u 0 and t 1 the two steps below give c2, the top left colour.
        const Color bottom = Color::Lerp(c1, c4, u);
        const Color top = Color::Lerp(c2, c3, u);
        Color c = Color::Lerp(bottom, top, t) * tint;
        // Replaces the mixed alpha, as the four corner colours all carry a filler alpha of 1.
        c.a = v.color.a * tint.a;
        return c;
    }
    // Any other shader name ends here with a plain tint.
    return v.color * tint;
}

} // namespace Corvane::Engine
