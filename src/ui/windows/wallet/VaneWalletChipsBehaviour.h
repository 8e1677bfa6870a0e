#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "l10n/ProjectFontStyle.h"
#include "ui/windows/wallet/VaneWalletData.h"

#include <memory>
#include <utility>
#include <vector>

namespace Corvane::Engine {
class Image;
class RectTransform;
class Sprite;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Localization {
class LocalizedTextFont;
}
namespace Corvane::UiElements {
class IAmountFormatter;
}

namespace Corvane::VaneUI::Wallet {

// One chip of the wallet card: the currency's icon and a balance. It shows
// the old balance until its badge arrives, then counts up to the new one
// (twice the income when the doubling was earned) and widens to fit it.
// The template must carry a LayoutSettings entry for Medium and for Large;
// a chip without the entry it needs keeps its size (reported once).
class VaneWalletChipsBehaviour : public Engine::Behaviour {
public:
    struct LayoutSettings {
        VaneWalletLayoutType LayoutType = VaneWalletLayoutType::Medium;
        int RootHeight = 32;
        int RootMinWidth = 64;
        int RootMaxWidth = 160;
        float RootPixelsPerUnitMultiplier = 1;
        Engine::Vector2 IconSize{24, 24};
        // x: before the icon, y: after the text.
        Engine::Vector2 Paddings{4, 10};
        std::shared_ptr<Engine::Sprite> Shadow;
        Engine::Vector2 ShadowOffsetMin{0, -2};
        Engine::Vector2 ShadowOffsetMax{0, 0};
        Localization::ProjectFontStyle AmountFontStyle = Localization::ProjectFontStyle::BodyDefault;
        // Between icon and text.
        int Space = 4;
    };
    struct AnimationParams {
        float FragmentsChangeInterval = 0.05f;
        int FragmentsLimit = 9;
        float IconScaleDuration = 0.3f;
        float IconScale = 1.25f;
    };

    static void DescribeCopy(Engine::CopyDescription<VaneWalletChipsBehaviour>& d);

    std::vector<LayoutSettings> LayoutSettingsList;
    AnimationParams Animation;
    float LargeItemScreenWidth = 360;
    Engine::Handle<Engine::RectTransform> RootRect;
    Engine::Handle<Engine::TextComponent> Text;
    // May be unset: the text keeps its font.
    Engine::Handle<Localization::LocalizedTextFont> Font;
    Engine::Handle<Engine::Image> Icon;
    Engine::Handle<Engine::Image> Background;
    Engine::Handle<Engine::Image> Shadow;

    void Initialize(std::shared_ptr<VaneWalletData> data,
                    std::shared_ptr<UiElements::IAmountFormatter> formatter, float fullscreenWidth,
                    int index);
    VaneWalletLayoutType GetWalletLayout(float fullscreenWidth) const;
    Engine::Vector2 GetSize() const;
    // The old balance, or the new one with `showResultAmount`.
    void UpdateText(bool showResultAmount);
    void UpdateTextWithCustomValue(int value);
    // Sizes the chip to its current text; leaves font and text alone.
    void UpdateLayout();
    // Icon pulse and count-up to the new balance, bound to the chip's object;
    // resizes after the pulse unless the chip already widened.
    Engine::Sequence AddAmountSequence(bool isDouble);
    // The resize to fit the new balance, and whether the text needs more room
    // than it has now. The caller plays or kills it.
    std::pair<Engine::Sequence, bool> UpdateSizeSequence(float duration, bool isDouble);

    const std::shared_ptr<VaneWalletData>& Data() const { return _data; }
    bool IsDouble() const { return _isDouble; }
    void SetIsDouble(bool value) { _isDouble = value; }
    int Index() const { return _index; }
    void SetIndex(int value) { _index = value; }
    VaneWalletLayoutType ActualLayout() const { return _actualLayout; }
    const LayoutSettings* ActualLayoutSettings() const;

private:
    int ResultAmount(bool isDouble) const;
    void ApplyFont();
    void ShowValue(int value);
    float WidthFor(const LayoutSettings& s, float textWidth) const;
    const LayoutSettings* SettingsOrReport();

    std::shared_ptr<VaneWalletData> _data;
    std::shared_ptr<UiElements::IAmountFormatter> _formatter;
    bool _isDouble = false;
    VaneWalletLayoutType _actualLayout = VaneWalletLayoutType::Medium;
    int _index = 0;
    int _settingsIndex = -1;
    bool _missingReported = false;
};

} // namespace Corvane::VaneUI::Wallet
