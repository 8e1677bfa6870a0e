// The event's tutorial and rewards popups: the framework's slider popups
// over the pages the event's assets name.
#include "events/snakes_and_ladders/ui/SubControllerUi.h"

#include "engine/GameObject.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonRewardSliderPages.h"
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/snakes_and_ladders/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/event/SnakesAndLaddersEvent.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"
#include "ui/windows/IWindowsManager.h"

#include <any>
#include <tuple>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

// Opens the tutorial and rewards popups by the same path: read the asset, collect the page
// templates that exist, fill the shared settings, open the slider. Each step can end the attempt
// with false, and no window is asked for until the last one. The callbacks given to the popups run
// later, so the tutorial's look the event up again by id instead of keeping a reference. Page
// template references stay in the controller's map from one popup to the next.
constexpr std::uint32_t EventType = Constants::Common::EventTypeId;

} // namespace

// Missing bytes give an empty result silently, while bytes that fail to decode are also reported,
// with the path and the decoder's message. Callers see the same empty optional in both cases.
template <typename T>
std::optional<T> SubControllerUi::ReadAsset(const SnakesAndLaddersEvent& ev, const std::string& path,
                                            Base::Result<T, SnakesAndLaddersAssetFailure> (*read)(
                                                std::span<const std::uint8_t>)) const {
    const auto bytes = ResourceBytes(ev, path);
    if (!bytes) {
        return std::nullopt;
    }
    auto asset = read(*bytes);
    if (!asset) {
        SnakesAndLaddersAnalytics::HandledException("packages", "ev_" + std::to_string(ev.EventId()),
                                                    path + ": " + asset.Error().message,
                                                    SnakesAndLaddersAnalytics::ExceptionReason::parse_error);
        return std::nullopt;
    }
    return std::move(*asset);
}

// Looks the name up in the mutable cache, which is why a const method can add to it. A name whose
// prototype is missing keeps its entry too, and the prototype is asked for again on the next call.
template <typename Page> const Page* SubControllerUi::PageTemplate(const std::string& name) const {
    auto [found, added] = _pageTemplates.try_emplace(name);
    if (added) {
        found->second = Engine::TemplateReference::ByName(name);
    }
    Engine::GameObject* prototype = found->second.Prototype(Engine::TemplateTarget{});
    return prototype ? prototype->GetComponent<Page>() : nullptr;
}

// Fills what both popups share. Page lists, screen id, start index and page callbacks are left to
// the caller.
template <typename Settings>
void SubControllerUi::FillSliderSettings(Settings& s, SnakesAndLaddersEvent& ev, std::string_view titleKey,
                                         std::optional<std::string> pageText) const {
    const std::uint32_t id = ev.EventId();
    s.LocalizedTitle = Text(id, titleKey);
    s.LocalizedButtonNext = Text(id, "um_snl_continue");
    s.LocalizedButtonDone = Text(id, "um_snl_ok");
    // Captures this, so the sub-controller has to outlive any popup that can still play the click.
    s.SoundClick = [this] { _controller->Sounds().SoundClick(); };
    Core::SubControllerLocalization* texts = _controller->Localization();
    s.Translator = [texts, id, pageText = std::move(pageText)](const std::string& key) {
        // A set page text overrides whatever key the page asks for, so all reward pages read
        // alike. The tutorial passes no page text, and its pages are translated by their own keys.
        const std::string& asked = pageText ? *pageText : key;
        auto text = texts ? texts->GetTranslation(asked, EventType, id, true, false) : std::nullopt;
        return std::pair{text ? std::move(*text) : asked, texts && texts->IsArabic()};
    };
    s.AnalyticsEventMeta = ev.AnalyticsMeta();
    s.Segment = ev.GetSegment();
    s.Additions = SnakesAndLaddersAnalytics::GetStandardAdditions(ev);
    if (const Core::SubControllerUi* ui = FrameworkUi()) {
        std::tie(s.IsOverrideSorting, s.SortingIndex) = ui->GetOverrideSettings();
    }
}

// Shared last step of both popups; false means that no window exists and no close will follow.
template <typename Vc, typename Settings> bool SubControllerUi::OpenSlider(const Settings& s, bool animated) {
    VaneUI::IWindowsManager* windows = GetWindowsManager();
    if (!windows) {
        return false;
    }
    Core::SubControllerUi* ui = FrameworkUi();
    // The flag is set on the framework, not in the settings, so it has to be in place before Open
    // runs.
    if (ui && !animated) {
        ui->SetOffIsAnimatedOnce();
    }
    // The manager's answer: a caller told true would wait for a close that
    // never comes.
    const bool opened = windows->Open<Vc, Settings>(s, true) != nullptr;
    // When Open gives null, the one-time flag is reset so that it does not carry over to another
    // window.
    if (ui && !opened) {
        ui->ResetIsAnimatedOnce();
    }
    return opened;
}

// The start index is passed on unchecked against the number of pages. Pages without a template are
// left out, so index 2 of names A, B, C, D means D when B has no template.
bool SubControllerUi::OpenTutorial(SnakesAndLaddersEvent& ev, int index, bool animated) {
    const auto read =
        ev.Bundle() ? ReadAsset(ev, ev.Bundle()->TutorialsPath, &SnakesAndLaddersEventAssets::ReadTutorialPages)
                    : std::nullopt;
    if (!read) {
        return false;
    }
    Core::CommonTutorialPopupSettings s;
    for (const std::string& name : read->TutorialPages) {
        if (const auto* page = PageTemplate<Core::CommonTutorialSliderPage>(name)) {
            s.PagesTemplates.push_back(page);
        }
    }
    if (s.PagesTemplates.empty()) {
        return false;
    }
    s.ScreenId = "snakes_and_ladders_tutorial";
    FillSliderSettings(s, ev, "um_snl_tutorial_title", std::nullopt);
    const std::uint32_t id = ev.EventId();
    // The event may be gone by the time the popup calls back; FindEvent then gives null and
    // nothing is recorded.
    s.OnOpen = [this, id] {
        if (SnakesAndLaddersEvent* found = FindEvent(id)) {
            found->Onboarding().OpenTutorial();
        }
    };
    s.OnPageChanged = [this, id](int page) {
        // The page must be checked before the cast: -1 would become 4294967295 as an unsigned
        // slide number.
        if (SnakesAndLaddersEvent* found = FindEvent(id); found && page >= 0) {
            found->Onboarding().ChangeTutorialSlide(static_cast<std::uint32_t>(page));
        }
    };
    s.StartIndex = index;
    return OpenSlider<Core::CommonTutorialPopupVc>(s, animated);
}

// Rewards keep their given order, and two of the same type give two pages, since amounts are not
// summed. An empty list ends in false like a list without pages.
bool SubControllerUi::OpenRewardsPopup(SnakesAndLaddersEvent& ev, const std::vector<SnakesAndLaddersEventReward>& rewards,
                                       bool animated) {
    const auto read =
        ev.Bundle() ? ReadAsset(ev, ev.Bundle()->RewardsPath, &SnakesAndLaddersEventAssets::ReadRewardPages)
                    : std::nullopt;
    if (!read) {
        return false;
    }
    Core::CommonRewardPopupSettings s;
    for (const SnakesAndLaddersEventReward& reward : rewards) {
        const auto name = read->GetRewardPage(reward.RewardType);
        // The page and its amount are added together or not at all, because the popup's two lists
        // are matched by position.
        if (const auto* page = name ? PageTemplate<Core::CommonRewardSliderPage>(*name) : nullptr) {
            s.PagesTemplates.push_back(page);
            s.SpecificPagesObjects.emplace_back("+" + std::to_string(reward.Amount));
        }
    }
    if (s.PagesTemplates.empty()) {
        return false;
    }
    s.ScreenId = "snakes_and_ladders_reward";
    FillSliderSettings(s, ev, "um_snl_reward_title", std::string("um_snl_reward_text"));
    return OpenSlider<Core::CommonRewardPopupVc>(s, animated);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
