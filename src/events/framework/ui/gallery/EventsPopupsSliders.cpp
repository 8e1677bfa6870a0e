/*
 * Opens the two popups that page through slides, the tutorial and the reward, and supplies the
 * pictures the reward asks for. FillSlider sets what both kinds of settings have in common, then
 * each opener adds its page templates; the reward also adds one object per page. Award pages get
 * the framework's awards handle, and SampleAwards answers a request for a sprite after a delay,
 * with a cup for one id and a failure for any other. Pictures are drawn pixel by pixel, so no
 * image files are needed.
 */
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "events/framework/common/IEventsFramework.h"
#include "events/framework/ui/gallery/EventsPopupSamples.h"
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonSliderPageTemplates.h"
#include "events/framework/ui/popups/CommonSliderPopupTemplates.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/framework/ui/widgets/CommonEventsSpinner.h"
#include "l10n/LocalizationControllerBase.h"
#include "ui/windows/IWindowsManager.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Events::Core::Gallery {

namespace {

using Engine::Color;
using Engine::RectTransform;
namespace P = CommonPopupTemplateParts;

// A page template: the module's art (a block of `art` height in `color`)
// over the description found by `key`.
template <typename Page>
Page* MakePage(const EventsPopupsContext& c, const char* key, float art, Color color) {
    return CommonSliderPageTemplates::TextPage<Page>("SamplePage", c.Templates, key, art, color);
}

// The page texts in the page's language; Arabic lines are reflowed.
GetTutorialSlideTranslation Translator(const EventsPopupsContext& c) {
    // The language is read once per opening, while the text is looked up at each call. The context
    // is captured by reference, so it must outlive the popup that holds this function.
    const bool arabic = c.Texts.IsArabic();
    return [&c, arabic](const std::string& key) { return std::pair{c.Text(key.c_str()), arabic}; };
}

// A template because the two settings types share these field names. PagesTemplates is left to the
// caller, as the page types differ.
template <typename Settings> void FillSlider(Settings& s, EventsPopupsContext& c, const char* title) {
    s.LocalizedTitle = c.Text(title);
    s.LocalizedButtonNext = c.Text("gallery_events_next");
    s.LocalizedButtonDone = c.Text("gallery_events_done");
    s.Translator = Translator(c);
    s.AnalyticsEventMeta = c.Meta;
    // The index counts from 0 and the printed page from 1: index 0 prints "page 1". The printer is
    // captured by copy, so this callback does not depend on the context.
    s.OnPageChanged = [print = c.Print](int index) { print("page " + std::to_string(index + 1)); };
    s.SoundClick = c.Printer("sound click");
    s.OnClosed = c.Printer("closed");
}

void OpenTutorial(EventsPopupsContext& c) {
    CommonTutorialPopupSettings s;
    FillSlider(s, c, "gallery_events_tutorial_title");
    s.PagesTemplates = {
        MakePage<CommonTutorialSliderPage>(c, "gallery_events_tutorial_page_1", 120, SampleOrange),
        MakePage<CommonTutorialSliderPage>(c, "gallery_events_tutorial_page_2", 120, SampleGreen),
        MakePage<CommonTutorialSliderPage>(c, "gallery_events_tutorial_page_3", 120, SampleBlue)};
    c.Windows.Open<CommonTutorialPopupVc, CommonTutorialPopupSettings>(s, true);
}

// A picture drawn in code: a disc of `color` with a paler ring, `size` wide.
std::shared_ptr<Engine::Sprite> Disc(int size, Color color) {
    const auto texture = Engine::Texture2D::Create(size, size, Engine::TextureFormat::RGBA32, 1, false);
    const float r = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured from the middle of the pixel, hence the 0.5; without it the disc would sit
            // half a pixel off centre.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
            // With size 120 the radius is 60: up to 43.2 from the centre the colour is full, from
            // there to 60 it has alpha 0.45, and beyond that the pixel is clear.
            Color c = d <= r * 0.72f ? color
                      : d <= r       ? Color(color.r, color.g, color.b, 0.45f)
                                     : Color::clear();
            texture->SetPixel(x, y, c);
        }
    }
    // The pixels set above take effect with this call, so it comes after the loops.
    texture->Apply();
    return Engine::Sprite::Create(texture, {0, 0, static_cast<float>(size), static_cast<float>(size)});
}

// The spinner: a white ring with a quarter left out, `size` wide.
std::shared_ptr<Engine::Sprite> Arc(int size) {
    const auto texture = Engine::Texture2D::Create(size, size, Engine::TextureFormat::RGBA32, 1, false);
    const float r = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            const float d = std::hypot(dx, dy);
            // Leaves out the quarter where both distances are positive. The gap is what makes the
            // turning of the ring visible.
            const bool gap = dx > 0 && dy > 0;
            // With size 48 the radius is 24, so the ring covers distances from 16.8 to 24.
            texture->SetPixel(x, y, d <= r && d >= r * 0.7f && !gap ? Color::white() : Color::clear());
        }
    }
    texture->Apply();
    return Engine::Sprite::Create(texture, {0, 0, static_cast<float>(size), static_cast<float>(size)});
}

// An award page: the award's picture (or its spinner, or the no-connection
// look) above the description.
CommonRewardSliderPageAward* MakeAwardPage(const EventsPopupsContext& c, const char* key) {
    auto* page = CommonSliderPageTemplates::AwardPage("SamplePage", c.Templates, key, 120);
    // The page asks for its picture through this handle; the two sprites below are its looks while
    // waiting and when there is no connection.
    page->SetAwards(c.Framework.AwardsHandle());
    page->_spinnerSprite = Arc(48);
    page->_noWifiSprite = Disc(64, Color::white());
    return page;
}

// A counted page: the reward's picture with its amount on a chip.
CommonRewardSliderPageCounted* MakeCountedPage(const EventsPopupsContext& c, const char* key) {
    return CommonSliderPageTemplates::CountedPage("SamplePage", c.Templates, key, 120, SampleGreen);
}

void OpenSliderReward(EventsPopupsContext& c) {
    CommonRewardPopupSettings s;
    FillSlider(s, c, "gallery_events_reward_title");
    // The order matters: entry n of SpecificPagesObjects below belongs to page n here, so a page
    // added to one list needs its object in the other.
    s.PagesTemplates = {MakeAwardPage(c, "gallery_events_reward_award"),
                        MakeCountedPage(c, "gallery_events_reward_counted"),
                        MakeAwardPage(c, "gallery_events_reward_award")};
    // The first award is the sample's cup; the last is unknown to the awards.
    s.SpecificPagesObjects = {std::any(SampleAwards::CupId), std::any(std::string("25")),
                              std::any(std::uint32_t{999})};
    c.Windows.Open<CommonRewardPopupVc, CommonRewardPopupSettings>(s, true);
}

} // namespace

// The resource type is ignored. Exactly one of the two callbacks is called, so the caller must set
// both; calling an empty std::function throws.
void SampleAwards::ProvideSprite(std::uint32_t awardId, Awards::AwardResourceType,
                                 std::function<void(const std::shared_ptr<Engine::Sprite>&)> onSprite,
                                 std::function<void()> onFailed) {
    // The cup is drawn at the first request for it and kept for later ones.
    if (awardId == CupId && !_cup)
        _cup = Disc(120, Color::FromBytes(0xF2, 0xC9, 0x4C));
    Engine::Tweens::DelayedCall(
        2,
        [cup = awardId == CupId ? _cup : nullptr, onSprite = std::move(onSprite),
         onFailed = std::move(onFailed)] {
            if (cup)
                onSprite(cup);
            else
                onFailed();
        },
        false);
}

// Just reports the release. The cup stays in _cup and serves the next opening.
void SampleAwards::ReleaseSprite(const std::shared_ptr<Engine::Sprite>&) {
    _print("released award");
}

namespace EventsPopupEntries {
const EventsPopupEntry Tutorial{"tutorial", CommonSliderPopupTemplates::AddTo, OpenTutorial};
const EventsPopupEntry Reward{"reward", CommonSliderPopupTemplates::AddTo, OpenSliderReward};
} // namespace EventsPopupEntries

} // namespace Corvane::Tallyrun::Events::Core::Gallery
