/*
 * Plays keyframed clips onto a tree of parts. Update feeds the host's frame time to Advance, which
 * moves every occupied track, samples its clip and hands the poses to ApplyPose, the one place
 * that writes to transforms, graphics and images. SetAnimation fills a track and poses it at once
 * through the same path, while SetToSetupPose ignores the tracks and applies first keys straight
 * from the added clips.
 */
#include "engine/animation/KeyframeAnimator.h"

#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Engine {

// The tracks and the complete event are not listed, so what is playing now is no part of the
// description.
void KeyframeAnimator::DescribeCopy(CopyDescription<KeyframeAnimator>& d) {
    d.Base<Behaviour>()
        .Field(&KeyframeAnimator::_clips)
        .Field(&KeyframeAnimator::_timeScale)
        .Field(&KeyframeAnimator::_freeze);
}

namespace {
// Follows a path of child names separated by '/'.
Transform* FindPart(Transform* root, const std::string& path) {
    // An empty path never enters the loop and so names the root itself; a missing child makes t
    // null and ends the search.
    Transform* t = root;
    std::size_t start = 0;
    while (t && start < path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        t = t->Find(name);
        // For "arm/hand" the first pass finds "arm" and moves start to 4; the second sees no
        // further slash, takes "hand" and sets start to 8, the size, which ends the loop.
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return t;
}
} // namespace

void KeyframeAnimator::AddClip(std::shared_ptr<const AnimationClip> clip) {
    // Null clips are dropped here because FindClip and SetToSetupPose dereference every entry
    // unchecked.
    if (clip) {
        _clips.push_back(std::move(clip));
    }
}

std::shared_ptr<const AnimationClip> KeyframeAnimator::FindClip(const std::string& name) const {
    for (const auto& c : _clips) {
        // Of several clips with the same name, the one added first is found.
        if (c->name() == name) {
            return c;
        }
    }
    return nullptr;
}

bool KeyframeAnimator::SetAnimation(int track, const std::string& name, bool loop) {
    auto clip = FindClip(name);
    if (!clip || track < 0) {
        return false;
    }
    // Tracks grow on demand: asking for track 3 on an empty list also makes slots 0 to 2, which
    // have no clip and are skipped by Advance.
    if (static_cast<std::size_t>(track) >= _tracks.size()) {
        _tracks.resize(static_cast<std::size_t>(track) + 1);
    }
    _tracks[static_cast<std::size_t>(track)] = {std::move(clip), loop, 0, false};
    // A step of zero shows the first pose now instead of at the next Update. All other tracks are
    // applied again too, in order, so higher ones still win. An unlooped clip of length 0
    // completes right here, before this method returns.
    Advance(0);
    return true;
}

void KeyframeAnimator::ClearTrack(int track) {
    if (track >= 0 && static_cast<std::size_t>(track) < _tracks.size()) {
        // The slot is emptied, not erased, so that the tracks above it keep their numbers.
        _tracks[static_cast<std::size_t>(track)] = {};
    }
}

void KeyframeAnimator::ClearTracks() {
    _tracks.clear();
}

std::shared_ptr<const AnimationClip> KeyframeAnimator::Current(int track) const {
    return track >= 0 && static_cast<std::size_t>(track) < _tracks.size()
               ? _tracks[static_cast<std::size_t>(track)].clip
               : nullptr;
}

// Answers the time before wrapping: a looped clip of 2 seconds that has run for 5 reports 5,
// although it is posed at 1.
float KeyframeAnimator::TrackTime(int track) const {
    return track >= 0 && static_cast<std::size_t>(track) < _tracks.size()
               ? _tracks[static_cast<std::size_t>(track)].time
               : 0.0f;
}

void KeyframeAnimator::ApplyPose(const std::string& path, const PartPose& pose) const {
    Transform* part = FindPart(transform(), path);
    if (!part) {
        return;
    }
    if (pose.position) {
        if (auto* rt = dynamic_cast<RectTransform*>(part)) {
            rt->SetAnchoredPosition(*pose.position);
        } else {
            // Position keys carry only x and y, so the part's own z is read back and kept.
            // Rotation and scale below set all three axes instead: x and y angles become 0 and the
            // z scale becomes 1.
            const Vector3 p = part->localPosition();
            part->SetLocalPosition({pose.position->x, pose.position->y, p.z});
        }
    }
    if (pose.rotation) {
        part->SetLocalEulerAngles({0, 0, *pose.rotation});
    }
    if (pose.scale) {
        part->SetLocalScale({pose.scale->x, pose.scale->y, 1});
    }
    if (pose.alpha) {
        if (auto* g = part->gameObject()->GetComponent<Graphic>()) {
            Color c = g->color();
            c.a = *pose.alpha;
            g->SetColor(c);
        }
    }
    if (pose.sprite) {
        if (auto* image = part->gameObject()->GetComponent<Image>()) {
            image->SetSprite(*pose.sprite);
        }
    }
}

void KeyframeAnimator::Apply(const PartTrack& track, float time) const {
    ApplyPose(track.path, AnimationClip::Sample(track, time));
}

void KeyframeAnimator::SetToSetupPose() {
    // Later clips fill in only what earlier ones leave unkeyed: walk them in
    // reverse so that the first clip's keys are applied last.
    for (auto clip = _clips.rbegin(); clip != _clips.rend(); ++clip) {
        for (const PartTrack& t : (*clip)->tracks()) {
            // A property without keys stays unset, and ApplyPose leaves unset ones alone. The
            // reverse walk depends on this: if the first clip keys only rotation, a position from
            // a later clip survives.
            PartPose first;
            if (!t.position.empty()) {
                first.position = t.position.front().value;
            }
            if (!t.rotation.empty()) {
                first.rotation = t.rotation.front().value;
            }
            if (!t.scale.empty()) {
                first.scale = t.scale.front().value;
            }
            if (!t.alpha.empty()) {
                first.alpha = t.alpha.front().value;
            }
            if (!t.sprite.empty()) {
                first.sprite = t.sprite.front().value;
            }
            ApplyPose(t.path, first);
        }
    }
}

void KeyframeAnimator::Advance(float seconds) {
    // Freezing only makes the step zero; the tracks are still sampled and applied on each call.
    const float step = _freeze ? 0.0f : seconds * _timeScale;
    // Events wait until the loop is done, since a listener may call SetAnimation or ClearTracks,
    // which would invalidate the reference to the current track.
    std::vector<int> completed;
    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        Track& tr = _tracks[i];
        if (!tr.clip) {
            continue;
        }
        const float length = tr.clip->length();
        tr.time += step;
        float at = tr.time;
        if (tr.loop) {
            // With length 2 and time 5 the pose is taken at 1. A length of 0 needs its own case,
            // because fmod by zero gives NaN.
            at = length > 0 ? std::fmod(tr.time, length) : 0.0f;
        } else if (tr.time >= length) {
            at = length;
            // Time keeps growing after the end, so the outer condition stays true on later calls;
            // the flag makes the event go out once per start of the clip.
            if (!tr.completed) {
                tr.completed = true;
                completed.push_back(static_cast<int>(i));
            }
        }
        for (const PartTrack& t : tr.clip->tracks()) {
            Apply(t, at);
        }
    }
    for (int track : completed) {
        _complete.Invoke(track);
    }
}

void KeyframeAnimator::Update() {
    Gamehost& host = Gamehost::Current();
    Advance(host.deltaTime());
    // A clip may hold still for a while and move again: it asks for frames
    // until it has ended.
    const bool running = !_freeze && std::any_of(_tracks.begin(), _tracks.end(), [](const Track& t) {
        return t.clip && (t.loop || !t.completed);
    });
    if (running) {
        host.RequestFrame();
    }
}

} // namespace Corvane::Engine
