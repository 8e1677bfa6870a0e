/*
 * Turns a reaction's data into a visible face with text and plays it. Initialize stores the data
 * and the catalogue, sets the initialised flag and runs UpdateView, which builds or keeps the
 * face, fills the lines and sets the scale. PlayAnimation stops any earlier play, resets the face
 * and chains the pop-in, a pause as long as the face's timeline and the pop-out into one sequence.
 * Both halves use the game object as their id, which is how the next PlayAnimation finds and kills
 * them.
 */
#include "ui/elements/emojis/VaneEmojiElementBase.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "l10n/LocalizedTextComponent.h"
#include "ui/elements/AnimationUtils.h"
#include "ui/elements/Constants.h"
#include "ui/elements/UiElementsController.h"
#include "ui/elements/emojis/VaneEmojiAnimationBase.h"

namespace Corvane::UiElements {

// Lists parts and tuning values only. The face instance, data, catalogue and initialised flag are
// private and not listed, so an element needs its own Initialize before UpdateView does anything.
void VaneEmojiElementBase::DescribeCopy(Engine::CopyDescription<VaneEmojiElementBase>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&VaneEmojiElementBase::Rect)
        .Reference(&VaneEmojiElementBase::EmojiParent)
        .Reference(&VaneEmojiElementBase::TextParent)
        .Reference(&VaneEmojiElementBase::Text)
        .Reference(&VaneEmojiElementBase::TextFont)
        .Field(&VaneEmojiElementBase::PaddingsText)
        .Reference(&VaneEmojiElementBase::SubTextParent)
        .Reference(&VaneEmojiElementBase::SubText)
        .Reference(&VaneEmojiElementBase::SubTextFont)
        .Field(&VaneEmojiElementBase::PaddingsSubText)
        .Reference(&VaneEmojiElementBase::Particles)
        .Field(&VaneEmojiElementBase::Height)
        .Field(&VaneEmojiElementBase::HeightWithSubText)
        .Reference(&VaneEmojiElementBase::Root)
        .Reference(&VaneEmojiElementBase::Group)
        .Field(&VaneEmojiElementBase::Duration)
        .Field(&VaneEmojiElementBase::DelayBeforeParticles)
        .Field(&VaneEmojiElementBase::MinScale)
        .Field(&VaneEmojiElementBase::AnimationCurveShow);
}

VaneEmojiElementBase::VaneEmojiElementBase()
    : AnimationCurveShow(
          std::make_shared<Engine::EaseCurve>(AnimationUtils::CreateCurve(0.4f, 2.5f, 0.53f, 0.74f))) {}

void VaneEmojiElementBase::Initialize(VaneEmojiData data,
                                      std::shared_ptr<const UiElementsEmojisScriptableSettings> emojisData) {
    SetData(std::move(data));
    SetEmojisData(std::move(emojisData));
    // Must come before UpdateView, which returns at once while the flag is false.
    SetIsInitialized(true);
    UpdateView();
}

void VaneEmojiElementBase::Initialize(VaneEmojiData data) {
    // Stored before the controller is looked up, so without a controller the data is kept but the
    // view is not updated.
    SetData(std::move(data));
    const auto controller = UiElementsController::Find();
    if (!controller) {
        return;
    }
    // Missing settings give a null catalogue: no face is built, yet the texts and the scale are
    // still updated.
    SetEmojisData(controller->Settings() ? controller->Settings()->Emojis : nullptr);
    SetIsInitialized(true);
    UpdateView();
}

void VaneEmojiElementBase::UpdateView() {
    if (!IsInitialized() || !Data()) {
        return;
    }
    UpdateEmojiInstance();
    UpdateText();
    UpdateSubText();
    UpdateInstanceScale();
}

void VaneEmojiElementBase::UpdateEmojiInstance() {
    if (!Data() || !EmojisData()) {
        return;
    }
    if (VaneEmojiAnimationBase* face = EmojiInstance()) {
        // The same id keeps the existing face, so an update that changes only the text does not
        // rebuild it.
        if (face->EmojiId == Data()->EmojiId) {
            return;
        }
        // The old face goes before the search starts. An id with no usable template therefore
        // leaves the element without a face rather than with the wrong one.
        Engine::Object::DestroyImmediate(face->gameObject());
        SetEmojiInstance(nullptr);
    }
    for (const VaneEmojiTemplate& entry : EmojisData()->EmojisTemplates) {
        // Entries without a builder are passed over, so among duplicate ids the first one that has
        // a builder is used, and the search ends there even if it returns null.
        if (entry.EmojiId != Data()->EmojiId || !entry.Build) {
            continue;
        }
        VaneEmojiAnimationBase* face = entry.Build(EmojiParent ? EmojiParent : rectTransform());
        if (face) {
            // The stamped id is what the next update compares against. The state is saved after
            // the move to (0, 0), so it is taken from the face in its final place.
            face->EmojiId = entry.EmojiId;
            face->rectTransform()->SetAnchoredPosition({0, 0});
            face->SaveInitialState();
            SetEmojiInstance(face);
        }
        return;
    }
}

namespace {
// Writes the line and widens its plate to the text plus the margins.
void ShowLine(Engine::TextComponent* text, Localization::LocalizedTextFont* font,
              Engine::RectTransform* plate, const std::string& line, float padding) {
    // Text and font come before the measurement, since the preferred width depends on both. A text
    // 100 wide with a padding of 20 gives a plate of 140.
    text->SetText(line);
    if (font) {
        font->StartUp();
    }
    if (plate) {
        plate->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                         text->preferredWidth() + 2 * padding);
    }
}
} // namespace

void VaneEmojiElementBase::UpdateText() {
    if (Text && Data()) {
        ShowLine(Text, TextFont, TextParent, Data()->Text, PaddingsText);
    }
}

void VaneEmojiElementBase::UpdateSubText() {
    if (!SubText || !Data()) {
        return;
    }
    const bool shown = !Data()->SubText.empty();
    if (SubTextParent) {
        SubTextParent->gameObject()->SetActive(shown);
    }
    if (shown) {
        ShowLine(SubText, SubTextFont, SubTextParent, Data()->SubText, PaddingsSubText);
    }
}

void VaneEmojiElementBase::UpdateInstanceScale() {
    Engine::RectTransform* rect = Rect ? Rect : rectTransform();
    if (Data() && Data()->FitEmojiInReferenceRect && Data()->ReferenceRect) {
        // The height grows only when a second line is really shown. With the default 150 and a
        // reference height of 75 the scale is 0.5 on both axes; the reference width plays no part.
        // The chosen height is a divisor, so it must not be zero.
        const float h = SubText && !Data()->SubText.empty() ? HeightWithSubText : Height;
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, h);
        const float r = Data()->ReferenceRect->height;
        rect->SetLocalScale({r / h, r / h, 1});
    } else {
        rect->SetLocalScale({1, 1, 1});
    }
}

Engine::Sequence VaneEmojiElementBase::PlayAnimation(std::function<void()> onComplete) {
    // Has to precede ShowAnimation, which writes the starting scale, alpha and active flag; a kill
    // callback of the old play running later would overwrite them.
    Engine::Tweens::KillId(gameObject(), false);
    VaneEmojiAnimationBase* face = EmojiInstance();
    if (face) {
        face->StopAllAnimations();
        face->RestoreInitialState();
    }
    Engine::Sequence s = ShowAnimation();
    if (face) {
        // The face runs on its own timeline, named by its object, so that a
        // new play can complete it (and its onComplete) while this one is
        // stopped without completing.
        Engine::Sequence faceSequence = face->PlayAnimation(std::move(onComplete), Duration);
        // Holds the pop-out back while the face plays. With a pop-in of 0.3 and a face timeline of
        // 1.2, the pop-out starts at 1.5 and ends at 1.8.
        s.AppendInterval(faceSequence.Duration());
    } else if (onComplete) {
        onComplete();
    }
    s.Append(HideAnimation());
    return s;
}

Engine::Sequence VaneEmojiElementBase::ShowAnimation() {
    if (Root) {
        // The starting values are written at once, before the object is activated, so it does not
        // appear at full size first.
        Root->SetLocalScale({MinScale, MinScale, 0});
    }
    if (Group) {
        Group->SetAlpha(0);
    }
    gameObject()->SetActive(true);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.SetLink(gameObject());
    s.SetId(gameObject());
    // The sequence itself stays linear, so the curve on each inner tween is not eased a second
    // time.
    s.SetEase(Engine::Ease::Linear);
    if (Root) {
        s.Insert(
            0,
            Engine::Tweens::LocalScale(Root, Engine::Vector3{1, 1, 1}, Duration).SetEase(AnimationCurveShow));
    }
    if (Group) {
        s.Insert(0, Engine::Tweens::Alpha(Group, 1, Duration).SetEase(AnimationCurveShow));
    }
    s.InsertCallback(DelayBeforeParticles, [this] {
        // Checked when the callback fires, not when the sequence is built, so data set in between
        // counts.
        if (Particles && Data() && Data()->ShowParticles) {
            Particles->gameObject()->SetActive(true);
            Particles->Play(true);
        }
    });
    // Puts scale and alpha at their shown values even if the pop-in is cut short. The handle is
    // tested before any member is touched, because the callback may run after the object is gone.
    s.OnKill([this, alive = Engine::Handle<Engine::GameObject>(gameObject())] {
        if (!alive) {
            return;
        }
        if (Root) {
            Root->SetLocalScale({1, 1, 0});
        }
        if (Group) {
            Group->SetAlpha(1);
        }
    });
    return s;
}

Engine::Sequence VaneEmojiElementBase::HideAnimation() {
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.SetLink(gameObject());
    s.SetId(gameObject());
    s.SetEase(Engine::Ease::Linear);
    if (Root) {
        s.Insert(0, Engine::Tweens::LocalScale(Root, Engine::Vector3{MinScale, MinScale, 0}, Duration)
                        .SetEase(Constants::SmoothBoth));
    }
    if (Group) {
        s.Insert(0, Engine::Tweens::Alpha(Group, 0, Duration).SetEase(Constants::SmoothBoth));
    }
    // Ends in the hidden state wherever the pop-out stopped, and deactivates the object;
    // ShowAnimation activates it again.
    s.OnKill([this, alive = Engine::Handle<Engine::GameObject>(gameObject())] {
        if (!alive) {
            return;
        }
        if (Root) {
            Root->SetLocalScale({MinScale, MinScale, 0});
        }
        if (Group) {
            Group->SetAlpha(0);
        }
        gameObject()->SetActive(false);
    });
    return s;
}

} // namespace Corvane::UiElements
