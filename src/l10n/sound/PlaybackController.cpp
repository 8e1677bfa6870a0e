/*
 * Offers sound and music as free functions over one state object per runtime. Calls that need
 * audio go through Ready, which makes the mixer object and both controllers on demand, while calls
 * that only read or edit tables use State. Settings sets are merged into tables by id, and playing
 * looks an id up there before handing the model to a controller. Mute is a set of reasons per
 * channel, and its change event carries the new value to the controllers.
 */
#include "l10n/sound/PlaybackController.h"

#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "l10n/sound/BaseMusicController.h"
#include "l10n/sound/BaseSoundController.h"
#include "l10n/sound/PlaybackPlayed.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

namespace Corvane::Tallyrun::Sound::PlaybackController {

namespace {

// The current runtime's. The events come first, so they outlive the
// subscriptions below them.
struct Engine {
    // Inside this namespace the struct's name hides the engine's namespace, which is why engine
    // types are written with Corvane:: in front.
    Base::Event<bool> SoundMuteChanged;
    Base::Event<bool> MusicMuteChanged;
    Base::Event<const std::string&> SoundPlayed;
    // The channel is muted while its set holds at least one reason, so separate parts can mute and
    // unmute without undoing each other.
    std::set<std::string> SoundMuteReasons;
    std::set<std::string> MusicMuteReasons;
    std::vector<std::shared_ptr<const ISoundEngineSettings>> SettingsList;
    std::unordered_map<std::string, SoundModel> SoundModels;
    std::unordered_map<std::string, MusicPlaylist> Playlists;
    // Declared before the controllers, which keep references to it; members are destroyed in
    // reverse order, so it outlives them.
    std::unique_ptr<Base::Random> Random = std::make_unique<Base::Random>();
    Corvane::Engine::Handle<BaseMixerController> Mixer;
    std::unique_ptr<BaseSoundController> Sounds;
    std::unique_ptr<BaseMusicController> Music;
    // Maps a clip's address to the id made for it, so playing the same clip again adds no second
    // settings set.
    std::map<const Corvane::Engine::AudioClip*, std::string> ClipIds;
    std::vector<std::shared_ptr<const ISoundEngineSettings>> CustomSets;
    int NextCustomId = 0;
    Base::Subscription SoundMuteHandler;
    Base::Subscription MusicMuteHandler;
};

Engine& State() {
    return Core::Runtime::Current().GetOrCreate<Engine>();
}

Base::Event<bool>& SoundMuteEvent() {
    return State().SoundMuteChanged;
}

Base::Event<bool>& MusicMuteEvent() {
    return State().MusicMuteChanged;
}

// Makes the mixer object and the controllers when there are none (first
// use, or the object was destroyed with its host).
Engine& Ready() {
    Engine& state = State();
    // The handle turns false once the mixer is destroyed. The controllers hold a plain reference
    // to it, so all three are made anew together.
    if (state.Mixer) {
        return state;
    }
    auto* object = Corvane::Engine::GameObject::Create("MixerController");
    // Keeps the mixer, and with it the music, through scene loads.
    Corvane::Engine::Object::DontDestroyOnLoad(object);
    BaseMixerController* mixer = object->AddComponent<BaseMixerController>();
    mixer->SetRandom(state.Random.get());
    state.Mixer = mixer;
    // The mute is taken from the reasons, so one added before the mixer existed holds from the
    // first clip.
    state.Music =
        std::make_unique<BaseMusicController>(*mixer, !state.MusicMuteReasons.empty(), *state.Random);
    state.Sounds =
        std::make_unique<BaseSoundController>(*mixer, !state.SoundMuteReasons.empty(), *state.Random);
    // Subscribed once, even when the mixer is remade. The handlers capture nothing and look the
    // controllers up at each event, so they reach the present ones and not those replaced.
    if (!state.SoundMuteHandler.Active()) {
        state.SoundMuteHandler = SoundMuteEvent().Subscribe([](bool mute) {
            if (State().Sounds) {
                State().Sounds->UpdateMute(mute);
            }
        });
        state.MusicMuteHandler = MusicMuteEvent().Subscribe([](bool mute) {
            if (State().Music) {
                State().Music->UpdateMute(mute);
            }
        });
    }
    return state;
}

void Rebuild(Engine& state) {
    // Stable: sets of equal priority keep their registration order.
    std::ranges::stable_sort(state.SettingsList, {}, [](const auto& s) { return s->Priority(); });
    state.SoundModels.clear();
    state.Playlists.clear();
    for (const auto& settings : state.SettingsList) {
        for (const auto& model : settings->SoundsModels()) {
            // Later sets overwrite earlier ones. If sets of priority 0 and 5 both define "click",
            // the one with 5 wins; at equal priority the one added later wins.
            state.SoundModels[model.Id] = model;
        }
        for (const auto& playlist : settings->Playlists()) {
            state.Playlists[playlist.Id] = playlist;
        }
    }
}

void AddReason(std::set<std::string>& reasons, const std::string& reason, Base::Event<bool>& changed) {
    if (!reasons.insert(reason).second) {
        return;
    }
    // Only the first reason raises the event. Adding "menu" and then "video" invokes it once;
    // removing "menu" says nothing, and removing "video" invokes it with false.
    if (reasons.size() == 1) {
        // Must come before the event: the first Ready subscribes the handlers that pass the mute
        // on. The reason is already in the set, so controllers made here start muted.
        Ready();
        changed.Invoke(true);
    }
}

void RemoveReason(std::set<std::string>& reasons, const std::string& reason, Base::Event<bool>& changed) {
    // Removing a reason that was never added changes nothing and raises no event, even when the
    // set is empty.
    if (reasons.erase(reason) == 0) {
        return;
    }
    if (reasons.empty()) {
        Ready();
        changed.Invoke(false);
    }
}

} // namespace

void AddSettings(std::shared_ptr<const ISoundEngineSettings> settings) {
    Engine& state = Ready();
    // The same object is registered once only. A null set adds nothing, though the mixer has been
    // made by then.
    if (!settings || std::ranges::find(state.SettingsList, settings) != state.SettingsList.end()) {
        return;
    }
    state.SettingsList.push_back(std::move(settings));
    Rebuild(state);
}

void RemoveSettings(const std::shared_ptr<const ISoundEngineSettings>& settings) {
    // Owners remove their sets as they are destroyed, after the engine host
    // may have stopped: removing needs no mixer, so none is made.
    Engine& state = State();
    auto it = std::ranges::find(state.SettingsList, settings);
    if (it == state.SettingsList.end()) {
        return;
    }
    state.SettingsList.erase(it);
    Rebuild(state);
}

void PlaySound(const std::string& id, float firstPlayDelaySeconds, std::uint32_t repeatTime,
               std::function<void()> onPlaySoundFinished) {
    Engine& state = Ready();
    auto it = state.SoundModels.find(id);
    // An unknown id is dropped silently: no sound, no event and no call of `onPlaySoundFinished`.
    if (it == state.SoundModels.end()) {
        return;
    }
    // A copy: the callback may change the tables while the play is set up.
    const SoundModel model = it->second;
    // The event tells of plays that were accepted; one refused for its copy limit or for having no
    // clips raises none.
    if (state.Sounds->PlaySound(model, firstPlayDelaySeconds, repeatTime, std::move(onPlaySoundFinished))) {
        state.SoundPlayed.Invoke(model.Id);
    }
}

Base::Event<const std::string&>& OnSoundPlayed() {
    return State().SoundPlayed;
}

void StopLastSound(const std::string& soundId) {
    Ready().Sounds->StopLast(soundId);
}
void StopAllSounds(const std::string& soundId) {
    Ready().Sounds->StopAll(soundId);
}
void StopAllSounds() {
    Ready().Sounds->StopAll();
}
int GetPlayingSounds(const std::string& soundId) {
    return Ready().Sounds->GetPlayingSounds(soundId);
}

void PlayCustom(const std::shared_ptr<Corvane::Engine::AudioClip>& clip) {
    if (!clip) {
        return;
    }
    Engine& state = Ready();
    auto it = state.ClipIds.find(clip.get());
    if (it == state.ClipIds.end()) {
        // The number is raised before use, so the first id is "custom-clip-1".
        const std::string id = "custom-clip-" + std::to_string(++state.NextCustomId);
        SoundModel model{id, 0, {AudioClipModel{clip, 1, 1, 1}}};
        auto set = std::make_shared<SoundEngineSettingsDynamic>(std::vector<SoundModel>{model},
                                                                std::vector<MusicPlaylist>{}, 0);
        state.CustomSets.push_back(set);
        // Rebuilds the tables at once, which the PlaySound below needs to find the new id.
        AddSettings(set);
        it = state.ClipIds.emplace(clip.get(), id).first;
    }
    PlaySound(it->second, 0, 1, nullptr);
}

void AddSoundMuteReason(const std::string& reason) {
    // The set changes at once, so SoundMute already gives the new answer when the event's handlers
    // run.
    AddReason(State().SoundMuteReasons, reason, SoundMuteEvent());
}
void RemoveSoundMuteReason(const std::string& reason) {
    RemoveReason(State().SoundMuteReasons, reason, SoundMuteEvent());
}
void AddMusicMuteReason(const std::string& reason) {
    AddReason(State().MusicMuteReasons, reason, MusicMuteEvent());
}
void RemoveMusicMuteReason(const std::string& reason) {
    RemoveReason(State().MusicMuteReasons, reason, MusicMuteEvent());
}
bool SoundMute() {
    return !State().SoundMuteReasons.empty();
}
bool MusicMute() {
    return !State().MusicMuteReasons.empty();
}
Base::Event<bool>& OnSoundMuteChanged() {
    return SoundMuteEvent();
}
Base::Event<bool>& OnMusicMuteChanged() {
    return MusicMuteEvent();
}

void PlayPlaylist(const std::string& id) {
    Engine& state = Ready();
    auto it = state.Playlists.find(id);
    // An unknown id leaves the present music playing.
    if (it == state.Playlists.end()) {
        return;
    }
    // A copy, so the playlist stays valid even if the tables are rebuilt during the switch.
    const MusicPlaylist playlist = it->second;
    // Uses the controller's default transition, an instant cut without fades.
    state.Music->PlayPlaylist(playlist);
}

void StopCurrentMusicPlaylist() {
    Ready().Music->StopCurrentMusicPlaylist();
}

BaseMixerController& Mixer() {
    return *Ready().Mixer.Get();
}

void SetRandom(std::unique_ptr<Base::Random> random) {
    Engine& state = State();
    // Null asks for a new default generator. The old one is destroyed here, so the mixer and the
    // controllers must be given the new one before anything draws again.
    state.Random = random ? std::move(random) : std::make_unique<Base::Random>();
    // The controllers keep a reference to the generator: make them anew.
    if (BaseMixerController* mixer = state.Mixer.Get()) {
        mixer->SetRandom(state.Random.get());
        state.Music = std::make_unique<BaseMusicController>(*mixer, MusicMute(), *state.Random);
        state.Sounds = std::make_unique<BaseSoundController>(*mixer, SoundMute(), *state.Random);
    }
}

} // namespace Corvane::Tallyrun::Sound::PlaybackController
