#pragma once

#include "base/Result.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/sound/SoundModels.h"
#include "ui/gallery/ThemesPage.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::Gallery {

// The game's two shipped sound sets registered with the playback
// controller, played through the SDL mixer where a sound device opens
// (SDL_AUDIODRIVER=dummy plays into nothing), silently elsewhere. Fails
// with a message when the sets cannot be read.
struct GallerySounds {
    std::vector<std::shared_ptr<Tallyrun::Sound::ISoundEngineSettings>> Sets;
    std::vector<std::string> Ids;
};
Base::Result<GallerySounds, GalleryFailure> StartSounds(const std::filesystem::path& assets);

// The "sounds" page: one button per sound id, each tap plays it and prints
// "played ID" (or "could not play ID" when no source took it). With
// `playEvery` it also plays every id in turn, a few frames apart, as the
// headless check does.
Engine::GameObject* BuildSoundsPage(const Localization::LocalizationControllerBase& localization,
                                    const GallerySounds& sounds, bool playEvery);

} // namespace Corvane::Gallery
