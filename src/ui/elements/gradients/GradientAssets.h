#pragma once

#include "base/Result.h"
#include "ui/elements/gradients/VaneGradientPoint.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Corvane::UiElements {

// The gradients' data assets, read from JSON under assets/settings/gradients/.

struct VaneGradientScriptable {
    VaneGradientType Type = VaneGradientType::HorizontalLinear;
    std::vector<VaneGradientPoint> Points;
};

struct VaneThemedGradientScriptable {
    VaneGradientType Type = VaneGradientType::HorizontalLinear;
    std::vector<VaneThemedGradientPoint> Points;
};

struct VaneRadialGradientScriptable {
    std::uint32_t PointsCount = 72;
    std::vector<VaneGradientPoint> Points;
};

struct VaneThemesRadialGradientScriptable {
    std::uint32_t PointsCount = 72;
    std::vector<VaneThemedGradientPoint> Points;
};

// The angled gradient's data: an angle in degrees and its stops.
class IVaneLinearGradientData {
public:
    virtual ~IVaneLinearGradientData() = default;
    virtual float Angle() const = 0;
    virtual std::vector<VaneGradientPoint> Points() const = 0;
};

class VaneLinearGradientData : public IVaneLinearGradientData {
public:
    float Angle() const override { return _angle; }
    void SetAngle(float v) { _angle = v; }
    std::vector<VaneGradientPoint> Points() const override { return _points; }
    void SetPoints(std::vector<VaneGradientPoint> v) { _points = std::move(v); }

private:
    std::vector<VaneGradientPoint> _points;
    float _angle = 0;
};

// Resolves its keys through the theme manager at every read of Points: a
// key that finds nothing leaves its entry at (0, transparent black).
class VaneThemedLinearGradientData : public IVaneLinearGradientData {
public:
    float Angle() const override { return _angle; }
    void SetAngle(float v) { _angle = v; }
    std::vector<VaneGradientPoint> Points() const override;
    const std::vector<VaneThemedGradientPoint>& ThemePoints() const { return _points; }
    void SetThemePoints(std::vector<VaneThemedGradientPoint> v) { _points = std::move(v); }

private:
    float _angle = 0;
    std::vector<VaneThemedGradientPoint> _points;
};

struct VaneLinearGradientDataSo {
    VaneLinearGradientData Data;
};
struct VaneThemedLinearGradientDataSo {
    VaneThemedLinearGradientData Data;
};

enum class GradientAssetError { Unreadable, Invalid };

// Reads one asset by its file name (without ".json") from `folder`. Shapes:
//   {"Type": "VerticalLinear", "Points": [{"Position": 0, "Color": "#FF8800FF"}]}
//   {"Type": 0, "Points": [{"Position": 0.5, "ColorKey": "panel_background"}]}
//   {"PointsCount": 72, "Points": [...]}            (radial)
//   {"Angle": 30, "Points": [...]}                  (angled)
// A failure is logged once, naming the file, and returned.
template <typename Asset>
Base::Result<std::shared_ptr<Asset>, GradientAssetError>
LoadGradientAsset(const std::filesystem::path& folder, std::string_view name);

} // namespace Corvane::UiElements
