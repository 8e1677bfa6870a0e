/*
 * Turns the JSON bytes of the event's assets into typed records, and answers two lookups on
 * records already read. Each read function hands a fill callback to a shared routine, which parses
 * the bytes, lets the callback copy named members through a reader, and returns either the filled
 * record or the first failure the reader noted. Nested objects and list entries get readers of
 * their own, whose failures do not reach the outer reader; the callbacks carry those out in a
 * captured optional, checked once the shared routine has returned. Missing members are no failure
 * and leave the record's default in place.
 */
#include "events/snakes_and_ladders/assets/SnakesAndLaddersEventAssets.h"

#include "core/json/LimitedJson.h"
#include "engine/ColorUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

using JsonValue = nlohmann::json;
using Failure = Base::Failure<SnakesAndLaddersAssetFailure>;

// Wraps a message as the one failure kind used here, so callers tell failures apart by text alone.
Failure Bad(std::string message) {
    return Base::Fail(SnakesAndLaddersAssetFailure::BadAsset, std::move(message));
}

// Members of an asset, each optional; a member of the wrong kind is refused
// by name.
class Reader {
public:
    // Keeps a reference, not a copy, so the JSON value must outlive the reader. Callers pass an
    // object they have already checked.
    explicit Reader(const JsonValue& object) : _object(object) {}

    // Writes only when the member is present and of the right kind; otherwise `target` keeps what
    // it held, which is how defaults survive. The other readers below follow the same rule.
    void Text(const char* name, std::string& target) {
        if (const JsonValue* found = Find(name, &JsonValue::is_string, "a text")) {
            target = found->get<std::string>();
        }
    }
    void Flag(const char* name, bool& target) {
        if (const JsonValue* found = Find(name, &JsonValue::is_boolean, "true or false")) {
            target = found->get<bool>();
        }
    }
    // The range check follows the target's own type: for an eight-bit target 255 is stored and 256
    // is refused. The kind check comes first and turns away negative numbers and ones written with
    // a fraction, such as 2.0.
    template <class I> void Number(const char* name, I& target) {
        if (const JsonValue* found = Find(name, &JsonValue::is_number_unsigned, "a whole number")) {
            const auto value = found->get<std::uint64_t>();
            // Compared at full 64-bit width before the cast, since narrowing first would wrap 256
            // to 0 in an eight-bit target and pass unnoticed.
            if (value > std::numeric_limits<I>::max()) {
                Wrong(name, "a smaller number");
            } else {
                target = static_cast<I>(value);
            }
        }
    }
    // Accepts whole numbers as well as fractions, so 3 and 3.0 both read.
    void Decimal(const char* name, float& target) {
        // Magnitude is tested as a double: 1e39 fits a double but not a float, whose largest value
        // is about 3.4e38.
        if (const JsonValue* found = Find(name, &JsonValue::is_number, "a number")) {
            // A larger one would read as infinite.
            if (std::abs(found->get<double>()) > std::numeric_limits<float>::max()) {
                Wrong(name, "a smaller number");
            } else {
                target = found->get<float>();
            }
        }
    }
    // A missing member leaves the optional as it was, so an empty one still means "not given".
    // Text that does not parse as a colour gives the same message as a member that is not text.
    void Colour(const char* name, std::optional<Engine::Color>& target) {
        if (const JsonValue* found = Find(name, &JsonValue::is_string, "a colour")) {
            if (const auto colour = Engine::ColorUtility::TryParseHtmlHexString(found->get<std::string>())) {
                target = *colour;
            } else {
                Wrong(name, "a colour");
            }
        }
    }
    void Colour(const char* name, Engine::Color& target) {
        // Goes through the optional overload so that a missing or refused member comes back empty,
        // and `value_or` then puts the old colour back.
        std::optional<Engine::Color> read;
        Colour(name, read);
        target = read.value_or(target);
    }
    // {"x": .., "y": ..}; a missing coordinate keeps its value.
    void Vector(const char* name, Engine::Vector2& target) {
        if (const JsonValue* found = Find(name, &JsonValue::is_object, "an object with x and y")) {
            // The coordinates are read through a separate reader, and its failure is replaced by
            // one naming the whole member, so a bad "y" is reported under the vector's name. An
            // "x" read before it may already be stored, but the noted failure makes the asset be
            // dropped as a whole.
            Reader inner(*found);
            inner.Decimal("x", target.x);
            inner.Decimal("y", target.y);
            if (inner.Error()) {
                Wrong(name, "an object with x and y");
            }
        }
    }
    // A colour that does not read leaves `target` as it was and adds the
    // member's name to `kept`.
    void ColourOrKept(const char* name, Engine::Color& target, std::vector<std::string>& kept) {
        // Looks the member up directly instead of through `Find`, because `Find` would note a
        // failure for a wrong kind and so refuse the whole asset. A missing or null member is an
        // ordinary default and is not added to `kept`; only one that is present but unreadable is.
        const auto found = _object.find(name);
        if (found == _object.end() || found->is_null()) {
            return;
        }
        const auto colour = found->is_string()
                                ? Engine::ColorUtility::TryParseHtmlHexString(found->get<std::string>())
                                : std::nullopt;
        if (colour) {
            target = *colour;
        } else {
            kept.emplace_back(name);
        }
    }
    void Texts(const char* name, std::vector<std::string>& target) {
        if (const JsonValue* found = Find(name, &JsonValue::is_array, "a list of texts")) {
            // The whole list is checked before the first push, so one entry that is not text
            // leaves `target` untouched. Accepted texts are appended after whatever `target`
            // already holds, in list order.
            if (!std::all_of(found->begin(), found->end(),
                             [](const JsonValue& v) { return v.is_string(); })) {
                Wrong(name, "a list of texts");
                return;
            }
            for (const JsonValue& v : *found) {
                target.push_back(v.get<std::string>());
            }
        }
    }
    // Returns a pointer into the parsed JSON, valid only as long as that JSON. Null stands for
    // both "missing" and "wrong kind"; only the second is noted, and in this reader, so whoever
    // calls it has to look at this reader's `Error` too.
    const JsonValue* Object(const char* name) { return Find(name, &JsonValue::is_object, "an object"); }
    const JsonValue* List(const char* name) { return Find(name, &JsonValue::is_array, "a list"); }
    std::optional<Failure> Error() const { return _error; }

private:
    // The single gate for typed members: `kind` is one of the JSON library's own `is_...` tests.
    // Null in the JSON counts as missing. A key not asked for is never looked at, so a misspelt
    // one in an asset passes silently and the default stays.
    const JsonValue* Find(const char* name, bool (JsonValue::*kind)() const noexcept, const char* wanted) {
        const auto found = _object.find(name);
        if (found == _object.end() || found->is_null()) {
            return nullptr;
        }
        if (!((*found).*kind)()) {
            Wrong(name, wanted);
            return nullptr;
        }
        return &*found;
    }
    // Only the first failure is kept. Reading goes on after it, so the message names the earliest
    // bad member in the order the code asks for them, not in the order of the JSON text.
    void Wrong(const char* name, const char* wanted) {
        if (!_error) {
            _error = Bad(std::string(name) + ": expected " + wanted);
        }
    }

    const JsonValue& _object;
    std::optional<Failure> _error;
};

// `T` is default-constructed, so the defaults are those its own declaration gives; an empty object
// `{}` yields exactly that record. `fill` runs to its end even after a bad member, and the failure
// is looked at only afterwards. The JSON lives in this call, so pointers obtained inside `fill`
// must not be kept beyond it.
template <class T, class Fill>
Base::Result<T, SnakesAndLaddersAssetFailure> ReadAsset(std::span<const std::uint8_t> bytes, Fill fill) {
    // Views the bytes in place with an explicit length; no terminating zero is needed.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const JsonValue json = Corvane::Json::ParseLimited(text);
    // A discarded value is how the JSON library marks text that did not parse. Valid JSON of
    // another kind, such as `[]` or `5`, is refused here as well, since the reader looks members
    // up by name.
    if (json.is_discarded() || !json.is_object()) {
        return Bad("not a JSON object");
    }
    T asset;
    Reader reader(json);
    fill(reader, asset);
    if (auto error = reader.Error()) {
        return *error;
    }
    return asset;
}

// A colour of the palette that does not read keeps its default: the badge
// still shows, and `kept` gets "<where>.<member>".
void FillPaletteItem(Reader& reader, SnakesAndLaddersEventPlacePaletteItem& item, const std::string& where,
                     std::vector<std::string>& kept) {
    // Names are gathered bare first and given their path afterwards: with `where`
    // "PlacePalette._default", an unreadable "ColorText" is listed as
    // "PlacePalette._default.ColorText".
    std::vector<std::string> names;
    reader.ColourOrKept("ColorOuterShadow", item.ColorOuterShadow, names);
    reader.ColourOrKept("ColorText", item.ColorText, names);
    reader.ColourOrKept("ColorInnerBase", item.ColorInnerBase, names);
    reader.ColourOrKept("ColorInnerGradient", item.ColorInnerGradient, names);
    for (const std::string& name : names) {
        kept.push_back(where + "." + name);
    }
}

// The items of a list member, each an object; the first bad one's message.
template <class Item, class Fill>
std::optional<Failure> ReadItems(const JsonValue* list, std::vector<Item>& items, Fill fill) {
    // A null list means there was none, or that it was of the wrong kind; the latter is already
    // noted in the reader that looked it up, so it is not reported again here.
    if (list == nullptr) {
        return std::nullopt;
    }
    for (const JsonValue& entry : *list) {
        // Stricter than for members: a null entry is refused, not skipped, so positions in `items`
        // match positions in the list.
        if (!entry.is_object()) {
            return Bad("expected a list of objects");
        }
        // A fresh item and reader for each entry, so neither values nor a failure carry over to
        // the next one. Entries accepted before a bad one stay in `items`; callers drop the whole
        // asset in that case.
        Item item;
        Reader reader(entry);
        fill(reader, item);
        if (auto error = reader.Error()) {
            return error;
        }
        items.push_back(std::move(item));
    }
    return std::nullopt;
}

} // namespace

// The first variant with an equal place wins over later duplicates. Without a match the default
// item is used, and null comes back when the asset had none. The pointer leads into this object
// and lasts only while its variants and default are left unchanged.
const SnakesAndLaddersEventPlacePaletteItem*
SnakesAndLaddersEventPlacePaletteScriptable::GetItem(std::uint32_t place) const {
    const auto found =
        std::find_if(_variants.begin(), _variants.end(),
                     [place](const SnakesAndLaddersEventPlacePaletteSetup& v) { return v.Place == place; });
    if (found != _variants.end()) {
        return &*found;
    }
    return _default ? &*_default : nullptr;
}

std::optional<std::string>
SnakesAndLaddersEventRewardsSliderPagesScriptable::GetRewardPage(std::uint32_t rewardType) const {
    // Types 1 to 3 are answered from the common pages alone: if type 2 has no common page the
    // result is empty, and the custom pages are not tried.
    if (rewardType >= 1 && rewardType <= 3) {
        for (const SnakesAndLaddersCommonRewardItem& item : CommonRewardPages) {
            if (item.RewardType == rewardType) {
                return item.RewardPage;
            }
        }
        return std::nullopt;
    }
    // Other types are matched by their lowest eight bits: 260 is 0x104, so it finds the custom
    // page with type 4. The range test above uses the full value, so 257 is looked up among the
    // custom pages as 1, not among the common ones.
    const auto lowByte = static_cast<std::uint8_t>(rewardType & 0xFF);
    for (const SnakesAndLaddersCustomRewardItem& item : CustomRewardPages) {
        if (item.RewardType == lowByte) {
            return item.RewardPage;
        }
    }
    return std::nullopt;
}

// All four paths are optional, so success does not mean that they were given; only a member that
// is not text fails the read.
Base::Result<SnakesAndLaddersEventBannerData, SnakesAndLaddersAssetFailure>
SnakesAndLaddersEventAssets::ReadBannerData(std::span<const std::uint8_t> json) {
    return ReadAsset<SnakesAndLaddersEventBannerData>(json,
                                                      [](Reader& r, SnakesAndLaddersEventBannerData& a) {
                                                          r.Text("BannerPhonePath", a.BannerPhonePath);
                                                          r.Text("BannerTabletPath", a.BannerTabletPath);
                                                          r.Text("LocalizationsPath", a.LocalizationsPath);
                                                          r.Text("ThemesPath", a.ThemesPath);
                                                      });
}

Base::Result<SnakesAndLaddersEventBundleData, SnakesAndLaddersAssetFailure>
SnakesAndLaddersEventAssets::ReadBundleData(std::span<const std::uint8_t> json) {
    // Lives outside the callback because the palette is read through its own readers, whose
    // failures the shared routine cannot see.
    std::optional<Failure> paletteError;
    auto read =
        ReadAsset<SnakesAndLaddersEventBundleData>(json, [&](Reader& r, SnakesAndLaddersEventBundleData& a) {
            r.Text("UiSceneSettingsPath", a.UiSceneSettingsPath);
            r.Text("ThemesPath", a.ThemesPath);
            r.Text("SoundsPath", a.SoundsPath);
            r.Text("TutorialsPath", a.TutorialsPath);
            r.Text("RewardsPath", a.RewardsPath);
            r.Text("ScreenSettingsPath", a.ScreenSettingsPath);
            r.Text("WinScreenWidgetContentPath", a.WinScreenWidgetContentPath);
            r.Text("WinScreenPromoWidgetScriptablePath", a.WinScreenPromoWidgetScriptablePath);
            r.Text("WinScreenWalletWidgetScriptablePath", a.WinScreenWalletWidgetScriptablePath);
            r.Text("AppIconScriptablePath", a.AppIconScriptablePath);
            r.Text("FinishContentWinPath", a.FinishContentWinPath);
            r.Text("FinishContentCompletePath", a.FinishContentCompletePath);
            r.Text("FinishContentLosePath", a.FinishContentLosePath);
            r.Flag("UseActionSheet", a.UseActionSheet);
            r.Flag("UseCustomPopupIconFromBundle", a.UseCustomPopupIconFromBundle);
            // Without a "PlacePalette" object the record's palette stays as constructed. One of
            // the wrong kind is noted in `r` and fails the read there.
            if (const JsonValue* palette = r.Object("PlacePalette")) {
                SnakesAndLaddersEventPlacePaletteScriptable value;
                Reader paletteReader(*palette);
                if (const JsonValue* item = paletteReader.Object("_default")) {
                    // The default item exists only if the asset has a "_default" object; `emplace`
                    // creates it with default colours before its members are read. Its unreadable
                    // colours go to `KeptDefaults` and do not fail the bundle.
                    Reader itemReader(*item);
                    FillPaletteItem(itemReader, value._default.emplace(), "PlacePalette._default",
                                    a.KeptDefaults);
                    paletteError = itemReader.Error();
                }
                if (!paletteError) {
                    // The callback carries its own counter, raised once per entry, so the third
                    // variant's unreadable text colour is listed as
                    // "PlacePalette._variants[2].ColorText". In contrast to the colours, a bad
                    // "Place" is a failure.
                    paletteError = ReadItems(
                        paletteReader.List("_variants"), value._variants,
                        [&a, index = 0](Reader& vr, SnakesAndLaddersEventPlacePaletteSetup& v) mutable {
                            FillPaletteItem(vr, v, "PlacePalette._variants[" + std::to_string(index++) + "]",
                                            a.KeptDefaults);
                            vr.Number("Place", v.Place);
                        });
                }
                // A failure inside the items goes first; the palette reader's own one, for a
                // "_default" or "_variants" of the wrong kind, is used only when there is none.
                paletteError = paletteError ? paletteError : paletteReader.Error();
                a.PlacePalette = std::move(value);
            }
        });
    // When the shared routine has failed, its failure is returned and the palette's is passed
    // over. Otherwise the palette's gets its prefix: "Place: expected a whole number" becomes
    // "PlacePalette.Place: expected a whole number", without the variant's position.
    if (read && paletteError) {
        return Bad("PlacePalette." + paletteError->message);
    }
    return read;
}

Base::Result<SnakesAndLaddersEventAppIconScriptable, SnakesAndLaddersAssetFailure>
SnakesAndLaddersEventAssets::ReadAppIcon(std::span<const std::uint8_t> json) {
    return ReadAsset<SnakesAndLaddersEventAppIconScriptable>(
        json, [](Reader& r, SnakesAndLaddersEventAppIconScriptable& a) {
            r.Text("AppIconForPopups", a.AppIconForPopups);
        });
}

Base::Result<SnakesAndLaddersEventWalletWidgetScriptable, SnakesAndLaddersAssetFailure>
SnakesAndLaddersEventAssets::ReadWalletWidget(std::span<const std::uint8_t> json) {
    return ReadAsset<SnakesAndLaddersEventWalletWidgetScriptable>(
        json, [](Reader& r, SnakesAndLaddersEventWalletWidgetScriptable& a) {
            r.Text("Icon", a.Icon);
            r.Flag("RewardedEnabled", a.RewardedEnabled);
        });
}

Base::Result<SnakesAndLaddersEventRewardsSliderPagesScriptable, SnakesAndLaddersAssetFailure>
SnakesAndLaddersEventAssets::ReadRewardPages(std::span<const std::uint8_t> json) {
    // Holds the first failure found inside either list's entries, for the check after the shared
    // routine returns.
    std::optional<Failure> itemsError;
    auto read = ReadAsset<SnakesAndLaddersEventRewardsSliderPagesScriptable>(
        json, [&](Reader& r, SnakesAndLaddersEventRewardsSliderPagesScriptable& a) {
            itemsError = ReadItems(r.List("CommonRewardPages"), a.CommonRewardPages,
                                   [](Reader& ir, SnakesAndLaddersCommonRewardItem& item) {
                                       ir.Number("RewardType", item.RewardType);
                                       ir.Text("RewardPage", item.RewardPage);
                                   });
            // The custom pages are read only if the common ones had no bad entry, which keeps the
            // first failure from being overwritten.
            if (!itemsError) {
                itemsError = ReadItems(r.List("CustomRewardPages"), a.CustomRewardPages,
                                       [](Reader& ir, SnakesAndLaddersCustomRewardItem& item) {
                                           ir.Number("RewardType", item.RewardType);
                                           ir.Text("RewardPage", item.RewardPage);
                                       });
            }
        });
    // The entry's message is passed on as it is, for example "RewardPage: expected a text",
    // without the list's name. A list that is not an array fails earlier, through `r`, and does
    // carry its name.
    if (read && itemsError) {
        return *itemsError;
    }
    return read;
}

Base::Result<SnakesAndLaddersTutorialSliderPagesScriptable, SnakesAndLaddersAssetFailure>
SnakesAndLaddersEventAssets::ReadTutorialPages(std::span<const std::uint8_t> json) {
    return ReadAsset<SnakesAndLaddersTutorialSliderPagesScriptable>(
        json, [](Reader& r, SnakesAndLaddersTutorialSliderPagesScriptable& a) {
            // Pages keep the order of the list, and one entry that is not text refuses the whole
            // asset.
            r.Texts("TutorialPages", a.TutorialPages);
        });
}

Base::Result<SnakesAndLaddersEventScreenSettingsScriptable, SnakesAndLaddersAssetFailure>
SnakesAndLaddersEventAssets::ReadScreenSettings(std::span<const std::uint8_t> json) {
    std::optional<Failure> nestedError;
    auto read = ReadAsset<SnakesAndLaddersEventScreenSettingsScriptable>(
        json, [&](Reader& r, SnakesAndLaddersEventScreenSettingsScriptable& a) {
            // A nested record's first bad member is the asset's error, named
            // by its path.
            const auto nested = [&](Reader& outer, const std::string& path, const char* name, auto fill) {
                // Looked up in the enclosing reader, so a record of the wrong kind is that
                // reader's failure and gets reported with that reader's path.
                const JsonValue* object = outer.Object(name);
                // Once a nested failure is noted, further records are skipped, as the asset is
                // going to be refused anyway.
                if (object && !nestedError) {
                    Reader inner(*object);
                    fill(inner);
                    // Tested again because `fill` may itself call `nested` and have noted a deeper
                    // failure. That one stands: a bad "ScaleStep" in "PlayersSettings" is reported
                    // even if "TabletWidth" of the enclosing "ScrollSettings" is bad too, since
                    // the enclosing reader is checked only after its `fill` ends.
                    if (auto error = inner.Error(); error && !nestedError) {
                        nestedError = Bad(path + name + "." + error->message);
                    }
                }
            };
            // `path` is everything above the record and ends in a dot, or is empty at the top
            // level. It has to be kept in step with the nesting by hand, as it is used only to
            // build messages.
            nested(r, "", "ScrollSettings", [&](Reader& scroll) {
                auto& s = a.ScrollSettings;
                scroll.Decimal("MinHeightIndents", s.MinHeightIndents);
                scroll.Decimal("PhoneWidthIndents", s.PhoneWidthIndents);
                scroll.Decimal("TabletWidth", s.TabletWidth);
                // A bad text colour in here is reported as
                // "ScrollSettings.BlocksSettings.TextColor: expected a colour".
                nested(scroll, "ScrollSettings.", "BlocksSettings", [&](Reader& blocks) {
                    auto& b = s.BlocksSettings;
                    blocks.Decimal("DefaultBlockSize", b.DefaultBlockSize);
                    blocks.Decimal("DefaultBlockTopSize", b.DefaultBlockTopSize);
                    blocks.Decimal("DefaultBlockStepY", b.DefaultBlockStepY);
                    blocks.Text("TemplateFirst", b.TemplateFirst);
                    blocks.Text("TemplateLast", b.TemplateLast);
                    blocks.Text("TemplateRegular", b.TemplateRegular);
                    blocks.Text("TemplateRegularStub", b.TemplateRegularStub);
                    blocks.Text("TemplateTop", b.TemplateTop);
                    blocks.Text("SpriteRegularLight", b.SpriteRegularLight);
                    blocks.Text("SpriteRegularDark", b.SpriteRegularDark);
                    blocks.Text("SpriteRegularSelected", b.SpriteRegularSelected);
                    blocks.Text("SpriteRegularStubLight", b.SpriteRegularStubLight);
                    blocks.Text("SpriteRegularStubDark", b.SpriteRegularStubDark);
                    blocks.Text("SpriteTopLight", b.SpriteTopLight);
                    blocks.Text("SpriteTopDark", b.SpriteTopDark);
                    blocks.Colour("TextColor", b.TextColor);
                    blocks.Texts("TextPalette", b.TextPalette);
                    blocks.Vector("TextSizeDeltaPhone", b.TextSizeDeltaPhone);
                    blocks.Vector("TextSizeDeltaTablet", b.TextSizeDeltaTablet);
                    blocks.Text("TemplateReward", b.TemplateReward);
                });
                // This level has no plain members of its own; its reader serves to find the two
                // records below and to note one of the wrong kind.
                nested(scroll, "ScrollSettings.", "MoversSettings", [&](Reader& movers) {
                    nested(movers, "ScrollSettings.MoversSettings.", "PortalSettings", [&](Reader& portal) {
                        auto& p = s.MoversSettings.PortalSettings;
                        portal.Text("TemplateStart", p.TemplateStart);
                        portal.Text("TemplateFinish", p.TemplateFinish);
                        // The list's entries have readers of their own, so their failure is
                        // carried to `nestedError` by hand with the full path spelled out. The
                        // entry's position is not part of the message, and a "Colors" that is not
                        // a list is noted in `portal` instead.
                        if (auto error = ReadItems(portal.List("Colors"), p.Colors,
                                                   [](Reader& cr, SnakesAndLaddersScreenMoverPortalColor& c) {
                                                       cr.Colour("Light", c.Light);
                                                       cr.Colour("Arrow", c.Arrow);
                                                   });
                            error && !nestedError) {
                            nestedError =
                                Bad("ScrollSettings.MoversSettings.PortalSettings.Colors." + error->message);
                        }
                        // The animation keys start with an underscore and a small letter, unlike
                        // the fields they fill. They must match the asset's spelling exactly,
                        // because an unknown key reads as missing and the default would be used
                        // without a message.
                        portal.Decimal("_animationAlphaMax", p.AnimationAlphaMax);
                        portal.Decimal("_animationAlphaMid", p.AnimationAlphaMid);
                        portal.Decimal("_animationMoveDistance", p.AnimationMoveDistance);
                        portal.Decimal("_animationMoveDuration", p.AnimationMoveDuration);
                        portal.Decimal("_animationArrowFadeDelay1", p.AnimationArrowFadeDelay1);
                        portal.Decimal("_animationArrowFadeDuration1", p.AnimationArrowFadeDuration1);
                        portal.Decimal("_animationArrowFadeDelay2", p.AnimationArrowFadeDelay2);
                        portal.Decimal("_animationArrowFadeDuration2", p.AnimationArrowFadeDuration2);
                        portal.Decimal("_animationArrowFadeDelay3", p.AnimationArrowFadeDelay3);
                        portal.Decimal("_animationArrowFadeDuration3", p.AnimationArrowFadeDuration3);
                    });
                    nested(movers, "ScrollSettings.MoversSettings.", "RopeSettings", [&](Reader& rope) {
                        auto& p = s.MoversSettings.RopeSettings;
                        rope.Text("TemplateStart", p.TemplateStart);
                        rope.Text("TemplateFinish", p.TemplateFinish);
                        rope.Text("TemplateMiddle", p.TemplateMiddle);
                        rope.Colour("RopeColor", p.RopeColor);
                        rope.Colour("TailColor", p.TailColor);
                    });
                });
                nested(scroll, "ScrollSettings.", "PlayersSettings", [&](Reader& players) {
                    auto& p = s.PlayersSettings;
                    players.Text("TemplateUser", p.TemplateUser);
                    players.Text("TemplateEnemy", p.TemplateEnemy);
                    players.Text("TemplateLeaderboardUser", p.TemplateLeaderboardUser);
                    players.Text("TemplateLeaderboardEnemy", p.TemplateLeaderboardEnemy);
                    players.Texts("EnemyAdditionalVariants", p.EnemyAdditionalVariants);
                    players.Vector("OriginalSize", p.OriginalSize);
                    players.Decimal("ScaleStep", p.ScaleStep);
                });
                nested(scroll, "ScrollSettings.", "DecorSettings",
                       [&](Reader& decor) { decor.Texts("Items", s.DecorSettings.Items); });
            });
            nested(r, "", "RollButtonSettings", [&](Reader& roll) {
                roll.Texts("AnimationSheet", a.RollButtonSettings.AnimationSheet);
                roll.Texts("DiceSides", a.RollButtonSettings.DiceSides);
                roll.Decimal("AnimationRate", a.RollButtonSettings.AnimationRate);
            });
            nested(r, "", "NoDiceSettings",
                   [&](Reader& noDice) { noDice.Text("Content", a.NoDiceSettings.Content); });
        });
    // A failure noted in the top-level reader, such as a "ScrollSettings" that is not an object,
    // has already made `read` a failure and takes precedence over a nested one.
    if (read && nestedError) {
        return *nestedError;
    }
    return read;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
