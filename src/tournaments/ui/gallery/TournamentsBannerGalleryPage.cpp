// The menu strip's banner views in the gallery: a unit of its own, apart
// from the windows' pages.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/core/ScreenUtils.h"
#include "engine/text/TextComponent.h"
#include "tournaments/content/FormatterUtils.h"
#include "tournaments/content/TournamentsLocalizationController.h"
#include "tournaments/content/TournamentsTemplateNames.h"
#include "tournaments/core/TournamentsSettings.h"
#include "tournaments/ui/banner/TournamentsBannerView.h"
#include "tournaments/ui/gallery/TournamentsGallerySample.h"
#include "tournaments/ui/screens/TournamentsScreenServices.h"
#include "tournaments/ui/screens/TournamentsScreenTemplates.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Tournaments::Gallery {

namespace {

using Corvane::Gallery::GalleryPageRun;
using Corvane::Gallery::GalleryPageState;

// What the views hold while the page is up: the sample's texts and the
// services their banner would hand them. The page goes first.
struct BannerPage {
    std::unique_ptr<TournamentsLocalizationController> Texts;
    TournamentsScreenServices Services;
    Engine::GameObject* Page = nullptr;
    BannerPage() = default;
    BannerPage(const BannerPage&) = delete;
    BannerPage& operator=(const BannerPage&) = delete;
    ~BannerPage() {
        if (Page) {
            Engine::Object::DestroyImmediate(Page);
        }
        if (Texts) {
            Texts->TryRemoveProvider();
        }
    }
};

// The banner views as their banner fills them: the plain and the round view
// (columns), running with the countdown to an end two days and five hours
// away, the score line and the badge, and finished with the zero duration
// on the grey look (rows). Mirrored in a right-to-left language, as the
// menu is.
GalleryPageState BuildBanners(const GalleryPageRun& run) {
    auto state = std::make_shared<BannerPage>();
    state->Texts = AddSampleTexts(run);
    state->Services.Localization = run.Texts;
    TournamentsScreenTemplates::Register();
    Engine::GameObject* page = Corvane::Gallery::PageCanvas("TournamentsBannerPage");
    state->Page = page;
    Engine::GameObject* root = Corvane::Gallery::MirroredViewRootObject("Banners", page->transform());
    Corvane::Gallery::Fill(root->rectTransform(), Engine::Color::FromBytes(0xF2, 0xF4, 0xF8));
    const Engine::TemplateTarget target{::Corvane::Utils::ScreenUtils::IsTablet() ? Engine::DeviceKind::Tablet
                                                                                  : Engine::DeviceKind::Phone,
                                        Engine::ScreenOrientation::Portrait};
    const std::string scoreLine =
        TournamentsBannerView::ScoreLine(*run.Texts, TournamentsSettings().BannerDescKey, 12345);
    FormatterUtils formatter(run.Texts);
    formatter.Update();
    const std::string countdown = formatter.FormatTime(std::chrono::hours(2 * 24 + 5));
    const struct {
        const char* Slot;
        std::string_view Template;
        bool Running;
        Engine::Vector2 At;
    } slots[] = {
        {"PlainRunning", BannerTemplates::Plain, true, {-90, 120}},
        {"RoundRunning", BannerTemplates::Round, true, {90, 120}},
        {"PlainFinished", BannerTemplates::Plain, false, {-90, -20}},
        {"RoundFinished", BannerTemplates::Round, false, {90, -20}},
    };
    for (const auto& slot : slots) {
        Engine::RectTransform* rect = Corvane::Gallery::Placed(slot.Slot, root->transform(), {0.5f, 0.5f},
                                                               {0.5f, 0.5f}, slot.At, {160, 96});
        Engine::GameObject* made =
            Engine::TemplateReference::ByName(std::string(slot.Template)).Instantiate(rect, target);
        auto* view = made ? made->GetComponent<TournamentsBannerView>() : nullptr;
        if (!view) {
            continue;
        }
        view->Initialize(state->Services);
        view->EnableActiveState(slot.Running);
        view->EnableAdditionalDescription(true);
        view->_description.Get()->SetText(scoreLine);
        if (slot.Running) {
            view->_badgeContainer.Get()->SetActive(true);
            view->SetTimerSize();
            view->_timerText.Get()->SetText(countdown);
        } else {
            view->ResetTimer();
        }
    }
    page->SetActive(true);
    return state;
}

} // namespace

void RegisterTournamentsBannerGalleryPage(Corvane::Gallery::GalleryPageRegistry& pages) {
    pages.Register(Corvane::Gallery::MakeGalleryPage("tournaments_banner", BuildBanners,
                                                     "--lang ar --width 1024 --height 768"));
}

} // namespace Corvane::Tallyrun::Tournaments::Gallery
