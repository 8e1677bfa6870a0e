/*
 * Holds the look of the bonus cards: reads colours, sprites and localization keys from a JSON file
 * and answers which icon, shadow and description belong to a bonus. LoadBonusModificatorVisuals
 * reads the file and passes its text to ParseBonusModificatorVisuals, which fills the object
 * through tables that pair a JSON name with a member. The getters then only read that object,
 * mostly using the bonus variant as an index into an icon list. A kind they do not know gives a
 * null icon or an empty text, and a failed load gives default visuals and a log entry.
 */
#include "game_ui/window/bonus/BonusModificatorVisuals.h"

#include "base/Format.h"
#include "core/api/ILocalizationController.h"
#include "core/log/Logging.h"
#include "engine/ColorUtility.h"
#include "engine/image/TextureLoader.h"
#include "l10n/ArabicSupport.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

using Visuals = BonusModificatorVisuals;

// Gives null for an index outside the list. In a list of three, 2 is the last icon and 3 gives
// null. The 64-bit index lets callers add to a 32-bit variant without overflow.
BonusIcon At(const std::vector<BonusIcon>& list, std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(list.size())) {
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)];
}

// Wraps an enhanced variant back into the list, as the enhanced icon of the
// last variant is the first one.
BonusIcon Wrapped(const std::vector<BonusIcon>& list, std::int64_t index) {
    // An empty list must be caught before the modulo below, which would divide by zero, and a
    // negative index would leave a negative remainder.
    if (list.empty() || index < 0) {
        return nullptr;
    }
    // In a list of three, index 3 comes back to 0 and index 4 to 1.
    return list[static_cast<std::size_t>(index % static_cast<std::int64_t>(list.size()))];
}

// The variants offered as common, in the order that GetCommonTypes and GetCommonBonusIcons share.
// For RemoveNumbers only 0 to 7 are listed, the variants that remove a single number; the pairs
// from 8 on are left out.
constexpr std::array kCommonTypes{
    Visuals::CommonType{BonusModificatorType::Coins, static_cast<std::int32_t>(Coins::Coins3x)},
    Visuals::CommonType{BonusModificatorType::Coins, static_cast<std::int32_t>(Coins::Coins9x)},
    Visuals::CommonType{BonusModificatorType::ExtraHint, static_cast<std::int32_t>(ExtraHint::Hint)},
    Visuals::CommonType{BonusModificatorType::ExtraPlus, static_cast<std::int32_t>(ExtraPlus::Plus)},
    Visuals::CommonType{BonusModificatorType::Score, static_cast<std::int32_t>(Score::Score2x)},
    Visuals::CommonType{BonusModificatorType::Score, static_cast<std::int32_t>(Score::Score3x)},
    Visuals::CommonType{BonusModificatorType::Field, static_cast<std::int32_t>(Rows::Remove1Row)},
    Visuals::CommonType{BonusModificatorType::RemoveNumbers, 0},
    Visuals::CommonType{BonusModificatorType::RemoveNumbers, 1},
    Visuals::CommonType{BonusModificatorType::RemoveNumbers, 2},
    Visuals::CommonType{BonusModificatorType::RemoveNumbers, 3},
    Visuals::CommonType{BonusModificatorType::RemoveNumbers, 4},
    Visuals::CommonType{BonusModificatorType::RemoveNumbers, 5},
    Visuals::CommonType{BonusModificatorType::RemoveNumbers, 6},
    Visuals::CommonType{BonusModificatorType::RemoveNumbers, 7},
};

// Pairs a JSON name with the member it fills, so the parser can loop over a table. The name also
// appears in the error message for a bad colour.
struct ColorField {
    const char* name;
    Engine::Color Visuals::*field;
};
// A colour missing from this table is never read from the file, even if the JSON has it. A name
// missing from the JSON leaves the member at its default.
constexpr std::array kColors{
    ColorField{"TextColorDefault", &Visuals::TextColorDefault},
    ColorField{"TextColorRewarded", &Visuals::TextColorRewarded},
    ColorField{"TextColorDefaultDisabled", &Visuals::TextColorDefaultDisabled},
    ColorField{"TextColorRewardedDisabled", &Visuals::TextColorRewardedDisabled},
    ColorField{"IconShadowColorDefault", &Visuals::IconShadowColorDefault},
    ColorField{"IconShadowColorRewarded", &Visuals::IconShadowColorRewarded},
    ColorField{"BorderColorDefault", &Visuals::BorderColorDefault},
    ColorField{"BorderColorRewarded", &Visuals::BorderColorRewarded},
    ColorField{"CardGlowColorDefault", &Visuals::CardGlowColorDefault},
    ColorField{"CardGlowColorRewarded", &Visuals::CardGlowColorRewarded},
    ColorField{"ShineColorDefault", &Visuals::ShineColorDefault},
    ColorField{"ShineColorRewarded", &Visuals::ShineColorRewarded},
};

// Like ColorField, for members that hold one sprite, where the JSON value is a sprite name.
struct IconField {
    const char* name;
    BonusIcon Visuals::*field;
};
// Kinds with a single picture for all variants, shadows shared between variants, and tag icons.
constexpr std::array kIcons{
    IconField{"IconExtraHint", &Visuals::IconExtraHint},
    IconField{"IconExtraPlus", &Visuals::IconExtraPlus},
    IconField{"IconExtraHintShadow", &Visuals::IconExtraHintShadow},
    IconField{"IconExtraPlusShadow", &Visuals::IconExtraPlusShadow},
    IconField{"IconScoreShadow", &Visuals::IconScoreShadow},
    IconField{"IconRowShadow", &Visuals::IconRowShadow},
    IconField{"IconRowDoubleShadow", &Visuals::IconRowDoubleShadow},
    IconField{"IconRemoveNumbersShadow", &Visuals::IconRemoveNumbersShadow},
    IconField{"IconRemoveDoubleNumbersShadow", &Visuals::IconRemoveDoubleNumbersShadow},
    IconField{"TagIconCoins", &Visuals::TagIconCoins},
    IconField{"TagIconExtraHint", &Visuals::TagIconExtraHint},
    IconField{"TagIconExtraPlus", &Visuals::TagIconExtraPlus},
};

// For members that hold one sprite per variant. The place in the JSON array becomes the index the
// getters use, so reordering an array changes which bonus shows which icon.
struct IconListField {
    const char* name;
    std::vector<BonusIcon> Visuals::*field;
};
// IconsCoins and IconsCoinsShadow must keep the same order, as they are indexed alike.
// IconsRemoveNumbers holds the single numbers at 0 to 7 and the pairs from 8 on.
constexpr std::array kIconLists{
    IconListField{"IconsCoins", &Visuals::IconsCoins},
    IconListField{"IconsRemoveNumbers", &Visuals::IconsRemoveNumbers},
    IconListField{"IconsScore", &Visuals::IconsScore},
    IconListField{"IconsRow", &Visuals::IconsRow},
    IconListField{"IconsCoinsShadow", &Visuals::IconsCoinsShadow},
    IconListField{"TagIconsRemoveNumbers", &Visuals::TagIconsRemoveNumbers},
    IconListField{"TagIconsScore", &Visuals::TagIconsScore},
    IconListField{"TagIconsRow", &Visuals::TagIconsRow},
};

// For members that hold a localization key, not the text shown to the player.
struct KeyField {
    const char* name;
    std::string Visuals::*field;
};
// Names ending in Stage and Game are two wordings of one bonus, and GetDescription picks between
// them. The hint and coin keys have one wording for both.
constexpr std::array kKeys{
    KeyField{"DoubleScoreStage", &Visuals::DoubleScoreStage},
    KeyField{"DoubleScoreGame", &Visuals::DoubleScoreGame},
    KeyField{"TripleScoreStage", &Visuals::TripleScoreStage},
    KeyField{"TripleScoreGame", &Visuals::TripleScoreGame},
    KeyField{"X4ScoreStage", &Visuals::X4ScoreStage},
    KeyField{"X4ScoreGame", &Visuals::X4ScoreGame},
    KeyField{"FreeHintX1", &Visuals::FreeHintX1},
    KeyField{"FreeHintX2", &Visuals::FreeHintX2},
    KeyField{"FreeHintX3", &Visuals::FreeHintX3},
    KeyField{"FreeHintX4", &Visuals::FreeHintX4},
    KeyField{"FreeCoins", &Visuals::FreeCoins},
    KeyField{"RemoveNumberStage", &Visuals::RemoveNumberStage},
    KeyField{"RemoveNumberGame", &Visuals::RemoveNumberGame},
    KeyField{"RemoveNumbers2XStage", &Visuals::RemoveNumbers2XStage},
    KeyField{"RemoveNumbers2XGame", &Visuals::RemoveNumbers2XGame},
    KeyField{"ExtraPlusX1Stage", &Visuals::ExtraPlusX1Stage},
    KeyField{"ExtraPlusX1Game", &Visuals::ExtraPlusX1Game},
    KeyField{"ExtraPlusX2Stage", &Visuals::ExtraPlusX2Stage},
    KeyField{"ExtraPlusX2Game", &Visuals::ExtraPlusX2Game},
    KeyField{"ExtraPlusX3Stage", &Visuals::ExtraPlusX3Stage},
    KeyField{"ExtraPlusX3Game", &Visuals::ExtraPlusX3Game},
    KeyField{"RemoveRowX1Stage", &Visuals::RemoveRowX1Stage},
    KeyField{"RemoveRowX1Game", &Visuals::RemoveRowX1Game},
    KeyField{"RemoveRowX2Stage", &Visuals::RemoveRowX2Stage},
    KeyField{"RemoveRowX2Game", &Visuals::RemoveRowX2Game},
    KeyField{"BonusTitle", &Visuals::BonusTitle},
    KeyField{"GetButton", &Visuals::GetButton},
};

// Looks up the text, puts in the arguments and only then applies the Arabic fix, so that inserted
// numbers are treated together with the sentence around them.
std::string Localized(const Localization::ILocalizationController& l10n, const std::string& key,
                      const std::vector<Base::FormatValue>& args) {
    std::string text = l10n.GetValueByKey(key);
    // A key without a text gives an empty description, and neither formatting nor the Arabic fix
    // runs.
    if (text.empty()) {
        return {};
    }
    // Without arguments the text is not treated as a format string, so braces in it stay as they
    // are.
    if (!args.empty()) {
        text = Base::FormatList(text, args);
    }
    if (l10n.IsArabic()) {
        text = Localization::ArabicSupport::Fix(text, false, l10n.UseHindu());
    }
    return text;
}

} // namespace

// Uses the lookup by kind and value, so a card and the list of common icons show the same picture
// for the same bonus.
BonusIcon Visuals::GetSpriteIcon(const BonusModificatorData& bonus) const {
    return GetSpriteIcon(TypeOf(bonus), bonus.SubType);
}

// The shadow for the plain look of a card. Apart from coins it depends on the kind alone: row and
// number bonuses get their single shadow here whatever the variant, while GetSpriteIconShadow
// tells single from double.
BonusIcon Visuals::GetShadowSpriteIcon(const BonusModificatorData& bonus) const {
    switch (TypeOf(bonus)) {
    case BonusModificatorType::Score:
        return IconScoreShadow;
    case BonusModificatorType::ExtraHint:
        return IconExtraHintShadow;
    case BonusModificatorType::Coins:
        return At(IconsCoinsShadow, bonus.SubType);
    case BonusModificatorType::RemoveNumbers:
        return IconRemoveNumbersShadow;
    case BonusModificatorType::ExtraPlus:
        return IconExtraPlusShadow;
    case BonusModificatorType::Field:
        return IconRowShadow;
    default:
        return nullptr;
    }
}

// The enhanced look uses the icon of the next variant. Score variant 0 shows IconsScore[1], and
// the last variant wraps round to the first icon.
BonusIcon Visuals::GetRewardedSpriteIcon(const BonusModificatorData& bonus) const {
    // Widened before the addition, so the largest 32-bit variant does not overflow.
    const std::int64_t next = static_cast<std::int64_t>(bonus.SubType) + 1;
    switch (TypeOf(bonus)) {
    case BonusModificatorType::Score:
        return Wrapped(IconsScore, next);
    case BonusModificatorType::ExtraHint:
        // Hints and extra pluses have one icon for all variants, so the enhanced look does not
        // change it.
        return IconExtraHint;
    case BonusModificatorType::Coins:
        return Wrapped(IconsCoins, next);
    case BonusModificatorType::RemoveNumbers:
        // A step of 8 leads from a single number to its pair: variant 3 shows icon 11. With 16
        // icons, variant 8 gives 16 and wraps to 0.
        return Wrapped(IconsRemoveNumbers, static_cast<std::int64_t>(bonus.SubType) + 8);
    case BonusModificatorType::ExtraPlus:
        return IconExtraPlus;
    case BonusModificatorType::Field:
        return Wrapped(IconsRow, next);
    default:
        return nullptr;
    }
}

BonusIcon Visuals::GetRewardedShadowSpriteIcon(const BonusModificatorData& bonus) const {
    switch (TypeOf(bonus)) {
    case BonusModificatorType::Coins:
        // Indexed by the icon list's length: the two lists are drawn in pairs.
        if (IconsCoins.empty() || bonus.SubType < 0) {
            // An empty icon list would make the modulo below divide by zero.
            return nullptr;
        }
        // With three coin icons, variant 2 gives (2 + 1) % 3 = 0, the same place Wrapped finds in
        // IconsCoins. At still checks the result, so a shorter shadow list gives null instead of
        // reading past its end.
        return At(IconsCoinsShadow, (static_cast<std::int64_t>(bonus.SubType) + 1) %
                                        static_cast<std::int64_t>(IconsCoins.size()));
    case BonusModificatorType::RemoveNumbers:
        return IconRemoveDoubleNumbersShadow;
    case BonusModificatorType::Field:
        return IconRowDoubleShadow;
    default:
        // Score, hint and extra plus keep the shadow of the plain look.
        return GetShadowSpriteIcon(bonus);
    }
}

// The value selects the variant only for score, coins, numbers and rows. Hint and extra plus
// ignore it, so even a value out of range gives their icon.
BonusIcon Visuals::GetSpriteIcon(BonusModificatorType kind, std::int32_t value) const {
    switch (kind) {
    case BonusModificatorType::Score:
        return At(IconsScore, value);
    case BonusModificatorType::ExtraHint:
        return IconExtraHint;
    case BonusModificatorType::Coins:
        return At(IconsCoins, value);
    case BonusModificatorType::RemoveNumbers:
        return At(IconsRemoveNumbers, value);
    case BonusModificatorType::ExtraPlus:
        return IconExtraPlus;
    case BonusModificatorType::Field:
        return At(IconsRow, value);
    default:
        return nullptr;
    }
}

// The shadow that goes with GetSpriteIcon for the same kind and value. Here the value decides
// between single and double shadows, and for number and row bonuses a value out of range gives
// null.
BonusIcon Visuals::GetSpriteIconShadow(BonusModificatorType kind, std::int32_t value) const {
    switch (kind) {
    case BonusModificatorType::Coins:
        return At(IconsCoinsShadow, value);
    case BonusModificatorType::ExtraHint:
        return IconExtraHintShadow;
    case BonusModificatorType::ExtraPlus:
        return IconExtraPlusShadow;
    case BonusModificatorType::Score:
        return IconScoreShadow;
    case BonusModificatorType::RemoveNumbers:
        // Variants 0 to 7 remove one number and 8 to 15 remove two; GetDescription splits at the
        // same place, so the limits must change together.
        if (value >= 0 && value <= 7)
            return IconRemoveNumbersShadow;
        if (value >= 8 && value <= 15)
            return IconRemoveDoubleNumbersShadow;
        return nullptr;
    case BonusModificatorType::Field:
        // For rows, 0 removes one row and 1 removes two.
        if (value == 0)
            return IconRowShadow;
        if (value == 1)
            return IconRowDoubleShadow;
        return nullptr;
    default:
        return nullptr;
    }
}

// The table has static storage, so the span stays valid for the whole run.
std::span<const Visuals::CommonType> Visuals::GetCommonTypes() {
    return kCommonTypes;
}

std::vector<BonusIcon> Visuals::GetCommonBonusIcons() const {
    std::vector<BonusIcon> icons;
    for (const CommonType& type : kCommonTypes) {
        // An icon that is not found is added as null and not skipped, so entry i here always
        // belongs to entry i of GetCommonTypes.
        icons.push_back(GetSpriteIcon(type.kind, type.value));
    }
    return icons;
}

// Gives the finished text for a bonus in the current language, or an empty string if the value is
// outside the kind's variants or the key has no text. `isStage` chooses between the two wordings
// where a kind has them.
std::string Visuals::GetDescription(BonusModificatorType kind, std::int32_t value,
                                    const BonusModificatorCatalog& catalog, bool isStage,
                                    const Localization::ILocalizationController& l10n) const {
    // Returning by reference matters: the arrays below store the address of what this returns,
    // which must be the member string itself and not a copy.
    const auto pick = [isStage](const std::string& stage, const std::string& game) -> const std::string& {
        return isStage ? stage : game;
    };
    switch (kind) {
    case BonusModificatorType::Score: {
        // Ordered by variant: 0 doubles the score, 1 triples it and 2 multiplies it by four. The
        // range test below has to grow with the array.
        const std::array<const std::string*, 3> keys{&pick(DoubleScoreStage, DoubleScoreGame),
                                                     &pick(TripleScoreStage, TripleScoreGame),
                                                     &pick(X4ScoreStage, X4ScoreGame)};
        return value >= 0 && value < 3 ? Localized(l10n, *keys[static_cast<std::size_t>(value)], {})
                                       : std::string{};
    }
    case BonusModificatorType::ExtraHint: {
        // Hints have one wording, so `isStage` plays no part here, nor for coins.
        const std::array<const std::string*, 4> keys{&FreeHintX1, &FreeHintX2, &FreeHintX3, &FreeHintX4};
        return value >= 0 && value < 4 ? Localized(l10n, *keys[static_cast<std::size_t>(value)], {})
                                       : std::string{};
    }
    case BonusModificatorType::Coins:
        // One sentence serves all coin variants, so the value is only checked against the number
        // of variants.
        return value >= 0 && value < VariantCount(kind) ? Localized(l10n, FreeCoins, {}) : std::string{};
    case BonusModificatorType::RemoveNumbers: {
        // The numbers named in the text come from the catalog, not from the value. Without an
        // entry there is nothing to put in, and the description stays empty.
        const auto entry = catalog.RemoveNumbers(value);
        if (!entry || value < 0 || value > 15) {
            return {};
        }
        // Variant 3 fills in one number, variant 11 the two numbers of its pair.
        if (value <= 7) {
            return Localized(l10n, pick(RemoveNumberStage, RemoveNumberGame), {entry->FirstNumber});
        }
        return Localized(l10n, pick(RemoveNumbers2XStage, RemoveNumbers2XGame),
                         {entry->FirstNumber, entry->SecondNumber});
    }
    case BonusModificatorType::ExtraPlus: {
        const std::array<const std::string*, 3> keys{&pick(ExtraPlusX1Stage, ExtraPlusX1Game),
                                                     &pick(ExtraPlusX2Stage, ExtraPlusX2Game),
                                                     &pick(ExtraPlusX3Stage, ExtraPlusX3Game)};
        return value >= 0 && value < 3 ? Localized(l10n, *keys[static_cast<std::size_t>(value)], {})
                                       : std::string{};
    }
    case BonusModificatorType::Field: {
        // Only two variants exist: 0 for one row and 1 for two.
        const std::array<const std::string*, 2> keys{&pick(RemoveRowX1Stage, RemoveRowX1Game),
                                                     &pick(RemoveRowX2Stage, RemoveRowX2Game)};
        return value >= 0 && value < 2 ? Localized(l10n, *keys[static_cast<std::size_t>(value)], {})
                                       : std::string{};
    }
    default:
        return {};
    }
}

Base::Result<Visuals, VisualsFailure>
ParseBonusModificatorVisuals(std::string_view json,
                             const std::function<BonusIcon(const std::string&)>& loadSprite) {
    // With exceptions turned off, broken JSON gives a discarded value. That is not an object
    // either, so the test below catches both bad syntax and a wrong top-level type.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        return Base::Fail(VisualsFailure::Malformed, "the bonus visuals are not a JSON object");
    }
    // Starts from the defaults, which remain for whatever the document does not name.
    Visuals visuals;
    // A section that is absent or not an object gives null and is skipped without an error. The
    // pointer refers into `document` and is valid only as long as that lives.
    const auto section = [&document](const char* name) -> const nlohmann::json* {
        const auto it = document.find(name);
        return it != document.end() && it->is_object() ? &*it : nullptr;
    };
    // Tells three cases apart: an absent name gives nullopt and keeps the default, a value that is
    // not a string gives an empty string, and a string gives itself.
    const auto text = [](const nlohmann::json& node, const char* name) -> std::optional<std::string> {
        const auto it = node.find(name);
        if (it == node.end())
            return std::nullopt;
        if (!it->is_string())
            return std::string{};
        return it->get<std::string>();
    };
    if (const nlohmann::json* colors = section("Colors")) {
        for (const ColorField& field : kColors) {
            if (const auto value = text(*colors, field.name)) {
                // One colour that cannot be read fails the whole parse, and what was filled in so
                // far is dropped.
                const auto color = Engine::ColorUtility::TryParseHtmlString(*value);
                if (!color) {
                    return Base::Fail(VisualsFailure::Malformed,
                                      Base::Format("the bonus colour {0} is not a colour", field.name));
                }
                visuals.*field.field = *color;
            }
        }
    }
    if (const nlohmann::json* icons = section("Icons")) {
        for (const IconField& field : kIcons) {
            // An empty name means no sprite: loadSprite is not called and the member stays as it
            // was.
            if (const auto value = text(*icons, field.name); value && !value->empty()) {
                visuals.*field.field = loadSprite(*value);
            }
        }
        for (const IconListField& field : kIconLists) {
            // A missing list stays empty and its lookups give null, but a value of another type is
            // an error.
            const auto it = icons->find(field.name);
            if (it == icons->end())
                continue;
            if (!it->is_array()) {
                return Base::Fail(VisualsFailure::Malformed,
                                  Base::Format("the bonus icons {0} are not a list", field.name));
            }
            // An entry that is not a string is stored as null to keep the later ones in place: in
            // ["a", 5, "c"] the sprite of "c" must stay at index 2.
            for (const nlohmann::json& name : *it) {
                (visuals.*field.field)
                    .push_back(name.is_string() ? loadSprite(name.get<std::string>()) : nullptr);
            }
        }
    }
    if (const nlohmann::json* keys = section("Keys")) {
        for (const KeyField& field : kKeys) {
            // A key present with a value of another type overwrites the default with an empty
            // string; only an absent name leaves it alone.
            if (const auto value = text(*keys, field.name)) {
                visuals.*field.field = *value;
            }
        }
    }
    return visuals;
}

// Does not report failure to the caller: an unreadable file or a parse error is logged, and
// default visuals are returned.
BonusModificatorVisuals LoadBonusModificatorVisuals(const std::string& assetsFolder) {
    const std::string path = assetsFolder + "/settings/BonusModificatorVisuals.json";
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    // Copies the whole file in one go. If opening failed, `file` is already in a failed state
    // here, so the single test below is enough.
    content << file.rdbuf();
    // A file that opens but is empty passes this test and is then turned down by the parser as
    // malformed.
    if (!file) {
        Log::Write(Log::LogType::Error, "cannot read the bonus visuals " + path);
        return {};
    }
    const std::string spriteFolder = assetsFolder + "/sprites/bonus/";
    // The name in the JSON has neither folder nor extension: "coin" would be read from
    // sprites/bonus/coin.png in the assets folder. The lambda may hold `spriteFolder` by reference
    // because parsing ends before this function returns.
    auto parsed = ParseBonusModificatorVisuals(content.str(), [&spriteFolder](const std::string& name) {
        return Engine::TextureLoader::SpriteOrPlaceholder(
            Engine::TextureLoader::FromPngFile(spriteFolder + name + ".png"), "bonus icon " + name);
    });
    if (!parsed) {
        // The path is put in front because the parser sees only the text and cannot name the file.
        Log::Write(Log::LogType::Error, path + ": " + parsed.Error().message);
        return {};
    }
    // `parsed` is not used again, so its value is handed over as an rvalue, which allows the lists
    // and strings to be moved out.
    return std::move(parsed).Value();
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
