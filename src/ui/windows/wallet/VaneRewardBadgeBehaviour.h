#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/tween/Tween.h"
#include "l10n/ProjectFontStyle.h"
#include "ui/windows/wallet/VaneWalletData.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Engine {
class Button;
class CanvasGroup;
class EaseCurve;
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Localization {
class LocalizedTextFont;
}
namespace Corvane::UiElements {
class IAmountFormatter;
}

namespace Corvane::VaneUI::Wallet {

class VaneWalletChipsBehaviour;

// One wallet on the collect screen: a tile with the currency's icon, an
// amount plate (+income), a shadow and, when the doubling is offered, an
// advert badge. The whole badge is a button asking for the doubling. It
// builds its own animations; the collect screen composes them. The
// template must carry LayoutSettings entries for Small and Large.
class VaneRewardBadgeBehaviour : public Engine::Behaviour {
public:
    struct LayoutSettings {
        VaneWalletLayoutType LayoutType = VaneWalletLayoutType::Small;
        // Size of RootRect, the badge's cell in its row.
        Engine::Vector2 SafeArea{96, 120};
        // Size of ContentRect, the tile.
        Engine::Vector2 RootSize{88, 88};
        Engine::Vector2 IconSize{64, 64};
        int AmountHeight = 28;
        int AmountMinWidth = 48;
        int AmountMaxWidth = 120;
        int AmountBadgePaddings = 8;
        float AmountPixelsPerUnitMultiplier = 1;
        Engine::Vector2 MainShadowOffsetMin{-4, -8};
        Engine::Vector2 MainShadowOffsetMax{4, 0};
        Localization::ProjectFontStyle AmountFontStyle = Localization::ProjectFontStyle::BodyBold;
    };
    struct AnimationParams {
        float FadeInDuration = 0.1f;
        float ScaleDuration = 0.3f;
        float ShowScaleMin = 0.5f;
        // Set by the template; the kit's templates use its DefaultCurve.
        std::shared_ptr<const Engine::EaseCurve> ScaleAnimationCurve;
        float AdBadgeShowDelay = 0.6f;
        float AdBadgeShowDuration = 0.3f;
        float MoveUpScaleMax = 1.3f;
        float MoveUpAmountScaleMin = 0.5f;
        float MoveUpScaleFadeDuration = 0.3f;
        float MoveToChipsDuration = 0.55f;
        float MoveToChipsFadeDelay = 0.25f;
        float MoveToChipsFadeDuration = 0.3f;
        float DoubleDelay = 0.2f;
        float DoubleDuration = 0.75f;
        float DoubleMaxScale = 1.15f;
        float DoubleBackDelay = 0.2f;
        float DoubleBackDuration = 0.2f;
        float FragmentsChangeInterval = 0.05f;
        int FragmentsLimit = 9;
    };

    static void DescribeCopy(Engine::CopyDescription<VaneRewardBadgeBehaviour>& d);

    std::vector<LayoutSettings> LayoutSettingsList;
    AnimationParams Animation;
    Engine::Handle<Engine::RectTransform> RootRect;
    Engine::Handle<Engine::RectTransform> ContentRect;
    Engine::Handle<Engine::RectTransform> AmountRect;
    Engine::Handle<Engine::RectTransform> AdBadgeRect;
    Engine::Handle<Engine::CanvasGroup> CanvasGroup;
    Engine::Handle<Engine::CanvasGroup> AmountCanvasGroup;
    Engine::Handle<Engine::CanvasGroup> AdBadgeCanvasGroup;
    Engine::Handle<Engine::CanvasGroup> BackgroundCanvasGroup;
    Engine::Handle<Engine::CanvasGroup> ShadowCanvasGroup;
    Engine::Handle<Engine::Image> Icon;
    Engine::Handle<Engine::Image> Shadow;
    Engine::Handle<Engine::Image> AmountBackground;
    Engine::Handle<Engine::TextComponent> AmountText;
    // May be unset: the text keeps its font.
    Engine::Handle<Localization::LocalizedTextFont> AmountFont;
    Engine::Handle<Engine::Button> Button;

    using ClickAction = std::function<void(VaneRewardBadgeBehaviour&)>;

    void Initialize(std::shared_ptr<VaneWalletData> data, ClickAction onClick,
                    std::shared_ptr<UiElements::IAmountFormatter> formatter, int index, bool adsEnable);
    void OnClick();
    Engine::Vector2 GetSize() const;
    void UpdateLayout(VaneWalletLayoutType layoutType);
    // Appearance: 0.3 s, or 0.9 s with the advert badge.
    Engine::Sequence ShowItemSequence(bool showAdBadge);
    Engine::Sequence MoveUpSequence();
    // The flight into `chip`'s icon; the path's middle point is the tile's
    // top corner on the reading side's end.
    Engine::Sequence MoveToTargetSequence(VaneWalletChipsBehaviour& chip);
    // Counts the plate to twice the income; `onComplete` runs exactly once,
    // also when the sequence is killed.
    Engine::Sequence DoubleAmountSequence(std::function<void()> onComplete);
    // None while an earlier hiding still runs.
    std::optional<Engine::Sequence> GetHideAdsBadgeSequence();
    void HideAdsBadgeImmediately();
    void SetButtonInteractable(bool adsEnable);
    static float GetAmountWidth(const LayoutSettings& settings, Engine::Vector2 textSize);
    // S to C with handles 2 and 3, then C to T with handles 5 and 6.
    static std::array<Engine::Vector3, 6> CreatePoints(Engine::Vector3 s, Engine::Vector3 c,
                                                       Engine::Vector3 t);

    const std::shared_ptr<VaneWalletData>& Data() const { return _data; }
    int Index() const { return _index; }
    void SetIndex(int value) { _index = value; }
    bool IsDouble() const { return _isDouble; }
    void SetIsDouble(bool value) { _isDouble = value; }
    VaneWalletLayoutType ActualLayout() const { return _actualLayout; }

private:
    const LayoutSettings* Settings() const;
    bool ShowsAdBadge(bool showAdBadge) const;

    std::shared_ptr<VaneWalletData> _data;
    std::shared_ptr<UiElements::IAmountFormatter> _formatter;
    ClickAction _onClick;
    VaneWalletLayoutType _actualLayout = VaneWalletLayoutType::Small;
    int _index = 0;
    bool _isDouble = false;
    std::optional<Engine::Sequence> _hideAdsBadgeSequence;
    Base::Subscription _click;
};

} // namespace Corvane::VaneUI::Wallet
