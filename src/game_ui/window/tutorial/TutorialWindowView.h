#pragma once

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"
#include "l10n/LocalizedTextTextField.h"
#include "session/api/GameType.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/AbstractWindowView.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Boosters::Views {
class BoosterAnimationController;
class BoosterViewController;
} // namespace Corvane::Tallyrun::Boosters::Views

namespace Corvane::Tallyrun::GameUi {

class TutorialWindowServices;

// The members of the tutorial window's view that its template makes; any
// may be null.
struct TutorialWindowViewMembers {
    // The places the classic and the on-board add buttons are made in.
    Engine::RectTransform* AddClassicSlot = nullptr;
    Engine::RectTransform* AddOnGameboardSlot = nullptr;
    UI::VaneButton* Skip = nullptr;
    // The hand over the cells, whose first child is the finger that
    // scales, and the hand over the add button.
    Engine::RectTransform* Hand = nullptr;
    Engine::RectTransform* Hand2 = nullptr;
    Engine::Image* EndGameAnimationOverlay = nullptr;
    // The panel of the three bottom texts.
    Engine::GameObject* BottomText = nullptr;
    Engine::TextComponent* BottomTitleText = nullptr;
    Engine::TextComponent* BottomDescriptionText = nullptr;
    Engine::TextComponent* BottomStepText = nullptr;
    // The panels above and below the board, laid out in Content's space.
    Engine::RectTransform* TopBorder = nullptr;
    Engine::RectTransform* BottomBorder = nullptr;
    Engine::RectTransform* Content = nullptr;
};

// The view of the tutorial window: the step texts at the bottom, the hands
// that show the pair or the add button, the add button for its one step,
// the skip button and the panels that frame the board. Made by the builder
// registered as "TutorialWindowView".
class TutorialWindowView final : public VaneUI::AbstractWindowView, private TutorialWindowViewMembers {
public:
    using Members = TutorialWindowViewMembers;
    static void DescribeCopy(Engine::CopyDescription<TutorialWindowView>& d) {
        d.Base<VaneUI::AbstractWindowView>()
            .Reference(Member(&Members::AddClassicSlot))
            .Reference(Member(&Members::AddOnGameboardSlot))
            .Reference(Member(&Members::Skip))
            .Reference(Member(&Members::Hand))
            .Reference(Member(&Members::Hand2))
            .Reference(Member(&Members::EndGameAnimationOverlay))
            .Reference(Member(&Members::BottomText))
            .Reference(Member(&Members::BottomTitleText))
            .Reference(Member(&Members::BottomDescriptionText))
            .Reference(Member(&Members::BottomStepText))
            .Reference(Member(&Members::TopBorder))
            .Reference(Member(&Members::BottomBorder))
            .Reference(Member(&Members::Content));
    }

    static constexpr float _TextFadeAnimateDuration = 0.4f;
    // The step label key whose text marks the add step.
    static constexpr const char* AddStepLabelKey = "tutorial_step_5";

    void SetMembers(const Members& members) { static_cast<Members&>(*this) = members; }
    const Members& Parts() const { return *this; }

    // Chooses the add button (on the board when "new_hint_button_type" is
    // 2, else the classic one) and binds it to the adds left.
    void Init() override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;

    using VaneUI::AbstractWindowView::Subscribe;
    // The add and skip buttons' actions; nothing when already subscribed.
    // The first call records the texts' design opacities.
    void Subscribe(std::function<void()> onAdd, std::function<void()> onSkip);
    bool IsSubscribed() const { return _isSubscribed; }

    // Hands. Positions are viewport positions (0..1 of the screen); in a
    // mirrored layout their x is mirrored.
    void ShowHandAtCells(Engine::Vector2 first, Engine::Vector2 second);
    void ShowHandAtCellsSlide(Engine::Vector2 first, Engine::Vector2 second);
    void ShowHandAtAddButton(float delay);
    // Kills the hand animation and shrinks both hands to nothing.
    void StopHandAnimations();
    // Hides the add button at once when it is the one on the board.
    void HideAdd();
    // The viewport position as the hands' anchored position.
    Engine::Vector2 ViewportToWindowPosition(Engine::Vector2 viewport) const;

    // The add button shows exactly while `step` is the add step's label.
    // Later calls fade the old texts out and the new ones in, unless
    // `immediately`.
    void ShowBottomText(const std::string& title, const std::string& description, const std::string& step,
                        bool immediately);
    void HideBottomText();
    // The panels above and below the board take the room from the board's
    // edges to the window's.
    void SetupBorders(Engine::RectTransform* content);
    void StartEndGameOverlayAnimation(Gameplay::GameType gameType, float delay);
    // Bounces the add button after `delay`.
    void AddShowAnimation(float delay);

    UI::VaneButton* SkipButton() const { return _m.Skip; }
    Engine::GameObject* AddButtonObject() const;
    // The add button in use; null before Init.
    Boosters::Views::BoosterViewController* AddButton() const { return _addButtonView; }
    bool IsAddOnGameBoard() const { return _isAddOnGameboard; }

protected:
    void OnUnsubscribe() override;
    void OnDestroy() override;

private:
    void SetText(Engine::TextComponent* text, const std::string& value, bool isDescription) const;
    void FadeText(Engine::TextComponent* text, const std::string& value, float alpha, bool isDescription);
    // One round of the hand over the cells, played a thousand times: the
    // hand starts over the first cell at full size with its finger gone,
    // and `round` appends the round to the sequence.
    using HandRound = std::function<void(Engine::Sequence& sequence, Engine::Transform* finger,
                                         Engine::Vector2 from, Engine::Vector2 to)>;
    void PlayHandRound(Engine::Vector2 first, Engine::Vector2 second, const HandRound& round);
    bool IsMirrored() const;

    template <typename O> static O* TutorialWindowView::*Member(O* Members::*member) {
        return static_cast<O * TutorialWindowView::*>(member);
    }

    Members& _m = *this;
    std::shared_ptr<const TutorialWindowServices> _services;
    // Components of the view's own objects.
    Boosters::Views::BoosterViewController* _addButtonView = nullptr;
    Boosters::Views::BoosterAnimationController* _addButtonAnimator = nullptr;
    Engine::RectTransform* _addSlot = nullptr;
    Engine::RectTransform* _canvasRectTransform = nullptr;
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::RectTransform* _contentRoot = nullptr;
    Engine::Sequence _sequence;
    bool _isAddOnGameboard = false;
    bool _wasFirstSetTextCall = false;
    float _bottomTextTitleAlpha = 0;
    float _bottomTextDescriptionAlpha = 0;
    float _bottomTextStepAlpha = 0;
    bool _isSubscribed = false;
};

} // namespace Corvane::Tallyrun::GameUi
