#pragma once

#include "engine/Graphic.h"
#include "engine/image/Image.h"
#include "l10n/themes/ThemedComponent.h"

#include <string>
#include <vector>

namespace Corvane::Localization {

// Colours a graphic from a theme key. Without a graphic set it takes the
// one on its object, else the first among the descendants (inactive ones
// included). With UseAlpha off the graphic keeps its own alpha.
class ThemedColorBase : public ThemedComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<ThemedColorBase>& d);

    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }
    Engine::Graphic* Graphic() const { return _graphic.Get(); }
    void SetGraphic(Engine::Graphic* graphic) { _graphic = graphic; }
    bool UseAlpha() const { return _useAlpha; }
    void SetUseAlpha(bool value) { _useAlpha = value; }
    // The key names an editor offers; none by default.
    virtual std::vector<std::string> GetOptions() const { return {}; }

protected:
    void OnApply() override;
    void OnInitialize() override { SelectItem(); }
    virtual void SelectItem();

private:
    Engine::Handle<Engine::Graphic> _graphic;
    std::string _key;
    bool _useAlpha = true;
};

// A colour from the common colour keys.
class ThemedColorCommon : public ThemedColorBase {
public:
    static void DescribeCopy(Engine::CopyDescription<ThemedColorCommon>& d);
};

// Puts a themed sprite on an image; with UsePPU also its pixels-per-unit
// multiplier (0 read as 1). Finds its image as the colour base does.
class ThemedSpriteBase : public ThemedComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<ThemedSpriteBase>& d);

    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }
    Engine::Image* Image() const { return _image.Get(); }
    void SetImage(Engine::Image* image) { _image = image; }
    bool UsePPU() const { return _usePPU; }
    void SetUsePPU(bool value) { _usePPU = value; }
    virtual std::vector<std::string> GetOptions() const { return {}; }

protected:
    void OnApply() override;
    void OnInitialize() override { SelectItem(); }
    virtual void SelectItem();

private:
    std::string _key;
    Engine::Handle<Engine::Image> _image;
    bool _usePPU = false;
};

class ThemedSpriteCommon : public ThemedSpriteBase {
public:
    static void DescribeCopy(Engine::CopyDescription<ThemedSpriteCommon>& d);
};

// 0 is no usable multiplier: it reads as 1.
inline float UsableMultiplier(float ppu) {
    return ppu == 0 ? 1.0f : ppu;
}

} // namespace Corvane::Localization
