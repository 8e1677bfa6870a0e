/*
 * Opens the two paged popups of the gallery, rewards and tutorial. FillSlider sets what both
 * settings types have in common, then each opener adds its page templates, opens the window and
 * turns it over. The pages come from prototypes of named templates. FillSlider has to run first,
 * because the tutorial replaces some of the texts it sets.
 */
#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "events/framework/ui/gallery/EventsPopupSamples.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonSliderPageTemplates.h"
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/postcard/ui/PostcardRewardPages.h"
#include "events/postcard/ui/SubControllerUi.h"
#include "events/postcard/ui/gallery/PostcardGalleryPopups.h"
#include "ui/windows/IWindowsManager.h"

#include <any>
#include <string>

namespace Corvane::Tallyrun::Events::Postcard::Gallery {

namespace {

// Works for any settings type with these fields. `title` is a text key, while `line` is only the
// prefix of what gets printed.
template <class Settings>
void FillSlider(Settings& s, const PostcardGalleryPopups& page, const char* title, const char* line) {
    s.LocalizedTitle = page.Text(title);
    s.LocalizedButtonNext = page.Text("um_postcard_reward_button_next");
    s.LocalizedButtonDone = page.Text("um_postcard_reward_button_ok");
    // The Arabic flag is copied along with the text function, so an open popup keeps the value it
    // was filled with.
    s.Translator = [text = page.Text, arabic = page.IsArabic](const std::string& key) {
        return std::pair{text(key), arabic};
    };
    s.AnalyticsEventMeta = SampleMeta();
    // The prefix is copied into a string, so the callback does not rely on the caller's pointer.
    // Index 0 prints as "rewards: page 1".
    s.OnPageChanged = [print = page.Print, said = std::string(line)](int index) {
        print(said + ": page " + std::to_string(index + 1));
    };
    s.OnClosed = Printer(page, std::string(line) + ": closed");
}

void OpenRewards(const PostcardGalleryPopups& page) {
    Engine::GameObject* prototype =
        Engine::TemplateReference::ByName(SubControllerUi::RewardPagesTemplateName)
            .Prototype(Engine::TemplateTarget{});
    const auto pages = PostcardRewardPages::Of(prototype);
    Core::CommonRewardPopupSettings s;
    FillSlider(s, page, "um_postcard_reward_title", "rewards");
    s.PagesTemplates = {pages.AwardPageAdditional, pages.GetRewardPage(Core::EventsRewardType::Coins)};
    // Listed in the order of PagesTemplates: the cup id for the award page, "50" for the coins
    // page. std::any gives a value back only as its exact type, so the amount has to stay a
    // std::string for code that reads it as one.
    s.SpecificPagesObjects = {std::any(Core::Gallery::SampleAwards::CupId), std::any(std::string("50"))};
    if (const auto window =
            page.Windows.Open<Core::CommonRewardPopupVc, Core::CommonRewardPopupSettings>(s, true)) {
        TurnOver(window->gameObject());
    }
}

void OpenTutorial(const PostcardGalleryPopups& page) {
    Engine::GameObject* prototype =
        Engine::TemplateReference::ByName(SubControllerUi::TutorialPagesTemplateName)
            .Prototype(Engine::TemplateTarget{});
    Core::CommonTutorialPopupSettings s;
    FillSlider(s, page, "um_postcard_tutorial_title", "tutorial");
    // Replaces the reward button texts FillSlider has just set; placed before that call, these two
    // lines would be overwritten.
    s.LocalizedButtonNext = page.Text("um_postcard_tutorial_button_next");
    s.LocalizedButtonDone = page.Text("um_postcard_tutorial_button_ok");
    s.PagesTemplates = Core::CommonSliderPageTemplates::TutorialPagesOf(prototype);
    if (const auto window =
            page.Windows.Open<Core::CommonTutorialPopupVc, Core::CommonTutorialPopupSettings>(s, true)) {
        TurnOver(window->gameObject());
    }
}

} // namespace

void OpenSampleSlider(const PostcardGalleryPopups& page, bool rewards) {
    if (rewards) {
        OpenRewards(page);
    } else {
        OpenTutorial(page);
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard::Gallery
