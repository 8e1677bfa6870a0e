#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::Engine {
class CanvasGroup;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Localization {
class LocalizedTextTextField;
}
namespace Corvane::Tallyrun::UI {
class RestrictedContentSizeFitter;
class TextAdditionForRestrictedSizeFitter;
} // namespace Corvane::Tallyrun::UI

namespace Corvane::Tallyrun::GameUi {

// One emoji popup: a face, hand or digit cubes over a bubble with an optional
// text. Every popup plays the same course (appear, its own main animation,
// hide) and differs only in the main part. Its object is off while it does
// not play. A play killed before its end (a new play, the object destroyed)
// still calls its callback once, so whoever waits for it is released.
class EmojiPopupViewBase : public Engine::Behaviour {
public:
    static constexpr float AppearFadeInTime = 0.075f;
    static constexpr float AppearScaleTime = 0.3f;
    static constexpr float FadeOutTime = 0.3f;
    static constexpr float ScaleOutTime = 0.3f;

    static void DescribeCopy(Engine::CopyDescription<EmojiPopupViewBase>& d);

    // A non-empty message is shown as it is, else a non-empty key's text,
    // else the template's text stays. `callback` runs once the popup hid.
    virtual void Play(const std::string& message, const std::string& messageKey,
                      std::function<void()> callback);
    // The bubble is at most `value` wide, with no least width; a longer text
    // wraps.
    void SetMaxWidth(float value);
    bool IsPlaying() const { return _sequence.IsActive(); }
    // Whether the current language is Arabic, for the current runtime; the
    // scene that shows the views sets it (unset: never Arabic).
    static void SetIsArabic(std::function<bool()> isArabic);

    // Template parts; any text may be absent. The size fitter sits on the
    // bubble and sizes it to its text; the text addition sits on `text`.
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::TextComponent* text = nullptr;
    Localization::LocalizedTextTextField* textLocalized = nullptr;
    Engine::RectTransform* _bubble = nullptr;
    UI::RestrictedContentSizeFitter* _sizeFitter = nullptr;
    UI::TextAdditionForRestrictedSizeFitter* _textAdditionForRestricted = nullptr;

protected:
    void OnDestroy() override;
    virtual void OnStoreInitial() {}
    // Switches the view on at scale 0 and opacity 0.
    virtual void PrepareAnimation();
    virtual void OnAppearAnimation(Engine::Sequence& sequence) { (void)sequence; }
    virtual void AddMainAnimation(Engine::Sequence& sequence) = 0;
    // Runs when the course ends, before the callback.
    virtual void OnSequenceEnd() {}

private:
    void SetText(const std::string& message, const std::string& messageKey);
    void FitBubble();
    void Finish();

    Engine::Sequence _sequence;
    bool _isStored = false;
    bool _destroying = false;
    std::function<void()> _callback;
};

// A face: eyes, brows and mouth as images.
class FaceEmojiPopupViewBase : public EmojiPopupViewBase {
public:
    static void DescribeCopy(Engine::CopyDescription<FaceEmojiPopupViewBase>& d);

    Engine::RectTransform* eyeRight = nullptr;
    Engine::RectTransform* eyeLeft = nullptr;
    Engine::RectTransform* eyeBrowRight = nullptr;
    Engine::RectTransform* eyeBrowLeft = nullptr;
    Engine::RectTransform* mouth = nullptr;
};

class BlinkEmojiPopupView final : public FaceEmojiPopupViewBase {
public:
    static constexpr float FirstBlinkTime = 0.2f;
    static constexpr float FirstBlinkBrowDeltaY = -1.5f;
    static constexpr float SecondBlinkPrepareTime = 0.2f;
    static constexpr float SecondBlinkPrepareLeftBrowDeltaY = 4;
    static constexpr float SecondBlinkPrepareLeftBrowDeltaRot = 5;
    static constexpr float SecondBlinkTime = 0.2f;
    static constexpr float SecondBlinkRightBrowDeltaY = -7.25f;
    static constexpr float SecondBlinkRightBrowRot = 20;
    static void DescribeCopy(Engine::CopyDescription<BlinkEmojiPopupView>& d);

protected:
    void AddMainAnimation(Engine::Sequence& sequence) override;
};

class StarsEmojiPopupView final : public FaceEmojiPopupViewBase {
public:
    static constexpr float EyeRotateDeg = 720;
    static constexpr float EyeRotateTime = 1.3f;
    static void DescribeCopy(Engine::CopyDescription<StarsEmojiPopupView>& d);

protected:
    void AddMainAnimation(Engine::Sequence& sequence) override;
};

class SurprisedEmojiPopupView final : public FaceEmojiPopupViewBase {
public:
    static constexpr float Time = 0.3f;
    static constexpr float Delay = 0.1f;
    static constexpr float GlassesDeltaY = 4.4f;
    static constexpr float MouthScale = 2;
    static constexpr float MouthDeltaY = 1.5f;
    static constexpr float BrowsDeltaY = 3;
    static void DescribeCopy(Engine::CopyDescription<SurprisedEmojiPopupView>& d);

    Engine::RectTransform* _glasses = nullptr;

protected:
    void AddMainAnimation(Engine::Sequence& sequence) override;
};

// A face that props its chin on a hand and ponders.
class ThinkingEmojiPopupView final : public FaceEmojiPopupViewBase {
public:
    static constexpr float _HandRotZ = -15;
    static constexpr float _MouthRotZ = -5;
    static constexpr float _EyebrowRotZ = -10;
    static constexpr Engine::Vector2 _HandMove{-9.3f, 3.2f};
    static constexpr Engine::Vector2 _EyebrowLeftMove{0.7f, 0.8f};
    static constexpr Engine::Vector2 _EyebrowRightMove{-0.07f, 2.22f};
    static constexpr float _TimeIn = 0.3f;
    static constexpr float _TimePause = 0.2f;
    static constexpr float _TimeOut = 0.5f;
    static constexpr float _TimeOutMouth = 0.2f;
    static void DescribeCopy(Engine::CopyDescription<ThinkingEmojiPopupView>& d);

    Engine::RectTransform* _hand = nullptr;

protected:
    void AddMainAnimation(Engine::Sequence& sequence) override;
};

// A face whose hand pushes its sunglasses up, then winks.
class SunglassesEmojiPopupView final : public FaceEmojiPopupViewBase {
public:
    static constexpr float Stage1Time = 0.2f;
    static constexpr Engine::Vector2 Stage1HandDelta{-1.8f, -5};
    static constexpr float Stage1HandRot = -10;
    static constexpr float Stage2Time = 0.3f;
    static constexpr Engine::Vector2 Stage2HandDelta{7.4f, 25};
    static constexpr float Stage2HandRot = 65;
    static constexpr float Stage2GlassesDelay = 0.15f;
    static constexpr float Stage2GlassesTime = 0.15f;
    static constexpr Engine::Vector2 Stage2GlassesDelta{0.65f, 17.2f};
    static constexpr float Stage2GlassesRot = 15;
    static constexpr float Stage2SmileTime = 0.2f;
    static constexpr Engine::Vector2 Stage2SmileDelta{7.1f, 0.8f};
    static constexpr float Stage2SmileRot = 20;
    static constexpr float Stage3Time = 0.2f;
    static void DescribeCopy(Engine::CopyDescription<SunglassesEmojiPopupView>& d);

    Engine::RectTransform* _hand = nullptr;
    Engine::RectTransform* _glasses = nullptr;

protected:
    void OnStoreInitial() override;
    void PrepareAnimation() override;
    void AddMainAnimation(Engine::Sequence& sequence) override;

private:
    Engine::Vector2 _handPosInitial;
    Engine::Vector2 _glassesPosInitial;
    Engine::Vector2 _mouthPosInitial;
};

// A face in a party cone that tilts and blows its horn.
class PartyEmojiPopupView final : public FaceEmojiPopupViewBase {
public:
    static constexpr float Stage1Time = 0.25f;
    static constexpr float Stage1Rot = 15;
    static constexpr float Stage1ConeScale = 1.1f;
    static constexpr float Stage1HornScale = 3;
    static constexpr Engine::Vector2 Stage1ConeDelta{-2.5f, 4};
    static constexpr float Stage2Time = 0.25f;
    static constexpr float Stage2ConeScale = 1.0f;
    static constexpr Engine::Vector2 Stage2ConeDelta{3.2f, -4.2f};
    static constexpr float Stage2HornScale = 1.5f;
    static constexpr float Stage2FaceScale = 0.93f;
    static void DescribeCopy(Engine::CopyDescription<PartyEmojiPopupView>& d);

    Engine::RectTransform* _face = nullptr;
    Engine::RectTransform* _faceElement = nullptr;
    Engine::RectTransform* _cone = nullptr;
    Engine::RectTransform* _horn = nullptr;

protected:
    void OnStoreInitial() override;
    void PrepareAnimation() override;
    void AddMainAnimation(Engine::Sequence& sequence) override;

private:
    Engine::Vector2 _conePosInitial;
};

// A waving hand: no skeletal animation exists here, so the hand image swings
// by tweens for 1.5 s from its rest pose.
class HandEmojiPopupView final : public EmojiPopupViewBase {
public:
    static constexpr float HandTime = 1.5f;
    static void DescribeCopy(Engine::CopyDescription<HandEmojiPopupView>& d);

    Engine::RectTransform* _graphic = nullptr;

protected:
    void OnAppearAnimation(Engine::Sequence& sequence) override;
    void AddMainAnimation(Engine::Sequence& sequence) override;
    void OnSequenceEnd() override;
};

// Digit cubes: the digits set while a popup plays show with the next one.
class DigitsSinglePopupView final : public EmojiPopupViewBase {
public:
    static constexpr float SingleStartRot = 35;
    static constexpr float SingleStage0Time = 0.3f;
    static constexpr float SingleStage0Rot = 55;
    static constexpr float SingleStage1Time = 0.3f;
    static constexpr float SingleEndWait = 1.0f;
    static void DescribeCopy(Engine::CopyDescription<DigitsSinglePopupView>& d);

    void SetDigit(std::uint8_t digit);

    Engine::RectTransform* _singeCubeRoot = nullptr;
    Engine::RectTransform* _singleCubeAnimated = nullptr;
    Engine::TextComponent* _digit = nullptr;

protected:
    void OnAppearAnimation(Engine::Sequence& sequence) override;
    void AddMainAnimation(Engine::Sequence& sequence) override;
    void OnSequenceEnd() override;

private:
    std::uint8_t _pending = 0;
};

class DigitsDoublePopupView final : public EmojiPopupViewBase {
public:
    static constexpr float DoubleFirstStartRot = 35;
    static constexpr float DoubleFirstStage0Time = 0.3f;
    static constexpr float DoubleFirstStage0Rot = 55;
    static constexpr float DoubleFirstStage1Time = 0.3f;
    static constexpr float DoubleSecondStartRot = -35;
    static constexpr float DoubleSecondStage0Time = 0.3f;
    static constexpr float DoubleSecondStage0Rot = -55;
    static constexpr float DoubleSecondStage1Delay = 0.09f;
    static constexpr float DoubleSecondStage1Time = 0.2f;
    static constexpr float DoubleSecondStage1Rot = 11;
    static constexpr float DoubleSecondStage2Time = 0.3f;
    static constexpr float DoubleEndWait = 1.0f;
    static void DescribeCopy(Engine::CopyDescription<DigitsDoublePopupView>& d);

    void SetDigits(std::uint8_t first, std::uint8_t second);

    Engine::RectTransform* _doubleCubesRoot = nullptr;
    Engine::RectTransform* _doubleFirstCubeAnimated = nullptr;
    Engine::RectTransform* _doubleSecondCubeAnimated = nullptr;
    Engine::TextComponent* _digitFirst = nullptr;
    Engine::TextComponent* _digitSecond = nullptr;

protected:
    void OnAppearAnimation(Engine::Sequence& sequence) override;
    void AddMainAnimation(Engine::Sequence& sequence) override;
    void OnSequenceEnd() override;

private:
    std::uint8_t _pendingFirst = 0;
    std::uint8_t _pendingSecond = 0;
};

} // namespace Corvane::Tallyrun::GameUi
