#pragma once

#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/bridges/SubControllerAwards.h"

#include <functional>
#include <string>

namespace Corvane::Localization {
class LocalizationControllerBase;
}
namespace Corvane::VaneUI {
class IWindowsManager;
class UiSceneSettings;
} // namespace Corvane::VaneUI

// What the events-popups page's entries share: the page's services and
// the sample event's contents. Each popup of the page is one entry of the
// table in EventsPopupsPage.cpp: its name and a function that opens it.
namespace Corvane::Tallyrun::Events::Core {
class IEventsFramework;
class SubControllerThemes;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Core::Gallery {

struct EventsPopupsContext {
    VaneUI::IWindowsManager& Windows;
    const Localization::LocalizationControllerBase& Texts;
    // The page's framework's looks.
    SubControllerThemes& Themes;
    std::function<void(const std::string&)> Print;
    // The page's framework, that its popups ask for avatars and awards.
    IEventsFramework& Framework;
    Analytics::AnalyticsEventMeta Meta{"um_events_111_42", 42, "sample", "1.0.0"};
    // Inactive: the sample templates wait here.
    Engine::Transform* Templates = nullptr;

    std::string Text(const char* key) const;
    // An action that prints `line`.
    std::function<void()> Printer(std::string line) const {
        return [print = Print, line = std::move(line)] { print(line); };
    }
};

// The sample event's awards: the cup (id 1) arrives two seconds after it is
// asked for, any other id fails after the same time. Prints each picture
// handed back (`released award`).
class SampleAwards final : public IEventAwardsService {
public:
    static constexpr std::uint32_t CupId = 1;
    explicit SampleAwards(std::function<void(const std::string&)> print) : _print(std::move(print)) {}
    void ClaimAward(const Awards::ClaimAwardModel&) override {}
    void CacheSprite(std::uint32_t, Awards::AwardResourceType) override {}
    void ProvideSprite(std::uint32_t awardId, Awards::AwardResourceType type,
                       std::function<void(const std::shared_ptr<Engine::Sprite>&)> onSprite,
                       std::function<void()> onFailed) override;
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>& sprite) override;

private:
    std::function<void(const std::string&)> _print;
    std::shared_ptr<Engine::Sprite> _cup;
};

// An entry of the page: registers its popup's templates into `settings`,
// then opens it.
struct EventsPopupEntry {
    const char* Name;
    void (*Register)(VaneUI::UiSceneSettings& settings, IEventsFramework* events);
    void (*Open)(EventsPopupsContext& context);
};

// A module's content in the gallery: a rounded block of a given height in
// the event's colour, for any content base.
template <typename ContentBase> class SampleBlock final : public ContentBase {
public:
    static void DescribeCopy(Engine::CopyDescription<SampleBlock>& d) {
        d.template Base<ContentBase>().Field(&SampleBlock::Height);
    }
    float Height = 0;
    float ShowAndGetHeight() override { return Height; }
};

// Makes a SampleBlock<ContentBase> template of `height` under the page's templates.
template <typename ContentBase>
SampleBlock<ContentBase>* MakeSampleBlock(const EventsPopupsContext& context, float height,
                                          Engine::Color color) {
    auto* object = Engine::GameObject::Create("SampleContent", context.Templates);
    Engine::RectTransform* rt = object->rectTransform();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    auto* block = object->AddComponent<SampleBlock<ContentBase>>();
    block->_rt = rt;
    block->Height = height;
    Engine::RectTransform* art = Engine::GameObject::Create("Art", rt)->rectTransform();
    art->SetAnchorMin({0.5f, 0});
    art->SetAnchorMax({0.5f, 1});
    art->SetSizeDelta({height, 0});
    art->gameObject()->AddComponent<Engine::Image>()->SetColor(color);
    return block;
}

// The sample event's colours.
inline constexpr Engine::Color SampleBlue = Engine::Color::FromBytes(0x2F, 0x80, 0xED);
inline constexpr Engine::Color SampleGreen = Engine::Color::FromBytes(0x27, 0xAE, 0x60);
inline constexpr Engine::Color SampleOrange = Engine::Color::FromBytes(0xF2, 0x99, 0x4A);

// The entries, each in its own file.
namespace EventsPopupEntries {
extern const EventsPopupEntry Promo, PromoCross, PromoGradient;
extern const EventsPopupEntry Tutorial, Reward;
extern const EventsPopupEntry Finish, FinishWin;
} // namespace EventsPopupEntries

} // namespace Corvane::Tallyrun::Events::Core::Gallery
