#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Engine {
class GameObject;
}
namespace Corvane::VaneUI {
class IWindowsManager;
}
namespace Corvane::Tallyrun::Events::Core {
class SubControllerAwards;
}

namespace Corvane::Tallyrun::Events::Postcard::Gallery {

// What the page's popups open with: its windows, its sample texts (a
// module key "um_postcard_x" reads the page's "gallery_postcard_x"), its
// awards door, where the presses are printed and the assets folder (the
// postcards' pictures under "gallery/postcards").
struct PostcardGalleryPopups {
    VaneUI::IWindowsManager& Windows;
    std::function<std::string(const std::string&)> Text;
    bool IsArabic = false;
    std::weak_ptr<Core::SubControllerAwards> Awards;
    std::function<void(const std::string&)> Print;
    std::filesystem::path Assets;
};

// The popups the page's buttons open, in the order of PopupNames.
// The last two open the event screen: its carousel at a playable postcard
// (3 cells won, one half played) before a locked one, and its presentation
// of a postcard just finished (the win with confetti, then the rewards).
enum class PostcardGalleryPopup {
    Promo,
    PromoWithCross,
    PromoWithGradient,
    FinishWin,
    FinishLose,
    Rewards,
    Tutorial,
    Screen,
    ScreenWin
};
inline constexpr const char* PopupNames[] = {"Promo",     "PromoCross", "PromoGradient",
                                             "FinishWin", "FinishLose", "Rewards",
                                             "Tutorial",  "Screen",     "ScreenWin"};

void OpenPopup(const PostcardGalleryPopups& page, PostcardGalleryPopup popup);

// What the openers share: the sample event, an action that prints `line`,
// and the turn-over a window of the game's gets in a right-to-left language
// (the page's manager does not mirror its windows).
inline constexpr std::uint32_t SampleEventId = 8001;
Core::Analytics::AnalyticsEventMeta SampleMeta();
std::function<void()> Printer(const PostcardGalleryPopups& page, std::string line);
void TurnOver(Engine::GameObject* window);
// The event screen on sample postcards: at a playable one, or presenting a
// postcard just finished (`win`). In PostcardGalleryScreen.cpp.
void OpenSampleScreen(const PostcardGalleryPopups& page, bool win);
// The rewards popup (award and coins) or the tutorial. In
// PostcardGallerySliders.cpp.
void OpenSampleSlider(const PostcardGalleryPopups& page, bool rewards);

} // namespace Corvane::Tallyrun::Events::Postcard::Gallery
