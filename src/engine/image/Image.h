#pragma once

#include "engine/Graphic.h"
#include "engine/Sprite.h"

#include <memory>

namespace Corvane::Engine {

// A sprite drawn over the rect. Without a sprite the rect is filled with the
// colour; a sprite whose texture cannot be drawn (compressed, destroyed)
// shows the placeholder sprite instead.
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Fill origins by method: Horizontal Left 0, Right 1; Vertical Bottom 0,
    // Top 1; Radial90 BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3;
    // Radial180 and Radial360 Bottom 0, Left 1, Top 2, Right 3.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    // Units per sprite pixel follow this reference, as a canvas's default.
    static constexpr float ReferencePixelsPerUnit = 100;

    static void DescribeCopy(CopyDescription<Image>& d);

    Sprite* sprite() const { return _sprite.get(); }
    const std::shared_ptr<Sprite>& sharedSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> s);
    // Drawn instead of `sprite` while set (a selectable's state sprite);
    // not copied.
    const std::shared_ptr<Sprite>& overrideSprite() const {
        return _overrideSprite ? _overrideSprite : _sprite;
    }
    void SetOverrideSprite(std::shared_ptr<Sprite> s) {
        _overrideSprite = std::move(s);
        SetVerticesDirty();
    }
    Type type() const { return _type; }
    void SetType(Type v);
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod v);
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int v);
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool v);
    float fillAmount() const { return _fillAmount; }
    // Clamped to 0 to 1.
    void SetFillAmount(float v);
    bool fillCenter() const { return _fillCenter; }
    void SetFillCenter(bool v);
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v);
    float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    // At least 0.01.
    void SetPixelsPerUnitMultiplier(float v);
    // Sprite pixels per canvas unit, for borders and tiles.
    float multipliedPixelsPerUnit() const;
    // Sizes the rect to the sprite's pixels (over its density); nothing
    // without a sprite.
    void SetNativeSize();

    void PopulateMesh(VertexHelper& vh) const override;
    std::optional<std::uint64_t> MeshInputsKey() const override;

private:
    struct SliceGrid;
    const Sprite* DrawnSprite() const;
    Rect DrawingRect(const Sprite* s) const;
    void AddSimple(VertexHelper& vh, const Sprite* s, Rect r, Color c) const;
    void AddSliced(VertexHelper& vh, const Sprite& s, Rect r, Color c) const;
    void AddTiled(VertexHelper& vh, const Sprite& s, Rect r, Color c) const;
    void AddFilled(VertexHelper& vh, const Sprite* s, Rect r, Color c) const;

    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _overrideSprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1;
    bool _fillCenter = true;
    bool _preserveAspect = false;
    float _pixelsPerUnitMultiplier = 1;
};

} // namespace Corvane::Engine
