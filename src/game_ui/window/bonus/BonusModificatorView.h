#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/Vector2.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game_ui/window/bonus/AdaptiveButtonLayoutText.h"
#include "game_ui/window/bonus/BonusModificatorVisuals.h"
#include "game_ui/window/bonus/BonusWheelAnimation.h"
#include "l10n/LocalizedTextTextField.h"
#include "session/api/IBonusModificatorView.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// The card of one offered bonus. Every change of state is one animation that
// ends by snapping the card to the state's final look (SetVisuals); the card
// decides no flow, its controller asks for the states. Bind must be called
// before Setup: the visuals and the localisation outlive the card.
class BonusModificatorView final : public Engine::Behaviour, public IBonusModificatorView {
public:
    using State = BonusModificatorViewState;

    Engine::Vector2 StartPosition{0, -100};
    Engine::Vector2 ChosenPosition{0, 24};
    Engine::Vector2 ChosenPositionDescription{0, -3};
    Engine::Vector2 StartDescriptionPosition{0, -7};
    Engine::Vector2 ReadyDescriptionPosition{0, -27};
    Engine::Vector2 PermanentLabelStartPosition{0, 49};
    Engine::Vector2 PermanentLabelEndPosition{0, 59};
    Engine::Vector2 CounterStartPosition{0, -39};
    Engine::Vector2 CounterPosition{0, -49};
    Engine::Vector2 ChooseAreaStartPosition{0, -117};
    Engine::Vector2 ChooseAreaPosition{0, -141};
    Engine::Vector2 IconStartRewardedPosition{0, 100};
    Engine::Vector2 RayStartPosition{-84, 0};
    Engine::Vector2 RayEndPosition{94, 0};
    Engine::Vector2 CounterTextStartPosition{0, 0};
    Engine::Vector2 CounterTextEndPosition{0, -2};
    Engine::Vector2 CounterTextShowPosition{0, 4};

    Engine::CanvasGroup* _content = nullptr;
    Engine::RectTransform* _bodyRoot = nullptr;
    Engine::Button* _bodyButton = nullptr;
    Engine::Image* _bodyBorder = nullptr;
    Engine::Image* _bodyShadow = nullptr;
    Engine::CanvasGroup* _backGlow = nullptr;
    std::vector<Engine::Image*> _glowImages;
    Engine::Image* _glowParticle = nullptr;
    Engine::CanvasGroup* _bodyBackRewarded = nullptr;
    Engine::CanvasGroup* _bodyDisabled = nullptr;
    Engine::CanvasGroup* _bodyRewardedDisabled = nullptr;
    Engine::Image* _whiteYellow = nullptr;
    Engine::RectTransform* _iconRoot = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Image* _iconShadow = nullptr;
    Engine::CanvasGroup* _iconCanvasGroup = nullptr;
    BonusWheelAnimation* _wheelAnimation = nullptr;
    Engine::RectTransform* _counterRoot = nullptr;
    Engine::CanvasGroup* _counter = nullptr;
    Engine::TextComponent* _counterText = nullptr;
    Engine::Image* _counterShadow = nullptr;
    Engine::Image* _counterBackRewarded = nullptr;
    Engine::Image* _counterDisabled = nullptr;
    Engine::Image* _counterRewardedDisabled = nullptr;
    Engine::CanvasGroup* _permanentLabel = nullptr;
    Engine::RectTransform* _permanentLabelRoot = nullptr;
    Engine::TextComponent* _permamentLabelText = nullptr;
    Engine::Image* _permamentLabelBackRewardedImage = nullptr;
    Engine::Image* _permanentLabelBackDisabledImage = nullptr;
    Engine::Image* _permanentLabelBackRewardedDisabledImage = nullptr;
    Engine::RectTransform* _descriptionRoot = nullptr;
    Engine::TextComponent* _description = nullptr;
    Engine::RectTransform* _chooseAreaRoot = nullptr;
    Engine::CanvasGroup* _chooseArea = nullptr;
    Engine::GameObject* _checkMark = nullptr;
    Engine::Button* _chooseButton = nullptr;
    Engine::RectTransform* _chooseButtonLayoutRect = nullptr;
    Engine::RectTransform* _chooseButtonTextRect = nullptr;
    Localization::LocalizedTextTextField* _chooseTextLocalization = nullptr;
    Engine::Image* _videoIcon = nullptr;
    AdaptiveButtonLayoutText* _adaptiveButtonLayoutText = nullptr;
    Engine::RectTransform* _rayRoot = nullptr;

    void Bind(const BonusModificatorVisuals& visuals, const Localization::ILocalizationController& l10n);

    // Prepares the card for an offer and shows `state` at once.
    void Setup(State state, const BonusModificatorData& bonus, const BonusModificatorCatalog& catalog,
               bool isStage, float wheelDelay) override;
    // With `instant` the final look at once (hideAll false) and none; else
    // the state's animation, which plays by itself unless the caller places
    // it in a sequence and ends with SetVisuals(state, hideAll).
    std::optional<Engine::Tween> SetStateTween(State state, bool instant, bool hideAll);
    // The session's form: the task completes when the animation ended (or
    // was killed), at once for an instant change.
    Core::Tasks::Task<> SetState(State state, bool animated, bool hideAll) override;
    void SetVisuals(State state, bool hideAll);
    void DisableState();

    std::string GetCounterString(bool isRewarded) const;
    std::optional<std::int32_t> GetCounterText(bool isRewarded) const;
    std::string GetCounterSymbol() const;

    Engine::Button* BodyButton() const { return _bodyButton; }
    Engine::CanvasGroup* Content() const { return _content; }
    Engine::RectTransform* BodyRoot() const { return _bodyRoot; }
    Base::Event<>& OnBodyButtonClick() { return _bodyButton->onClick(); }
    Base::Event<>& OnRewardedButtonClick() { return _chooseButton->onClick(); }
    void Clear() {}

    void ResetScale() override;
    [[nodiscard]] Base::Subscription SubscribeBodyClicked(std::function<void()> handler) override;
    [[nodiscard]] Base::Subscription SubscribeChooseClicked(std::function<void()> handler) override;
    void SetBodyInteractable(bool interactable) override;
    void Destroy() override;

    const BonusModificatorData& ChosenBonus() const { return _chosenBonus; }

private:
    Engine::Tween StartTimeline();
    Engine::Tween ReadyChooseTimeline();
    Engine::Tween ChosenTimeline();
    Engine::Tween RewardedTimeline();
    Engine::Tween NoRewardedTimeline();
    Engine::Tween HideTimeline(bool hideAll);
    std::string Description(std::int32_t subType) const;
    // Sets the description; a wrapped Arabic one is cut again so its lines read top to bottom.
    void ShowDescription(std::int32_t subType);
    void SetIcon(const BonusIcon& icon, const BonusIcon& shadow, Engine::Color shadowColor);
    void StartGlowTurning();

    const BonusModificatorVisuals* _visuals = nullptr;
    const Localization::ILocalizationController* _l10n = nullptr;
    BonusModificatorData _chosenBonus{};
    BonusModificatorCatalog _bonusModificatorCatalog;
    bool _isStage = false;
    bool _glowTurning = false;
};

// Builds the card's tree with every part under `parent` and the default
// positions, and binds it; the card is inactive until Setup shows a state.
BonusModificatorView* BuildBonusModificatorView(Engine::Transform* parent,
                                                const BonusModificatorVisuals& visuals,
                                                const Localization::ILocalizationController& l10n);

// Registers that builder as the template "BonusModificatorView"; the
// visuals and the localisation must outlive every card made from it.
void RegisterBonusModificatorViewTemplate(const BonusModificatorVisuals& visuals,
                                          const Localization::ILocalizationController& l10n);

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
