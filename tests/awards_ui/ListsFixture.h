/*
 * Builds a canvas with one full-size area, generates the awards row templates from sample
 * services, and gives tests helpers for placing a single row or a whole tab in that area. The
 * sample records a test adds go into the services, which the tabs and templates read from. Time
 * moves only when the harness is stepped, so a test sets up its data, builds a tab, then ticks
 * until pictures and requests have arrived. Everything visible hangs under the one canvas and is
 * destroyed with it.
 */
#pragma once

#include "awards/records/AwardChallengeModel.h"
#include "awards/records/AwardEventModel.h"
#include "awards/records/AwardState.h"
#include "awards/ui/gallery/SampleListServices.h"
#include "awards/ui/rows/AwardsListTemplates.h"
#include "awards/ui/scroller/PooledListTemplate.h"
#include "awards/ui/tabs/AwardsTabView.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "ui/gallery/TextsPage.h"
#include "ui/gallery/ThemesPage.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Awards::UI::Testing {

// A window `width` wide (one unit a pixel) with the awards lists' templates
// over the sample services, in English (or `language`) and the Light theme; pictures come
// one tick after they are asked for.
struct ListsFixture {
    // The members initialise in declaration order: the harness comes first, and the services take
    // the localization controller that Texts has already created.
    explicit ListsFixture(int width = 360, int height = 667, const char* language = "en")
        : Harness(Engine::DeviceProfile::ForWindow(width, height, 160)),
          Texts(Corvane::Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, language)),
          Themes(Corvane::Gallery::StartThemes(TALLYRUN_BUILD_ASSETS, 0)),
          Services(*Texts.Services.Controller, TALLYRUN_BUILD_ASSETS) {
        EXPECT_TRUE(Themes) << Themes.Error().message;
        Services.PictureFrames = 1;
        Canvas = Engine::GameObject::Create("Canvas");
        Canvas->AddComponent<Engine::Canvas>();
        Canvas->AddComponent<Engine::GraphicRaycaster>();
        Area = Engine::GameObject::Create("Area", Canvas->transform())->rectTransform();
        // Anchors at the two corners with a zero size delta make the area exactly as large as its
        // parent, so its rect follows the window size.
        Area->SetAnchorMin({0, 0});
        Area->SetAnchorMax({1, 1});
        Area->SetSizeDelta({0, 0});
        Engine::GameObject* holder = Engine::GameObject::Create("Templates", Canvas->transform());
        // Switched off before the templates are built under it, so the templates stay inactive in
        // the hierarchy and only their copies come alive.
        holder->SetActive(false);
        Templates = BuildAwardsListTemplates(holder->transform(), Services);
        Harness.Step();
    }
    ListsFixture(const ListsFixture&) = delete;
    ListsFixture& operator=(const ListsFixture&) = delete;
    // Destroys the area, the templates and the rows and tabs made under them while the services
    // and texts, which are members, still exist.
    ~ListsFixture() { Engine::Object::DestroyImmediate(Canvas); }

    // A copy of a row template under the area, as the pool makes them.
    template <typename Row> Row* RowOf(Row* rowTemplate) {
        return Engine::Object::Instantiate(rowTemplate->gameObject(), Area->transform())
            ->template GetComponent<Row>();
    }

    // The list height comes from the area after a frame has run, so a ListHeight passed in
    // `layout` is overwritten. The view belongs to the canvas tree; callers don't free it.
    AwardsTabView* Tab(AwardsTab tab, TabListLayout layout = {}) {
        Engine::GameObject* holder = Engine::GameObject::Create(
            tab == AwardsTab::Challenges ? "Challenges" : "Events", Area->transform());
        holder->rectTransform()->SetAnchorMin({0, 0});
        holder->rectTransform()->SetAnchorMax({1, 1});
        holder->rectTransform()->SetSizeDelta({0, 0});
        const PooledListParts parts = MakePooledList(holder->transform());
        auto* view = holder->AddComponent<AwardsTabView>();
        view->Setup(tab, Services, parts.List, Templates.ForTab(tab));
        Harness.Step();
        layout.ListHeight = Area->rect().height;
        view->SetLayout(layout);
        return view;
    }

    // Pictures and catalog requests move on by `ticks`, a frame each.
    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            Services.Tick();
            Harness.Step();
        }
    }

    // Accepted needs equal, positive values: 30 of 30 is Accepted, while 29 of 30 and 0 of 0 are
    // Locked.
    static std::shared_ptr<DataModels::AwardChallengeModel> Cup(std::uint32_t id, int current, int required) {
        auto cup = std::make_shared<DataModels::AwardChallengeModel>();
        cup->SetAwardId(id);
        cup->SetState(current == required && required > 0 ? AwardState::Accepted : AwardState::Locked);
        cup->CurrentValue = current;
        cup->RequiredValue = required;
        return cup;
    }
    // The parameters are keyed by award id, so a second cup with the same id replaces them yet
    // still adds another entry to the list.
    void AddCup(const std::shared_ptr<DataModels::AwardChallengeModel>& cup, std::string month,
                std::string year) {
        Services.Params[cup->AwardId()] = {{"dc_month", std::move(month)}, {"dc_year", std::move(year)}};
        Services.Cups.push_back(cup);
    }
    static std::shared_ptr<DataModels::AwardEventModel> Trophy(std::uint32_t id, std::uint32_t crown = 0,
                                                               std::uint32_t rank = 0) {
        auto trophy = std::make_shared<DataModels::AwardEventModel>();
        trophy->SetAwardId(id);
        trophy->SetState(AwardState::Accepted);
        // Either value brings both keys: crown 0 with rank 3 stores 0 under 1 and 3 under 2. With
        // both zero nothing is stored.
        if (crown || rank) {
            trophy->AdditionalParams.Add(1, crown);
            trophy->AdditionalParams.Add(2, rank);
        }
        return trophy;
    }

    Engine::HeadlessHarness Harness;
    Corvane::Gallery::GalleryLocalization Texts;
    Base::Result<Corvane::Gallery::GalleryThemes, Corvane::Gallery::GalleryFailure> Themes;
    Gallery::SampleListServices Services;
    Engine::GameObject* Canvas = nullptr;
    Engine::RectTransform* Area = nullptr;
    AwardsListTemplates Templates;
};

} // namespace Corvane::Awards::UI::Testing
