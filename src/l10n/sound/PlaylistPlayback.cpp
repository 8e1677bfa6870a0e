/*
 * Implements the two clip orders behind Next(): a wrapping index, and a queue of positions
 * refilled by a reshuffle whenever it runs dry.
 */
#include "l10n/sound/PlaylistPlayback.h"

namespace Corvane::Tallyrun::Sound {

const AudioClipModel& DefaultPlaylistPlayback::Next() {
    const AudioClipModel& clip = _models[_currentIndex];
    // With three clips the index runs 0, 1, 2, 0; an empty list would divide by zero.
    _currentIndex = (_currentIndex + 1) % _models.size();
    return clip;
}

ShufflePlaylistPlayback::ShufflePlaylistPlayback(std::vector<AudioClipModel> models, Base::Random& random)
    : _models(std::move(models)), _random(random) {}

void ShufflePlaylistPlayback::Reset() {
    IListExtensions::Shuffle(_models, _random);
    _currentQueue.clear();
    for (std::size_t i = 0; i < _models.size(); ++i) {
        _currentQueue.push_back(i);
    }
}

const AudioClipModel& ShufflePlaylistPlayback::Next() {
    // The queue starts empty, so the first call shuffles too.
    if (_currentQueue.empty()) {
        Reset();
    }
    _current = _currentQueue.front();
    _currentQueue.pop_front();
    return _models[_current];
}

} // namespace Corvane::Tallyrun::Sound
