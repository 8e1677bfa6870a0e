#include "app/scenes/placeholders/SplashPlaceholderView.h"

#include "app/scenes/placeholders/PlaceholderCanvas.h"
#include "engine/RectTransform.h"

namespace Corvane::Tallyrun::Placeholders {

void ShowSplashPlaceholderView() {
    Engine::RectTransform* screen = MakeScreen("SplashPlaceholderView", Engine::Color::FromBytes(0x1E, 0x24, 0x33));
    // Two cells that make a pair: the game in one picture.
    MakeBlock("Mark", screen, Engine::Color::FromBytes(0x2F, 0x80, 0xED), 72, 72, -40, 0);
    MakeBlock("Mark", screen, Engine::Color::FromBytes(0xF2, 0x99, 0x4A), 72, 72, 40, 0);
}

} // namespace Corvane::Tallyrun::Placeholders
