#pragma once

#include "base/Random.h"
#include "l10n/sound/SoundModels.h"

#include <deque>
#include <vector>

namespace Corvane::Tallyrun::Sound {

// The order in which a playlist's clips play.
class IPlaylistPlayback {
public:
    virtual ~IPlaylistPlayback() = default;
    virtual const AudioClipModel& Next() = 0;
};

// List order, wrapping after the last clip. The list must not be empty.
class DefaultPlaylistPlayback final : public IPlaylistPlayback {
public:
    explicit DefaultPlaylistPlayback(std::vector<AudioClipModel> models) : _models(std::move(models)) {}
    const AudioClipModel& Next() override;

private:
    std::vector<AudioClipModel> _models;
    std::size_t _currentIndex = 0;
};

// Passes over the clips, each pass a shuffle of the previous pass's order.
// The list must not be empty; `random` must outlive the playback.
class ShufflePlaylistPlayback final : public IPlaylistPlayback {
public:
    ShufflePlaylistPlayback(std::vector<AudioClipModel> models, Base::Random& random);
    const AudioClipModel& Next() override;

private:
    void Reset();
    std::vector<AudioClipModel> _models;
    std::deque<std::size_t> _currentQueue;
    Base::Random& _random;
    std::size_t _current = 0;
};

namespace IListExtensions {

// Shuffles in place so that the result is one cycle through every element:
// position i swaps with one drawn from 0 to i - 1, never itself, so with two
// or more elements none keeps its place.
template <typename T> void Shuffle(std::vector<T>& list, Base::Random& random) {
    for (std::size_t i = list.size(); i-- > 1;) {
        const auto j = static_cast<std::size_t>(random.Next(0, static_cast<std::int32_t>(i)));
        std::swap(list[i], list[j]);
    }
}

} // namespace IListExtensions

} // namespace Corvane::Tallyrun::Sound
