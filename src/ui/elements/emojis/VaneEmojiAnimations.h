/*
 * Declares one final class per emoji face, each holding raw pointers to the parts it moves and
 * overriding PlayAnimation with its own timeline. A catalogue builder creates the face;
 * VaneEmojiElementBase then stamps its id, saves its initial state and later plays it through the
 * base class. Before a replay the element stops the face's animations and restores that saved
 * state, so each timeline can assume the same starting pose. The classes share no part members,
 * even where the names match, so each lists its own parts in DescribeCopy.
 */
#pragma once

#include "engine/Graphic.h"
#include "ui/elements/emojis/VaneEmojiAnimationBase.h"

// The eleven emoji faces. Each moves its named parts in its own timeline
// (see the .cpp); the catalogue builds them with their parts.
namespace Corvane::UiElements {

class VaneEmojiAnimation1 final : public VaneEmojiAnimationBase {
public:
    // Names each part by pointer to member, after the base class. Nothing gathers the members
    // automatically, so a part added below needs its own line here as well; the same holds for the
    // ten classes that follow.
    static void DescribeCopy(Engine::CopyDescription<VaneEmojiAnimation1>& d) {
        d.Base<VaneEmojiAnimationBase>()
            .Reference(&VaneEmojiAnimation1::LeftBrow)
            .Reference(&VaneEmojiAnimation1::RightBrow)
            .Reference(&VaneEmojiAnimation1::LeftEye)
            .Reference(&VaneEmojiAnimation1::RightEye);
    }
    // Null until assigned. The class has no constructor or destructor of its own, so it neither
    // finds nor frees its parts. The element saves the face's state right after the builder
    // returns, so the builder is the place to set them.
    Engine::RectTransform* LeftBrow = nullptr;
    Engine::RectTransform* RightBrow = nullptr;
    Engine::RectTransform* LeftEye = nullptr;
    Engine::RectTransform* RightEye = nullptr;
    // A default argument on a virtual function comes from the static type of the pointer, so a
    // different default here would not be seen by calls made through VaneEmojiAnimationBase. The
    // element passes its Duration, 0.3 unless changed, which covers the time of the pop-in.
    Engine::Sequence PlayAnimation(std::function<void()> onComplete, float delay = 0) override;
};

class VaneEmojiAnimation2 final : public VaneEmojiAnimationBase {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneEmojiAnimation2>& d) {
        d.Base<VaneEmojiAnimationBase>()
            .Reference(&VaneEmojiAnimation2::EmojiRoot)
            .Reference(&VaneEmojiAnimation2::Hat)
            .Reference(&VaneEmojiAnimation2::Face)
            .Reference(&VaneEmojiAnimation2::Horn);
    }
    // Not the same thing as the element's own Root: the pop-in and pop-out scale that one, while
    // this pointer belongs to the face and is used by its timeline.
    Engine::RectTransform* EmojiRoot = nullptr;
    Engine::RectTransform* Hat = nullptr;
    Engine::RectTransform* Face = nullptr;
    Engine::RectTransform* Horn = nullptr;
    Engine::Sequence PlayAnimation(std::function<void()> onComplete, float delay = 0) override;
};

class VaneEmojiAnimation3 final : public VaneEmojiAnimationBase {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneEmojiAnimation3>& d) {
        d.Base<VaneEmojiAnimationBase>()
            .Reference(&VaneEmojiAnimation3::Hand)
            .Reference(&VaneEmojiAnimation3::Mouth)
            .Reference(&VaneEmojiAnimation3::Glasses)
            .Reference(&VaneEmojiAnimation3::Eye);
    }
    Engine::RectTransform* Hand = nullptr;
    Engine::RectTransform* Mouth = nullptr;
    Engine::RectTransform* Glasses = nullptr;
    // A single eye pointer, not the left and right pair of the first face. Code that treats faces
    // alike can rely only on the base class, not on a common set of parts.
    Engine::RectTransform* Eye = nullptr;
    Engine::Sequence PlayAnimation(std::function<void()> onComplete, float delay = 0) override;
};

class VaneEmojiAnimation4 final : public VaneEmojiAnimationBase {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneEmojiAnimation4>& d) {
        // The chain follows the declaration order below, five references for five pointers, so the
        // two lists can be checked against each other line by line.
        d.Base<VaneEmojiAnimationBase>()
            .Reference(&VaneEmojiAnimation4::LeftEye)
            .Reference(&VaneEmojiAnimation4::RightEye)
            .Reference(&VaneEmojiAnimation4::Mouth)
            .Reference(&VaneEmojiAnimation4::LeftHand)
            .Reference(&VaneEmojiAnimation4::RightHand);
    }
    Engine::RectTransform* LeftEye = nullptr;
    Engine::RectTransform* RightEye = nullptr;
    Engine::RectTransform* Mouth = nullptr;
    Engine::RectTransform* LeftHand = nullptr;
    Engine::RectTransform* RightHand = nullptr;
    Engine::Sequence PlayAnimation(std::function<void()> onComplete, float delay = 0) override;
};

class VaneEmojiAnimation5 final : public VaneEmojiAnimationBase {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneEmojiAnimation5>& d) {
        d.Base<VaneEmojiAnimationBase>()
            .Reference(&VaneEmojiAnimation5::Hat)
            .Reference(&VaneEmojiAnimation5::LeftBrow)
            .Reference(&VaneEmojiAnimation5::RightBrow)
            .Reference(&VaneEmojiAnimation5::LeftEye)
            .Reference(&VaneEmojiAnimation5::RightEye)
            .Reference(&VaneEmojiAnimation5::Mouth)
            .Reference(&VaneEmojiAnimation5::Hand)
            .Reference(&VaneEmojiAnimation5::OkHand);
    }
    Engine::RectTransform* Hat = nullptr;
    Engine::RectTransform* LeftBrow = nullptr;
    Engine::RectTransform* RightBrow = nullptr;
    Engine::RectTransform* LeftEye = nullptr;
    Engine::RectTransform* RightEye = nullptr;
    Engine::RectTransform* Mouth = nullptr;
    Engine::RectTransform* Hand = nullptr;
    // Separate from Hand: each needs its own assignment, and moving one leaves the other where it
    // is unless the built hierarchy nests them.
    Engine::RectTransform* OkHand = nullptr;
    Engine::Sequence PlayAnimation(std::function<void()> onComplete, float delay = 0) override;
};

class VaneEmojiAnimation6 final : public VaneEmojiAnimationBase {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneEmojiAnimation6>& d) {
        // Mouth and Glasses also exist in VaneEmojiAnimation3, but those are members of another
        // class. When a description is carried over from one face to another, the class name in
        // every line has to change with it.
        d.Base<VaneEmojiAnimationBase>()
            .Reference(&VaneEmojiAnimation6::Mouth)
            .Reference(&VaneEmojiAnimation6::Glasses)
            .Reference(&VaneEmojiAnimation6::LeftBrow)
            .Reference(&VaneEmojiAnimation6::RightBrow);
    }
    Engine::RectTransform* Mouth = nullptr;
    Engine::RectTransform* Glasses = nullptr;
    Engine::RectTransform* LeftBrow = nullptr;
    Engine::RectTransform* RightBrow = nullptr;
    Engine::Sequence PlayAnimation(std::function<void()> onComplete, float delay = 0) override;
};

class VaneEmojiAnimation7 final : public VaneEmojiAnimationBase {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneEmojiAnimation7>& d) {
        d.Base<VaneEmojiAnimationBase>()
            .Reference(&VaneEmojiAnimation7::LeftStar)
            .Reference(&VaneEmojiAnimation7::RightStar);
    }
    // Only the two stars are exposed as parts, the fewest of the faces here.
    Engine::RectTransform* LeftStar = nullptr;
    Engine::RectTransform* RightStar = nullptr;
    Engine::Sequence PlayAnimation(std::function<void()> onComplete, float delay = 0) override;
};

class VaneEmojiAnimation8 final : public VaneEmojiAnimationBase {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneEmojiAnimation8>& d) {
        d.Base<VaneEmojiAnimationBase>()
            .Reference(&VaneEmojiAnimation8::LeftEyebrow)
            .Reference(&VaneEmojiAnimation8::RightEyebrow)
            .Reference(&VaneEmojiAnimation8::LeftEye)
            .Reference(&VaneEmojiAnimation8::RightEye)
            .Reference(&VaneEmojiAnimation8::Hand)
            .Reference(&VaneEmojiAnimation8::Mouth)
            .Reference(&VaneEmojiAnimation8::HandImage);
    }
    Engine::RectTransform* LeftEyebrow = nullptr;
    Engine::RectTransform* RightEyebrow = nullptr;
    Engine::RectTransform* LeftEye = nullptr;
    Engine::RectTransform* RightEye = nullptr;
    Engine::RectTransform* Hand = nullptr;
    Engine::RectTransform* Mouth = nullptr;
    // A Graphic is a different type from the Hand transform, so it is held as its own pointer;
    // assigning Hand does not fill this one, and both are listed in DescribeCopy.
    Engine::Graphic* HandImage = nullptr;
    Engine::Sequence PlayAnimation(std::function<void()> onComplete, float delay = 0) override;
};

class VaneEmojiAnimation9 final : public VaneEmojiAnimationBase {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneEmojiAnimation9>& d) {
        d.Base<VaneEmojiAnimationBase>()
            .Reference(&VaneEmojiAnimation9::LeftEyebrow)
            .Reference(&VaneEmojiAnimation9::RightEyebrow)
            .Reference(&VaneEmojiAnimation9::Eyes)
            .Reference(&VaneEmojiAnimation9::Hand)
            .Reference(&VaneEmojiAnimation9::Mouth);
    }
    Engine::RectTransform* LeftEyebrow = nullptr;
    Engine::RectTransform* RightEyebrow = nullptr;
    // One transform stands for both eyes, so through it they can only move together, unlike in the
    // faces with LeftEye and RightEye.
    Engine::RectTransform* Eyes = nullptr;
    Engine::RectTransform* Hand = nullptr;
    Engine::RectTransform* Mouth = nullptr;
    Engine::Sequence PlayAnimation(std::function<void()> onComplete, float delay = 0) override;
};

class VaneEmojiAnimation10 final : public VaneEmojiAnimationBase {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneEmojiAnimation10>& d) {
        d.Base<VaneEmojiAnimationBase>()
            .Reference(&VaneEmojiAnimation10::RightEye)
            .Reference(&VaneEmojiAnimation10::LeftHand)
            .Reference(&VaneEmojiAnimation10::RightHand)
            .Reference(&VaneEmojiAnimation10::LeftHandImage)
            .Reference(&VaneEmojiAnimation10::RightHandImage);
    }
    // No LeftEye member goes with it, so the class has no pointer for moving the other eye
    // separately.
    Engine::RectTransform* RightEye = nullptr;
    Engine::RectTransform* LeftHand = nullptr;
    Engine::RectTransform* RightHand = nullptr;
    // Each hand has a transform and a Graphic, four pointers for two hands. They are paired only
    // by how they are filled in, so swapping left and right compiles without complaint.
    Engine::Graphic* LeftHandImage = nullptr;
    Engine::Graphic* RightHandImage = nullptr;
    Engine::Sequence PlayAnimation(std::function<void()> onComplete, float delay = 0) override;
};

class VaneEmojiAnimation11 final : public VaneEmojiAnimationBase {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneEmojiAnimation11>& d) {
        d.Base<VaneEmojiAnimationBase>()
            .Reference(&VaneEmojiAnimation11::LeftEyebrow)
            .Reference(&VaneEmojiAnimation11::RightEyebrow)
            .Reference(&VaneEmojiAnimation11::LeftEye)
            .Reference(&VaneEmojiAnimation11::RightEye)
            .Reference(&VaneEmojiAnimation11::Eyeglass);
    }
    // The spelling is Eyebrow here and in faces 8 and 9, but Brow in faces 1, 5 and 6; code that
    // fills the parts has to follow the class at hand.
    Engine::RectTransform* LeftEyebrow = nullptr;
    Engine::RectTransform* RightEyebrow = nullptr;
    Engine::RectTransform* LeftEye = nullptr;
    Engine::RectTransform* RightEye = nullptr;
    Engine::RectTransform* Eyeglass = nullptr;
    // The element moves its callback into this call and keeps no copy, so reporting the end of the
    // animation is left to the face.
    Engine::Sequence PlayAnimation(std::function<void()> onComplete, float delay = 0) override;
};

} // namespace Corvane::UiElements
