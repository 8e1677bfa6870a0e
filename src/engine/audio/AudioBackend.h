#pragma once

#include "engine/audio/IAudioBackend.h"

#include <memory>

namespace Corvane::Engine {

// The backend every audio source plays through: the null backend on the
// host's clock until the program installs another (the game installs the
// SDL mixer's). Main thread only.
namespace AudioBackend {

IAudioBackend& Current();
// Replaces the backend; null puts a new null backend in. Voices of the old
// one are not carried over. Answers the old one.
std::unique_ptr<IAudioBackend> Install(std::unique_ptr<IAudioBackend> backend);
// The current host's real-time clock, or 0 without a host.
double Now();

} // namespace AudioBackend

} // namespace Corvane::Engine
