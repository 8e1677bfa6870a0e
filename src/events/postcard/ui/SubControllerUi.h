#pragma once

#include "base/Subscription.h"
#include "engine/TemplateReference.h"
#include "events/framework/common/CommonEventScreenOpener.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/postcard/event/IPostcardWindows.h"
#include "events/postcard/event/PostcardEvent.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/postcard/ui/screen/PostcardScreenSettings.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::Events::Core {
class CommonAvatarBadge;
}

namespace Corvane::Tallyrun::Events::Postcard {

class PostcardController;
class PostcardEvent;
struct PostcardEventScreenData;
class ILevelPreviewController;

// The module's answers to the framework's UI questions and the one place its
// windows open from: the event screen, through the event's screen opener
// (the framework's opener: at once when the event may show its full
// interface, else after the loading screen while its packages download, or an alert), and every popup
// on the framework's common popups. A popup opens only for an event that
// may show its full interface and whose resources name what it needs; each
// opener answers the window manager's answer. Before Bind every answer is
// empty and nothing opens. Main thread; the controller outlives it.
class SubControllerUi final : public Core::IEventTypeProviderUi, public IPostcardWindows {
public:
    using Core::IEventTypeProviderUi::OpenEventScreen;

    // Content templates by name, held while the module lives.
    static constexpr const char* PromoContentTemplateName = "Postcard/PromoContent";
    static constexpr const char* PromoWithGradientContentTemplateName = "Postcard/PromoWithGradientContent";
    static constexpr const char* FinishLoseContentTemplateName = "Postcard/FinishContentLose";
    static constexpr const char* FinishWinContentTemplateName = "Postcard/FinishContentWin";
    static constexpr const char* RewardPagesTemplateName = "Postcard/RewardPages";
    static constexpr const char* TutorialPagesTemplateName = "Postcard/TutorialPages";

    void Bind(PostcardController& controller) { _controller = &controller; }
    // The level preview the event screen drives; null (the default): none.
    // It outlives every screen this opens.
    void SetLevelPreview(ILevelPreviewController* preview) { _preview = preview; }
    // Null before Bind.
    PostcardController* Controller() const { return _controller; }

    // IEventTypeProviderUi
    // The event's "um_postcard_title"; none for an unknown event or one that
    // may not show its full interface.
    std::optional<std::string> GetEventTitle(std::uint32_t eventId) override;
    // The event's own theme colours (no fallback) of the result screen, and
    // of the action sheet when its bundle asks for a custom one. Any missing
    // colour is reported once, naming them all, and gives none.
    std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t eventId) override;
    std::shared_ptr<const Core::EventActionSheetData> GetActionSheetData(std::uint32_t eventId) override;
    // The start screen's popup, at most one: the first event's promo, else
    // the first event's finish popup. `onPopupClosed` runs when it closes.
    bool TryShowPopup(std::function<void()> onPopupClosed) override;
    // The postcard shows nothing on the win screen.
    bool TryShowPopupOnWinScreen(std::function<void()>) override { return false; }
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) override;

    bool TryOpenEventScreen(PostcardEvent& ev, bool fromWinScreen, const std::string& placement);
    bool TryOpenEventScreenFromPromoPopup(PostcardEvent& ev) {
        return TryOpenEventScreen(ev, false, "g_promo_popup");
    }
    bool TryOpenEventScreenFromWidget(PostcardEvent& ev) {
        return TryOpenEventScreen(ev, true, "g_event_winscreen");
    }
    bool IsOpenFromWinScreen() const { return _isOpenFromWinScreen; }
    bool OpenTutorialPopup(PostcardEvent& ev, int startIndex, Action onClosed, bool animated);

    // IPostcardWindows
    void RequestShowPopups(std::uint32_t eventId) override;
    void ClosePromoPopup(std::uint32_t eventId) override;
    void CloseFinishPopup(std::uint32_t eventId) override;
    void CloseEventScreen(std::uint32_t eventId) override;
    bool TryOpenEventScreenFromBanner(std::uint32_t eventId) override;
    void OpenStartScreen() override;
    void RemoveWidget(std::uint32_t eventId) override;
    bool OpenPromoPopup(std::uint32_t eventId, const std::string& placement, Action onOpen, Action onClosed,
                        bool animated) override;
    bool OpenFinishPopupWin(std::uint32_t eventId, const std::string& placement, Action onOpen,
                            Action onClosed, bool animated) override;
    bool OpenFinishPopupLose(std::uint32_t eventId, const std::string& placement, Action onOpen,
                             Action onClosed, bool animated) override;
    bool OpenRewardPopup(std::uint32_t eventId, const std::string& placement,
                         std::optional<std::uint32_t> awardId, const std::vector<Core::EventsReward>& rewards,
                         Action onOpen, Action onClosed, bool animated, int startIndex) override;
    bool OpenRewardAvatarPopup(std::uint32_t eventId, const std::string& placement, std::uint32_t avatarId,
                               Action onApply, Action onClosed, bool animated) override;
    // The avatar's promotion over the screen's badge ("lo_avatar_prom"); the
    // window manager's answer, false without an avatar.
    bool OpenPromotionAvatarPopup(PostcardEvent& ev, const std::string& placement,
                                  std::optional<std::uint32_t> avatarId, Action onButton, Action onClosed,
                                  bool withBadgeAnimation, Core::CommonAvatarBadge* badge, bool animated);

    // The module's click sound, as an action.
    Action SoundClick() const;

private:
    // What a popup of the event needs: the event may show its full interface
    // and its resources are registered; null otherwise.
    static const PostcardEventBundleData* ShownBundle(const PostcardEvent& ev) {
        return ev.IsCanShowFullUi() && ev.Bundle() ? &*ev.Bundle() : nullptr;
    }
    // The event that may show its full interface and is not terminated.
    std::shared_ptr<PostcardEvent> ShownEvent(std::uint32_t eventId) const;
    bool OpenEventScreenInternal(PostcardEvent& ev, const std::string& placement);
    // The screen's avatar badge and promotion, for an event with avatars.
    void AddAvatars(PostcardEvent& ev, PostcardEventScreenData& data,
                    std::function<std::shared_ptr<PostcardEvent>()> found);
    // The screen settings' cell colours of the event's resources.
    PostcardScreenSettingsValues ScreenSettingsOf(PostcardEvent& ev);
    bool OpenFinishPopup(PostcardEvent& ev, bool isWin, const std::string& placement, Action onOpen,
                         Action onClosed, bool animated);
    bool OpenDefaultPromo(PostcardEvent& ev, const std::string& placement, Action onOpen, Action onClosed,
                          bool withCloseButton);
    bool OpenGradientPromo(PostcardEvent& ev, const std::string& placement, Action onOpen, Action onClosed);
    Action PlayFromPromo(std::uint32_t eventId);
    VaneUI::IWindowsManager* Windows() const;
    // The framework's (override, index); (false, 0) without its UI.
    std::pair<bool, int> Sorting() const;
    // Opens with `open` while the framework's one-shot flag is off when not
    // animated, and turns it back on whatever the answer.
    bool WithAnimation(bool animated, const std::function<bool()>& open) const;
    // The event's text through its key swap, with the right-to-left fix;
    // empty when missing.
    std::string Text(std::uint32_t eventId, const char* key) const;
    // The prototype's component of a content template, held from its first use.
    template <class T> const T* Content(Engine::TemplateReference& held, const char* name);
    using ScreenOpener = Core::CommonEventScreenOpener<PostcardEvent>;
    // The processor's instance of `ev` must be `ev`.
    ScreenOpener& Opener(PostcardEvent& ev);

    PostcardController* _controller = nullptr;
    ILevelPreviewController* _preview = nullptr;
    Core::CommonEventScreenOpeners<PostcardEvent> _openers{Constants::EventTypeId, "postcard"};
    Engine::TemplateReference _promoContent;
    Engine::TemplateReference _promoWithGradientContent;
    Engine::TemplateReference _finishLoseContent;
    Engine::TemplateReference _finishWinContent;
    Engine::TemplateReference _rewardPages;
    Engine::TemplateReference _tutorialPages;
    bool _isOpenFromWinScreen = false;
    // Events whose screen settings were reported without cell colours.
    std::set<std::uint32_t> _reportedLooks;
};

} // namespace Corvane::Tallyrun::Events::Postcard
