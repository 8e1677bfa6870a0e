#pragma once

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/text/TextAlignmentOptions.h"

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::Tallyrun::Events::Core {

class CommonEventsLocalizedTextText;
class CommonUiTimer;

// The parts the modules' menu banners are built of, so every banner's
// texts shrink and its countdown sits the same way.
namespace EventBannerKit {

// A white label on `object` that shrinks to fit and shows the event's text
// of `key` once the banner is configured.
Engine::Handle<CommonEventsLocalizedTextText> EventText(Engine::GameObject* object, const char* key,
                                                        float fontSize,
                                                        Engine::TextAlignmentOptions alignment);

// A countdown chip of `chipColor`, `height` tall, at the bottom left of
// `parent`.
Engine::Handle<CommonUiTimer> TimerChip(Engine::GameObject* parent, Engine::Color chipColor, float fontSize,
                                        float height);

} // namespace EventBannerKit

} // namespace Corvane::Tallyrun::Events::Core
