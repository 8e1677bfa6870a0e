/*
 * Opens the locked popup, the avatar promotion and the avatar reward with sample settings. Each
 * opener fills a fresh settings object from the page's context and hands it to the windows
 * manager. Helper objects the popups point at are made in the page's object tree: the background's
 * looks under the templates object, the badge beside it. The promotion and its badge share one
 * avatar id, so the picture that flies matches the badge it lands in.
 */
#include "events/framework/ui/gallery/EventsPopupsLockedAvatars.h"

#include "core/runtime/CTime.h"
#include "engine/GameObject.h"
#include "events/framework/common/IEventsFramework.h"
#include "events/framework/ui/gallery/SampleEvent.h"
#include "events/framework/ui/popups/CommonAvatarBadge.h"
#include "events/framework/ui/popups/CommonAvatarPromotionPopupVc.h"
#include "events/framework/ui/popups/CommonAvatarRewardPopupVc.h"
#include "events/framework/ui/popups/CommonEventsPopupBackgroundController.h"
#include "events/framework/ui/popups/CommonGradualLaunchLockedPopupVc.h"
#include "events/framework/ui/popups/CommonLockedAvatarPopupTemplates.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/themes/CommonEventFastThemesAccess.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Core::Gallery {

namespace {

namespace T = CommonLockedAvatarPopupTemplates;

// Used by the badge, the promotion and the reward alike; the badge and the promotion have to agree
// on it.
constexpr std::uint32_t SampleAvatar = 17;

// The span is longer than the name says: (2 * 24 + 5) * 60 + 10.5 = 3190.5 minutes, which is 2
// days, 5 hours, 10 minutes and 30 seconds. That leaves a non-zero number for days, hours, minutes
// and seconds alike. It is counted from the moment of the call, so a reopened popup starts its
// countdown anew.
Corvane::Core::DateTime InTwoDays() {
    return Corvane::Core::CTime::Now() + Corvane::Core::TimeSpan::FromMinutes((2 * 24 + 5) * 60 + 10.5);
}

// A template because the locked and the promotion settings are separate types that merely share
// these four field names. The values are localization keys, not translated texts, unlike the
// Localized fields the openers fill through Text.
template <typename Settings> void SetCountdownKeys(Settings& s) {
    s.LocDKey = "gallery_events_widgets_d";
    s.LocHKey = "gallery_events_widgets_h";
    s.LocMKey = "gallery_events_widgets_m";
    s.LocSKey = "gallery_events_widgets_s";
}

// Holds the sample event's looks for the locked popup's background, as
// long as the page's templates live.
class SampleLooksHolder final : public Engine::Behaviour {
public:
    // Owns the access object; the popup's settings carry just a raw pointer to it.
    std::unique_ptr<IFastThemesAccess> Access;
};

// Makes a new holder under the templates object on each call and returns a pointer into it. The
// pointer is good while that holder lives, so the holder must not be destroyed while a popup still
// uses the looks.
const IFastThemesAccess* SampleLooks(EventsPopupsContext& c) {
    auto* looks = Engine::GameObject::Create("SampleLooks", c.Templates)->AddComponent<SampleLooksHolder>();
    looks->Access =
        std::make_unique<CommonEventFastThemesAccess<SubControllerThemes, std::uint32_t, std::uint32_t>>(
            c.Themes, SampleEvent::Type, SampleEvent::Id, std::nullopt, true, true);
    return looks->Access.get();
}

void OpenLocked(EventsPopupsContext& c) {
    CommonGradualLaunchLockedPopupSettings s;
    s.EventType = SampleEvent::Type;
    s.LocalizedTitle = c.Text("gallery_events_locked_title");
    s.LocalizedText = c.Text("gallery_events_locked_text");
    s.LocalizedSliderText = c.Text("gallery_events_locked_progress");
    s.LocalizedOkButton = c.Text("gallery_events_ok");
    s.OnOpen = c.Printer("opened");
    s.OnOkPressed = c.Printer("action ok");
    s.OnClosed = c.Printer("closed");
    s.PopupContentTemplate = MakeSampleBlock<CommonGradualLaunchLockedPopupContent>(c, 120, SampleOrange);
    s.AnalyticsEventMeta = c.Meta;
    s.OpenPlacement = "gallery";
    s.FinishDateTime = InTwoDays();
    SetCountdownKeys(s);
    s.FastThemesAccess = SampleLooks(c);
    auto background = std::make_shared<CommonBackgroundSettings>();
    // One disc sprite is shared by the three shapes; the assignment runs from right to left.
    background->FullCircle = background->HalfCircle = background->PixelSprite = T::DiscSprite(48, true);
    background->Ppu = 1;
    // Two gradient points, from the card colour at 0 to the page colour at 1, given as theme keys
    // that are looked up through FastThemesAccess.
    background->Points = {{"um_events_111_42_card", 0}, {"um_events_111_42_page", 1}};
    s.Background = background;
    s.SliderValue = 0.5f;
    c.Windows.Open<CommonGradualLaunchLockedPopupVc, CommonGradualLaunchLockedPopupSettings>(s, true);
}

// The event screen's badge the avatar flies into, at the page's top right;
// made at the first opening.
CommonAvatarBadge* PageBadge(EventsPopupsContext& c) {
    // The badge goes beside the templates object, not into it: that object is inactive, and a
    // badge inside it would not be seen.
    Engine::Transform* page = c.Templates->parent();
    // A badge found by name is returned as it is, so a reopened popup neither sets it up again nor
    // adds a second click subscription that would print twice.
    if (Engine::Transform* made = page->Find("AvatarBadge"))
        return made->GetComponent<CommonAvatarBadge>();
    CommonAvatarBadge* badge = T::BuildBadge(page);
    badge->Init(&c.Framework.Avatars());
    badge->Show(SampleAvatar, 0.6f);
    badge->Subscribe(c.Printer("badge clicked"));
    return badge;
}

void OpenPromotion(EventsPopupsContext& c) {
    CommonAvatarPromotionPopupSettings s;
    s.EventType = SampleEvent::Type;
    s.AvatarId = SampleAvatar;
    s.LocalizedTitle = c.Text("gallery_events_avatar_title");
    s.LocalizedText = c.Text("gallery_events_avatar_text");
    s.LocalizedButton = c.Text("gallery_events_continue");
    s.FinishDateTime = InTwoDays();
    s.OnButtonClick = c.Printer("action continue");
    s.OnClosed = c.Printer("closed");
    s.AnalyticsEventMeta = c.Meta;
    s.OpenPlacement = "gallery";
    s.WithBadgeAnimation = true;
    // The popup gets a pointer to a badge that belongs to the page, so the badge outlives the
    // popup and is there for the next opening.
    s.AvatarBadge = PageBadge(c);
    SetCountdownKeys(s);
    c.Windows.Open<CommonAvatarPromotionPopupVc, CommonAvatarPromotionPopupSettings>(s, true);
}

void OpenReward(EventsPopupsContext& c) {
    CommonAvatarRewardPopupSettings s;
    s.AvatarId = SampleAvatar;
    s.LocalizedTitle = c.Text("gallery_events_avatar_reward_title");
    s.LocalizedText = c.Text("gallery_events_avatar_reward_text");
    s.LocalizedApplyButton = c.Text("gallery_events_apply");
    s.LocalizedLaterButton = c.Text("gallery_events_later");
    s.OnApply = c.Printer("action apply");
    s.OnLater = c.Printer("action later");
    s.OnClosed = c.Printer("closed");
    s.AnalyticsEventMeta = c.Meta;
    s.OpenPlacement = "gallery";
    c.Windows.Open<CommonAvatarRewardPopupVc, CommonAvatarRewardPopupSettings>(s, true);
}

} // namespace

namespace EventsPopupEntries {
// The header included at the top declares these names extern. Without that, a const object at
// namespace scope would be local to this file and the page's table could not link to it.
const EventsPopupEntry Locked{"locked", T::AddTo, OpenLocked};
const EventsPopupEntry AvatarPromotion{"avatar-promotion", T::AddTo, OpenPromotion};
const EventsPopupEntry AvatarReward{"avatar-reward", T::AddTo, OpenReward};
} // namespace EventsPopupEntries

} // namespace Corvane::Tallyrun::Events::Core::Gallery
