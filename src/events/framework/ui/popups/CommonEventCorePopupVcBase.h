#pragma once

#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonEventCorePopupVcAnimation.h"
#include "ui/windows/AbstractWindowViewController.h"

#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

class SubControllerLocalization;
class SubControllerUi;

// The base of the events' common popups: a window that is its own view.
// Its show and hide animate unless the framework's one-shot flag was
// cleared for this opening. IsRealHide tells a close (the hide logic ran)
// from being covered by another popup; a popup's after-hide calls its
// OnClosed only after a close.
class CommonEventCorePopupVcBase : public VaneUI::AbstractWindowViewController {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonEventCorePopupVcBase>& d);

    Engine::Handle<CommonEventCorePopupVcAnimation> _animation;
    bool IsRealHide = false;

    // The framework's UI the popup asks about its animation (its templates
    // set it; none: the popup animates). It outlives the popup.
    void SetUi(SubControllerUi* ui) { _ui = ui; }

protected:
    // The framework's texts for the popup's countdown; null without a UI.
    SubControllerLocalization* FrameworkTexts() const;
    void InitShowHideAnimations() override;
    void HideLogic(std::function<void()> onComplete) override;
    // The window's after-hide, both when closed and when covered: the
    // popup's clean-up, then (once a hide logic ran) its close.
    void AfterHide() override;
    virtual void OnHidden() {}
    // A popup calls OnClosed, its content's AfterHide and releases here.
    virtual void OnRealClose() {}

private:
    SubControllerUi* _ui = nullptr;
};

// What the back key does in a popup of the family: the tutorial and reward
// popups page back and never close on it; the others press their own button.
enum class CommonPopupBackKey : std::uint8_t { CloseButton, PreviousPage, Button, OkButton, LaterButton };

// The family's window ids, analytics screens and back keys: a ScreenId that
// is set is the window id (even empty) and, when not empty, the analytics
// screen; else the popup's defaults.
struct CommonPopupIdentity {
    const char* WindowId;
    const char* Screen;
    CommonPopupBackKey BackKey;
};
namespace CommonPopupFamily {
inline constexpr CommonPopupIdentity Promo{"events_promo_common", "g_promo_popup",
                                           CommonPopupBackKey::CloseButton};
inline constexpr CommonPopupIdentity PromoWithGradient{"events_promo_common", "g_promo_popup",
                                                       CommonPopupBackKey::CloseButton};
inline constexpr CommonPopupIdentity Tutorial{"events_tutorial_common", "events_tutorial_common",
                                              CommonPopupBackKey::PreviousPage};
inline constexpr CommonPopupIdentity Reward{"events_reward_common", "events_reward_common",
                                            CommonPopupBackKey::PreviousPage};
inline constexpr CommonPopupIdentity Finish{"events_finish_common", "g_event_win",
                                            CommonPopupBackKey::Button};
inline constexpr CommonPopupIdentity FinishTimeOver{"events_finish_common", "g_event_time_over",
                                                    CommonPopupBackKey::Button};
inline constexpr CommonPopupIdentity GradualLaunchLocked{"g_locked_popup", "g_locked_popup",
                                                         CommonPopupBackKey::OkButton};
inline constexpr CommonPopupIdentity AvatarPromotion{"events_avatar_promo", "lo_avatar_prom",
                                                     CommonPopupBackKey::Button};
inline constexpr CommonPopupIdentity AvatarReward{"events_avatar_reward", "lo_avatar_reward",
                                                  CommonPopupBackKey::LaterButton};

std::string WindowId(const CommonPopupIdentity& popup, const std::optional<std::string>& screenId);
std::string AnalyticsScreen(const CommonPopupIdentity& popup, const std::optional<std::string>& screenId);
} // namespace CommonPopupFamily

} // namespace Corvane::Tallyrun::Events::Core
