#pragma once

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Vector4.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Engine {

struct UIVertex;

// What a graphic's shader reads: a shader by name and named colour and
// float properties. Two shaders exist: "UI/Default" tints every vertex by
// the colour "_Color" (white when unset); "UI/FourColorGradient" colours a
// vertex from the four colours a mesh effect put in uv1 to uv3 (colour 1 in
// uv1.xyz, colour 2 in uv2.xyz, colour 3 in uv3.xyz, colour 4 in
// uv1.w, uv2.w, uv3.w), mixed by the vertex's uv0: colour 1 at the bottom
// left, 2 at the top left, 3 at the top right, 4 at the bottom right; alpha
// comes from the vertex colour. "UI/DefaultMultiplyThenOverlay" tints as
// "UI/Default" does, then shades each drawn pixel: multiplied by "_Color1",
// overlaid with "_Color2", "_Color3" added, each in proportion to its
// alpha (ShadePixel in RenderTarget.h); unset colours do nothing.
class Material final : public Object {
public:
    static constexpr const char* DefaultShader = "UI/Default";
    static constexpr const char* FourColorGradientShader = "UI/FourColorGradient";
    static constexpr const char* MultiplyThenOverlayShader = "UI/DefaultMultiplyThenOverlay";
    static constexpr const char* MultiplyColor = "_Color1";
    static constexpr const char* OverlayColor = "_Color2";
    static constexpr const char* AdditionalColor = "_Color3";

    static std::shared_ptr<Material> Create(std::string shaderName = DefaultShader);
    // A copy with the same shader and properties.
    static std::shared_ptr<Material> Create(const Material& other);
    // A copy of the properties drawn with another shader.
    static std::shared_ptr<Material> Create(const Material& other, std::string shaderName);

    const std::string& shader() const { return _shader; }
    bool HasProperty(const std::string& name) const;
    // Unset properties read as white and 0.
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, Color value);
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    // Vectors for shaders that read a rectangle or an offset; unset reads as 0.
    Vector4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, Vector4 value);
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }

    // Counts the property changes, so that a mesh shaded with it knows.
    std::uint64_t changes() const { return _changes; }

    // The colour this material's shader gives `v`.
    Color Shade(const UIVertex& v) const;

    struct Token {};
    Material(Token, std::string shaderName);
    ~Material() override;

protected:
    void DestroyNow() override { MarkDestroyed(); }

private:
    std::string _shader;
    std::map<std::string, Color> _colors;
    std::map<std::string, float> _floats;
    std::map<std::string, Vector4> _vectors;
    std::uint64_t _changes = 0;
};

} // namespace Corvane::Engine
