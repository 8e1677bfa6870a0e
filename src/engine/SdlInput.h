#pragma once

union SDL_Event;

namespace Corvane::Engine {

class Gamehost;

// SDL's input events as the host's input: keys (Escape and the Android back
// key are the back key), the left mouse button as pointer 0, the wheel, and
// fingers as touches (which are pointers too). The mouse events SDL makes up
// from fingers are dropped, so a finger is never counted twice.
namespace SdlInput {

// Queues `event` when it is input; answers whether it was.
bool Queue(const SDL_Event& event, Gamehost& host);

} // namespace SdlInput

} // namespace Corvane::Engine
