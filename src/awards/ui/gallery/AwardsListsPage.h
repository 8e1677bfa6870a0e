#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Engine {
class GameObject;
}
namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::Awards::UI::Gallery {

class SampleListServices;

struct AwardsListsPage {
    Engine::GameObject* Root = nullptr;
    // Kept alive by the page as well, until its rows are gone.
    std::shared_ptr<SampleListServices> Services;
};

// The "awards-lists" page: the Challenges list (cups by year, three a row)
// and the Events list (trophies by year) over sample awards, one shown at a
// time by the "ChallengesTab" and "EventsTab" buttons, both pooled lists
// scrolled by the wheel and drags, their pictures filling in (one of each
// tab fails, one never comes). "NoTrophies" empties the Events tab (the
// empty row); "NoCatalog" drops the catalog with the server down (the
// retry row: a request failing after a second, Loading while one runs),
// "Offline" switches the network, "ServerUp" lets the next request
// succeed. `print` gets a line per button and per settled scroll ("list
// Events offset 300 rows 4-11 of 40"). Needs the gallery's themes;
// `localization` must outlive the page.
AwardsListsPage BuildAwardsListsPage(const Localization::LocalizationControllerBase& localization,
                                     const std::filesystem::path& assets,
                                     std::function<void(const std::string&)> print);

} // namespace Corvane::Awards::UI::Gallery
