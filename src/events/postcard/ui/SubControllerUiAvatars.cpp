// The module's avatar popups, on the framework's common popups: the
// avatar's reward and its promotion over the event screen's badge.
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/popups/CommonAvatarBadge.h"
#include "events/framework/ui/popups/CommonAvatarPromotionPopupSettings.h"
#include "events/framework/ui/popups/CommonAvatarPromotionPopupVc.h"
#include "events/framework/ui/popups/CommonAvatarRewardPopupSettings.h"
#include "events/framework/ui/popups/CommonAvatarRewardPopupVc.h"
#include "events/postcard/module/PostcardController.h"
#include "events/postcard/ui/SubControllerUi.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Postcard {

// Returns false before touching either callback when the event is gone, has no shown bundle, there
// is no window manager or the avatar id is 0. The method runs neither onApply nor onClosed itself,
// so a caller that continues from onClosed has to check the result as well.
bool SubControllerUi::OpenRewardAvatarPopup(std::uint32_t eventId, const std::string& placement,
                                            std::uint32_t avatarId, Action onApply, Action onClosed,
                                            bool animated) {
    // The event is held for the whole call. A non-null bundle implies that the event was found,
    // which is why ev is dereferenced further down without another check.
    const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    const PostcardEventBundleData* bundle = ev ? ShownBundle(*ev) : nullptr;
    VaneUI::IWindowsManager* windows = Windows();
    if (!bundle || !windows || avatarId == 0) {
        return false;
    }
    const auto [overrideSorting, sortingIndex] = Sorting();
    Core::CommonAvatarRewardPopupSettings s;
    s.ScreenId = "lo_avatar_reward";
    s.AvatarId = avatarId;
    s.LocalizedTitle = Text(eventId, "um_postcard_avatar_reward_title");
    s.LocalizedText = Text(eventId, "um_postcard_avatar_reward_text");
    s.LocalizedApplyButton = Text(eventId, "um_postcard_avatar_reward_button_apply");
    s.LocalizedLaterButton = Text(eventId, "um_postcard_avatar_reward_button_later");
    s.IsOverrideSorting = overrideSorting;
    s.SortingIndex = sortingIndex;
    s.OnApply = std::move(onApply);
    s.OnClosed = std::move(onClosed);
    s.SoundClick = SoundClick();
    s.AnalyticsEventMeta = ev->AnalyticsMeta();
    s.Segment = ev->Segment();
    s.OpenPlacement = placement;
    // The window manager's answer: a refused popup never closes.
    return WithAnimation(animated, [&] {
        // The lambda captures the settings and the window manager by reference, so it is only
        // valid while this method is still running.
        return windows->Open<Core::CommonAvatarRewardPopupVc, Core::CommonAvatarRewardPopupSettings>(
                   s, true) != nullptr;
    });
}

// Takes the event itself, so there is no lookup here. The avatar is optional because the event
// screen may have no current avatar to promote; an absent id and an id of 0 both give false, and
// no popup is opened.
bool SubControllerUi::OpenPromotionAvatarPopup(PostcardEvent& ev, const std::string& placement,
                                               std::optional<std::uint32_t> avatarId, Action onButton,
                                               Action onClosed, bool withBadgeAnimation,
                                               Core::CommonAvatarBadge* badge, bool animated) {
    const PostcardEventBundleData* bundle = ShownBundle(ev);
    VaneUI::IWindowsManager* windows = Windows();
    if (!bundle || !windows || !avatarId || *avatarId == 0) {
        return false;
    }
    // The id is copied out so that the text lookup below captures a number instead of a reference
    // to the event.
    const std::uint32_t eventId = ev.EventId();
    const auto [overrideSorting, sortingIndex] = Sorting();
    // This has to come first: it yields a whole settings object, and the assignments below then
    // replace the fields they name. Moving it down would discard them.
    Core::CommonAvatarPromotionPopupSettings s = Core::AvatarPromotionSettingsOfKind(
        Constants::EventTypeId, "postcard",
        [this, eventId](const std::string& key) { return Text(eventId, key.c_str()); });
    s.ScreenId = "lo_avatar_prom";
    s.AvatarId = *avatarId;
    s.IsOverrideSorting = overrideSorting;
    s.SortingIndex = sortingIndex;
    s.FinishDateTime = Core::Records::DateTimeExt::FromUnixTimestamp(ev.FinishDate());
    s.OnButtonClick = std::move(onButton);
    s.OnClosed = std::move(onClosed);
    s.SoundClick = SoundClick();
    s.AnalyticsEventMeta = ev.AnalyticsMeta();
    s.Segment = ev.Segment();
    s.WithBadgeAnimation = withBadgeAnimation;
    // The badge is passed on as a plain pointer and is not owned here. The event screen's avatar
    // callback is a caller that supplies one, together with withBadgeAnimation set to true.
    s.AvatarBadge = badge;
    s.OpenPlacement = placement;
    return WithAnimation(animated, [&] {
        return windows->Open<Core::CommonAvatarPromotionPopupVc, Core::CommonAvatarPromotionPopupSettings>(
                   s, true) != nullptr;
    });
}

} // namespace Corvane::Tallyrun::Events::Postcard
