#pragma once

#include "base/Result.h"
#include "engine/Color.h"
#include "engine/Sprite.h"
#include "session/api/BonusModificator.h"
#include "session/api/BonusModificatorCatalog.h"
#include "session/api/BonusModificatorType.h"
#include "session/api/BonusRecords.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

using BonusIcon = std::shared_ptr<Engine::Sprite>;

// The looks of the bonus cards and tags: colours, icons per variant and the
// localisation keys of their texts. Every lookup answers null (or the empty
// text) for a kind or variant outside its list, so a short list in a damaged
// settings file shows a card without that icon instead of failing.
struct BonusModificatorVisuals {
    Engine::Color TextColorDefault = Engine::Color::white();
    Engine::Color TextColorRewarded = Engine::Color::white();
    Engine::Color TextColorDefaultDisabled = Engine::Color::white();
    Engine::Color TextColorRewardedDisabled = Engine::Color::white();
    Engine::Color IconShadowColorDefault = Engine::Color::white();
    Engine::Color IconShadowColorRewarded = Engine::Color::white();
    Engine::Color BorderColorDefault = Engine::Color::white();
    Engine::Color BorderColorRewarded = Engine::Color::white();
    Engine::Color CardGlowColorDefault = Engine::Color::white();
    Engine::Color CardGlowColorRewarded = Engine::Color::white();
    Engine::Color ShineColorDefault = Engine::Color::white();
    Engine::Color ShineColorRewarded = Engine::Color::white();

    std::vector<BonusIcon> IconsCoins;
    BonusIcon IconExtraHint;
    BonusIcon IconExtraPlus;
    std::vector<BonusIcon> IconsRemoveNumbers;
    std::vector<BonusIcon> IconsScore;
    std::vector<BonusIcon> IconsRow;

    std::vector<BonusIcon> IconsCoinsShadow;
    BonusIcon IconExtraHintShadow;
    BonusIcon IconExtraPlusShadow;
    BonusIcon IconScoreShadow;
    BonusIcon IconRowShadow;
    BonusIcon IconRowDoubleShadow;
    BonusIcon IconRemoveNumbersShadow;
    BonusIcon IconRemoveDoubleNumbersShadow;

    BonusIcon TagIconCoins;
    BonusIcon TagIconExtraHint;
    BonusIcon TagIconExtraPlus;
    std::vector<BonusIcon> TagIconsRemoveNumbers;
    std::vector<BonusIcon> TagIconsScore;
    std::vector<BonusIcon> TagIconsRow;

    // Localisation keys; each defaults to its own name.
    std::string DoubleScoreStage = "DoubleScoreStage", DoubleScoreGame = "DoubleScoreGame";
    std::string TripleScoreStage = "TripleScoreStage", TripleScoreGame = "TripleScoreGame";
    std::string X4ScoreStage = "X4ScoreStage", X4ScoreGame = "X4ScoreGame";
    std::string FreeHintX1 = "FreeHintX1", FreeHintX2 = "FreeHintX2", FreeHintX3 = "FreeHintX3",
                FreeHintX4 = "FreeHintX4";
    std::string FreeCoins = "FreeCoins";
    std::string RemoveNumberStage = "RemoveNumberStage", RemoveNumberGame = "RemoveNumberGame";
    std::string RemoveNumbers2XStage = "RemoveNumbers2XStage", RemoveNumbers2XGame = "RemoveNumbers2XGame";
    std::string ExtraPlusX1Stage = "ExtraPlusX1Stage", ExtraPlusX1Game = "ExtraPlusX1Game";
    std::string ExtraPlusX2Stage = "ExtraPlusX2Stage", ExtraPlusX2Game = "ExtraPlusX2Game";
    std::string ExtraPlusX3Stage = "ExtraPlusX3Stage", ExtraPlusX3Game = "ExtraPlusX3Game";
    std::string RemoveRowX1Stage = "RemoveRowX1Stage", RemoveRowX1Game = "RemoveRowX1Game";
    std::string RemoveRowX2Stage = "RemoveRowX2Stage", RemoveRowX2Game = "RemoveRowX2Game";
    std::string BonusTitle = "BonusTitle";
    std::string GetButton = "GetButton";

    // By the offer's kind and stored variant.
    BonusIcon GetSpriteIcon(const BonusModificatorData& bonus) const;
    BonusIcon GetShadowSpriteIcon(const BonusModificatorData& bonus) const;
    // The icon of the enhanced variant, wrapping around the list.
    BonusIcon GetRewardedSpriteIcon(const BonusModificatorData& bonus) const;
    BonusIcon GetRewardedShadowSpriteIcon(const BonusModificatorData& bonus) const;
    // By a variant value of `kind`'s enumeration.
    BonusIcon GetSpriteIcon(BonusModificatorType kind, std::int32_t value) const;
    BonusIcon GetSpriteIconShadow(BonusModificatorType kind, std::int32_t value) const;

    struct CommonType {
        BonusModificatorType kind;
        std::int32_t value;
    };
    // The fifteen variants the reveal wheel spins through, in a fixed order.
    static std::span<const CommonType> GetCommonTypes();
    std::vector<BonusIcon> GetCommonBonusIcons() const;

    // The localised description of a variant: the Stage key when `isStage`,
    // else the Game key, formatted with the catalog's digits for removals and
    // shaped for Arabic. Empty for an unknown variant or a missing key.
    std::string GetDescription(BonusModificatorType kind, std::int32_t value,
                               const BonusModificatorCatalog& catalog, bool isStage,
                               const Localization::ILocalizationController& l10n) const;
};

enum class VisualsFailure { Malformed };

// Reads the settings asset: {"Colors": {name: "#RRGGBBAA"}, "Icons": {name:
// sprite name or list of names}, "Keys": {name: key}}; fields it does not
// name keep their defaults. `loadSprite` turns a sprite name into a sprite.
Base::Result<BonusModificatorVisuals, VisualsFailure>
ParseBonusModificatorVisuals(std::string_view json,
                             const std::function<BonusIcon(const std::string&)>& loadSprite);

// The shipped visuals: `settings/BonusModificatorVisuals.json` of `assets`
// with its sprites from `sprites/bonus/`. A file that is missing or does not
// parse is logged once as an error and gives default colours and no icons.
BonusModificatorVisuals LoadBonusModificatorVisuals(const std::string& assetsFolder);

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
