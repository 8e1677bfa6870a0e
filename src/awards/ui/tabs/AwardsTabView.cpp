/*
 * Builds a tab's items from the awards services and hands them to the scroller. BuildTabItems is a
 * plain function of the tab, the services and the layout; AwardsTabView keeps the list, the row
 * factory and the shown state around it. Setup must come first, then SetLayout, since a new layout
 * takes effect only at the next SetupScroller. That method runs on the first OnShow after a hide
 * and again when the retry row calls Rebuild.
 */
#include "awards/ui/tabs/AwardsTabView.h"

#include "awards/ui/rows/AwardsRowLayout.h"
#include "awards/ui/rows/IAwardsListServices.h"
#include "awards/ui/scroller/VaneScrollV2.h"
#include "engine/RectTransform.h"

#include <string>

namespace Corvane::Awards::UI {

float HeaderMargin(const TabListLayout& layout) {
    return layout.IsTablet && !layout.InnerMode ? 20.0f : 16.0f;
}

TabBuild BuildTabItems(AwardsTab tab, const IAwardsListServices& services, const TabListLayout& layout) {
    TabBuild build;
    // With the default counts this is 4 for a landscape tablet in inner mode and 3 otherwise.
    build.CountInRow = CountInRow(CountsInRow{}, layout.InnerMode, layout.IsTablet, layout.IsLandscape);
    const TabChoice choice = ChooseTabContent(tab, services.HasCollected(tab == AwardsTab::Challenges),
                                              services.IsCatalogDownloaded());
    build.ScrollingEnabled = choice.ScrollingEnabled;
    if (choice.Content != TabContent::Awards) {
        // In inner mode the row sizes itself to its texts; on the screen it
        // fills the list.
        build.Items.emplace_back(MessageRowItem{
            choice.Content, layout.InnerMode ? std::nullopt : std::optional<float>(layout.ListHeight)});
        return build;
    }
    if (tab == AwardsTab::Challenges) {
        // The lambda holds services by reference, which is enough because ChallengeSections uses
        // it only during the call.
        const auto params = [&services](std::uint32_t id, const char* key) {
            return services.UiParamText(id, key);
        };
        for (const CupsOfYear& year : ChallengeSections(services.ChallengesAwards(), params)) {
            AddSection(build.Items, services.YearText(year.Year), year.Cups, build.CountInRow,
                       ChallengesSpacing);
        }
        // Added once after the loop, so it follows the last section and not each year.
        build.Items.emplace_back(layout.InnerMode ? ChallengesEndSpaceInner : EndSpace);
    } else {
        for (const auto& [year, trophies] : services.TrophiesByYear()) {
            AddSection(build.Items, services.YearText(year), trophies, build.CountInRow, EventsSpacing);
        }
        build.Items.emplace_back(EndSpace);
    }
    if (layout.BottomSafeArea) {
        // Spaces are whole units, so the fraction of the inset is dropped: 34.5 becomes 34.
        build.Items.emplace_back(static_cast<int>(*layout.BottomSafeArea));
    }
    return build;
}

void AwardsTabView::Setup(AwardsTab tab, IAwardsListServices& services, VaneScrollV2* scroller,
                          const TabRowTemplates& templates) {
    _tab = tab;
    _services = &services;
    _scroller = scroller;
    _list = std::make_unique<AwardsTabList>(templates);
    // The callback captures this view, which owns the list that stores it. The list must not be
    // kept by others past the view's life.
    _list->Rebuild = [this] { SetupScroller(); };
    _factory = std::make_unique<AwardsRowsPoolFactory>();
    // The factory is given the list itself, so the list has to exist before this call.
    _factory->InitializeFactory(*_list);
}

bool AwardsTabView::OnShow() {
    if (_isShowed) {
        return false;
    }
    // Set before the build, so OnShow returns true and later calls do nothing even if
    // SetupScroller leaves early for want of a scroller or services.
    _isShowed = true;
    SetupScroller();
    return true;
}

// Clearing the flag lets the next OnShow build the rows afresh. The items and _filled are kept.
void AwardsTabView::OnHide() {
    _isShowed = false;
    if (VaneScrollV2* scroller = _scroller.Get()) {
        scroller->StopMovement();
        scroller->Release();
    }
}

void AwardsTabView::SetupScroller() {
    // The scroller is held by handle and looked up on each use, so a scroller that is gone ends
    // the build here.
    VaneScrollV2* scroller = _scroller.Get();
    if (!scroller || !_services) {
        return;
    }
    TabBuild build = BuildTabItems(_tab, *_services, _layout);
    const bool tablet = _layout.IsTablet;
    _list->Items = std::move(build.Items);
    // The width is read at each build, so rows follow the scroller's current size.
    _list->Width = scroller->rectTransform()->rect().width;
    _list->Margin = tablet ? AwardsRowLayout::RowMarginTablet : AwardsRowLayout::RowMarginPhone;
    _list->CellSpace = AwardsRowLayout::CellGap;
    _list->HeaderMargin = HeaderMargin(_layout);
    scroller->SetEnabled(build.ScrollingEnabled);
    // A message row stands at the top; one fill only, since the retry row
    // starts a request each time it is set up.
    if (!build.ScrollingEnabled && _filled) {
        scroller->ResetScrollPosition();
    } else {
        scroller->UpdateScroll(*_list, *_factory);
        _filled = true;
    }
}

} // namespace Corvane::Awards::UI
