// The module's UI sub-controller's helpers for the slider popups: reading a
// popup's asset, finding page templates, filling and opening the popup. Only
// the units that open the tutorial and the rewards popups include it.
#pragma once

#include "engine/GameObject.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/event/SnakesAndLaddersEvent.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/ui/SubControllerUi.h"
#include "ui/windows/IWindowsManager.h"

#include <any>
#include <tuple>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// Carries a slider popup from asset bytes to an open window. ReadAsset decodes the asset that
// names the pages, PageTemplate resolves a name to a page component, FillSliderSettings adds
// texts, click and report data, and OpenSlider passes the finished settings to the windows
// manager. The bodies are templates, so a unit that instantiates them must see them here.
template <typename T>
std::optional<T> SubControllerUi::ReadAsset(
    const SnakesAndLaddersEvent& ev, const std::string& path,
    Base::Result<T, SnakesAndLaddersAssetFailure> (*read)(std::span<const std::uint8_t>)) const {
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

// The reference is made on the first request for a name and reused from the map afterwards. Null
// means either that there is no prototype or that the prototype has no Page component.
template <typename Page> const Page* SubControllerUi::PageTemplate(const std::string& name) const {
    auto [found, added] = _pageTemplates.try_emplace(name);
    if (added) {
        found->second = Engine::TemplateReference::ByName(name);
    }
    Engine::GameObject* prototype = found->second.Prototype(Engine::TemplateTarget{});
    return prototype ? prototype->GetComponent<Page>() : nullptr;
}

template <typename Settings>
void SubControllerUi::FillSliderSettings(Settings& s, SnakesAndLaddersEvent& ev, std::string_view titleKey,
                                         std::optional<std::string> pageText) const {
    const std::uint32_t id = ev.EventId();
    s.LocalizedTitle = Text(id, titleKey);
    s.LocalizedButtonNext = Text(id, "um_snl_continue");
    s.LocalizedButtonDone = Text(id, "um_snl_ok");
    s.SoundClick = ClickSound();
    Core::SubControllerLocalization* texts = Localization();
    // The closure keeps the event's id and its own copy of the page text, so it does not hold on
    // to the event. The texts object is held as a raw pointer and must outlive the popup.
    s.Translator = [texts, id, pageText = std::move(pageText)](const std::string& key) {
        const std::string& asked = pageText ? *pageText : key;
        auto text = texts ? texts->GetTranslation(asked, Constants::Common::EventTypeId, id, true, false)
                          : std::nullopt;
        // Without a translation the asked key itself is shown. The second value tells the popup
        // whether the text is Arabic, and is false when there is no texts object.
        return std::pair{text ? std::move(*text) : asked, texts && texts->IsArabic()};
    };
    s.AnalyticsEventMeta = ev.AnalyticsMeta();
    s.Segment = ev.GetSegment();
    s.Additions = SnakesAndLaddersAnalytics::GetStandardAdditions(ev);
    if (const Core::SubControllerUi* ui = FrameworkUi()) {
        std::tie(s.IsOverrideSorting, s.SortingIndex) = ui->GetOverrideSettings();
    }
}

template <typename Vc, typename Settings> bool SubControllerUi::OpenSlider(const Settings& s, bool animated) {
    VaneUI::IWindowsManager* windows = GetWindowsManager();
    if (!windows) {
        return false;
    }
    Core::SubControllerUi* ui = FrameworkUi();
    // Must come before Open, so that the one-time setting is in place for this window.
    if (ui && !animated) {
        ui->SetOffIsAnimatedOnce();
    }
    // The manager's answer: a caller told true would wait for a close that
    // never comes.
    const bool opened = windows->Open<Vc, Settings>(s, true) != nullptr;
    // No window was made to use the one-time setting, so it is taken back here.
    if (ui && !opened) {
        ui->ResetIsAnimatedOnce();
    }
    return opened;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
