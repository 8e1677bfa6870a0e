/*
 * Takes one wallet chip from its old balance to its new one. Initialize stores the shared wallet
 * data and picks a layout entry by screen width; the measuring, font and animation methods then
 * work from that entry. UpdateText should come before UpdateLayout, which measures whatever text
 * is on show. AddAmountSequence pulses the icon and steps the number up, while UpdateSizeSequence
 * works out the width for the final number, so a caller can widen the chip before the counting
 * starts.
 */
#include "ui/windows/wallet/VaneWalletChipsBehaviour.h"

#include "base/EnumNames.h"
#include "core/api/ILocalizationController.h"
#include "core/log/EngineConsole.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "l10n/LocalizedTextComponent.h"
#include "l10n/sound/PlaybackController.h"
#include "ui/elements/IAmountFormatter.h"
#include "ui/windows/widgets/FragmentsSlicer.h"
#include "ui/windows/widgets/WidgetConstants.h"

#include <algorithm>
#include <string>

namespace Corvane::VaneUI::Wallet {

namespace {

// Arabic is the one case that mirrors; a wallet with no localization object counts as left to
// right.
bool IsRightToLeft(const VaneWalletData& data) {
    return data.Localization && data.Localization->IsArabic();
}

} // namespace

// Only template settings and object references are described. Runtime members such as _data and
// _settingsIndex are not, so a copy needs its own Initialize call before it can show a balance.
void VaneWalletChipsBehaviour::DescribeCopy(Engine::CopyDescription<VaneWalletChipsBehaviour>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&VaneWalletChipsBehaviour::LayoutSettingsList)
        .Field(&VaneWalletChipsBehaviour::Animation)
        .Field(&VaneWalletChipsBehaviour::LargeItemScreenWidth)
        .Reference(&VaneWalletChipsBehaviour::RootRect)
        .Reference(&VaneWalletChipsBehaviour::Text)
        .Reference(&VaneWalletChipsBehaviour::Font)
        .Reference(&VaneWalletChipsBehaviour::Icon)
        .Reference(&VaneWalletChipsBehaviour::Background)
        .Reference(&VaneWalletChipsBehaviour::Shadow);
}

void VaneWalletChipsBehaviour::Initialize(std::shared_ptr<VaneWalletData> data,
                                          std::shared_ptr<UiElements::IAmountFormatter> formatter,
                                          float fullscreenWidth, int index) {
    _data = std::move(data);
    _formatter = std::move(formatter);
    _index = index;
    if (auto* icon = Icon.Get(); icon && _data) {
        icon->SetSprite(_data->Icon);
    }
    // The entry is looked up once, here. An index is kept because a pointer into the public
    // LayoutSettingsList would dangle if the vector grew; the list must still not shrink or be
    // reordered afterwards. With no match the index is -1 and ActualLayoutSettings returns null.
    _actualLayout = GetWalletLayout(fullscreenWidth);
    const auto it = std::ranges::find(LayoutSettingsList, _actualLayout, &LayoutSettings::LayoutType);
    _settingsIndex = it == LayoutSettingsList.end() ? -1 : static_cast<int>(it - LayoutSettingsList.begin());
}

// The limit itself counts as large: with the default of 360, a width of 360 gives Large and 359
// gives Medium.
VaneWalletLayoutType VaneWalletChipsBehaviour::GetWalletLayout(float fullscreenWidth) const {
    return fullscreenWidth >= LargeItemScreenWidth ? VaneWalletLayoutType::Large
                                                   : VaneWalletLayoutType::Medium;
}

const VaneWalletChipsBehaviour::LayoutSettings* VaneWalletChipsBehaviour::ActualLayoutSettings() const {
    return _settingsIndex < 0 ? nullptr : &LayoutSettingsList[static_cast<std::size_t>(_settingsIndex)];
}

const VaneWalletChipsBehaviour::LayoutSettings* VaneWalletChipsBehaviour::SettingsOrReport() {
    const LayoutSettings* s = ActualLayoutSettings();
    if (!s && !_missingReported) {
        _missingReported = true;
        // A template error, reported as the window system reports missing templates.
        Log::EngineConsole::LogError(std::string("[VaneUI] wallet chip without a ") +
                                     std::string(Base::NameOf(_actualLayout)) + " layout entry");
    }
    return s;
}

Engine::Vector2 VaneWalletChipsBehaviour::GetSize() const {
    const auto* root = RootRect.Get();
    return root ? Engine::Vector2{root->rect().width, root->rect().height} : Engine::Vector2{};
}

// Reads _data without a check, so callers test it first. A start of 100 and an income of 20 give
// 120, or 140 when doubled.
int VaneWalletChipsBehaviour::ResultAmount(bool isDouble) const {
    return _data->StartAmount + (isDouble ? 2 : 1) * _data->Amount;
}

void VaneWalletChipsBehaviour::ApplyFont() {
    auto* font = Font.Get();
    const LayoutSettings* s = ActualLayoutSettings();
    if (font && s) {
        font->SetProjectFontStyle(s->AmountFontStyle);
        font->UpdateFonts();
    }
}

void VaneWalletChipsBehaviour::ShowValue(int value) {
    if (auto* text = Text.Get(); text && _formatter) {
        text->SetText(_formatter->GetAmountLocalized(value, false));
    }
}

void VaneWalletChipsBehaviour::UpdateText(bool showResultAmount) {
    if (!_data) {
        return;
    }
    ApplyFont();
    ShowValue(showResultAmount ? ResultAmount(_isDouble) : _data->StartAmount);
}

void VaneWalletChipsBehaviour::UpdateTextWithCustomValue(int value) {
    ApplyFont();
    ShowValue(value);
}

// The maximum is applied last, so it wins if the two limits conflict. With the defaults everything
// but the text takes 4 + 24 + 4 + 10 = 42: a text of 50 gives 92, one of 10 gives 52 raised to 64,
// and one of 150 gives 192 cut to 160.
float VaneWalletChipsBehaviour::WidthFor(const LayoutSettings& s, float textWidth) const {
    const float w = textWidth + s.Paddings.x + s.IconSize.x + static_cast<float>(s.Space) + s.Paddings.y;
    return std::min(std::max(w, static_cast<float>(s.RootMinWidth)), static_cast<float>(s.RootMaxWidth));
}

void VaneWalletChipsBehaviour::UpdateLayout() {
    const LayoutSettings* s = SettingsOrReport();
    auto* root = RootRect.Get();
    auto* text = Text.Get();
    if (!s || !root || !text) {
        return;
    }
    const float p = text->GetPreferredValues(text->text()).x;
    if (auto* icon = Icon.Get()) {
        icon->rectTransform()->SetInsetAndSizeFromParentEdge(Engine::RectTransform::Edge::Left, s->Paddings.x,
                                                             s->IconSize.x);
        icon->rectTransform()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical,
                                                         s->IconSize.y);
    }
    Engine::RectTransform* textRect = text->rectTransform();
    textRect->SetOffsetMin(
        {s->Paddings.x + s->IconSize.x + static_cast<float>(s->Space), textRect->offsetMin().y});
    textRect->SetOffsetMax({-s->Paddings.y, textRect->offsetMax().y});
    text->SetEnableAutoSizing(true);
    root->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, WidthFor(*s, p));
    root->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, static_cast<float>(s->RootHeight));
    if (auto* shadow = Shadow.Get()) {
        shadow->rectTransform()->SetOffsetMin(s->ShadowOffsetMin);
        shadow->rectTransform()->SetOffsetMax(s->ShadowOffsetMax);
        shadow->SetSprite(s->Shadow);
    }
    if (auto* background = Background.Get()) {
        background->SetPixelsPerUnitMultiplier(s->RootPixelsPerUnitMultiplier);
    }
}

Engine::Sequence VaneWalletChipsBehaviour::AddAmountSequence(bool isDouble) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    sequence.SetId(gameObject());
    if (!_data) {
        return sequence;
    }
    const std::vector<int> fragments = Widgets::FragmentsSlicer::GetFragments(
        _data->StartAmount, ResultAmount(isDouble), Animation.FragmentsLimit);
    if (auto* icon = Icon.Get()) {
        // The sign keeps the icon mirrored through the whole pulse; a plain scale of 1 at the end
        // would flip it back in right-to-left text.
        const float sign = IsRightToLeft(*_data) ? -1.0f : 1.0f;
        const auto& curve = Widgets::Constants::Animations::DefaultCurve();
        Engine::Transform* t = icon->transform();
        sequence.Append(
            Engine::Tweens::LocalScale(t, Engine::Vector3{sign * Animation.IconScale, Animation.IconScale, 1},
                                       Animation.IconScaleDuration)
                .SetEase(curve));
        sequence.Append(
            Engine::Tweens::LocalScale(t, Engine::Vector3{sign, 1, 1}, Animation.IconScaleDuration)
                .SetEase(curve));
    }
    const Engine::Handle<VaneWalletChipsBehaviour> self(this);
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        const int value = fragments[i];
        // The steps sit at fixed times and run alongside the pulse: at 0.05 s apart a ninth value
        // appears at 0.4 s, while the two scale steps last 0.6 s. The handle lets a step do
        // nothing if the chip is gone by then.
        sequence.InsertCallback(static_cast<float>(i) * Animation.FragmentsChangeInterval, [self, value] {
            auto* chip = self.Get();
            if (!chip) {
                return;
            }
            chip->UpdateTextWithCustomValue(value);
            // Several chips may count at once; the sound is left to the first one so it does not
            // stack.
            if (chip->_index == 0) {
                Tallyrun::Sound::PlaybackController::PlaySound(
                    Widgets::Constants::Sounds::CoinCollectSoundId);
            }
        });
    }
    // The size is judged now, while the sequence is being built, and not when the counting ends. A
    // resize that is not appended must be killed, or it would be left to run on its own.
    auto [resize, grows] = UpdateSizeSequence(Animation.IconScaleDuration, isDouble);
    if (grows) {
        resize.Kill();
    } else {
        sequence.Append(resize);
    }
    return sequence;
}

std::pair<Engine::Sequence, bool> VaneWalletChipsBehaviour::UpdateSizeSequence(float duration,
                                                                               bool isDouble) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    sequence.SetId(gameObject());
    const LayoutSettings* s = SettingsOrReport();
    auto* root = RootRect.Get();
    auto* text = Text.Get();
    if (!s || !root || !text || !_data || !_formatter) {
        return {sequence, false};
    }
    const float p = text->GetPreferredValues(_formatter->GetAmountLocalized(ResultAmount(isDouble), false)).x;
    const float unclamped = p + s->Paddings.x + s->IconSize.x + static_cast<float>(s->Space) + s->Paddings.y;
    const float width = WidthFor(*s, p);
    text->SetEnableAutoSizing(true);
    sequence.Append(Engine::Tweens::SizeDelta(root, {width, root->sizeDelta().y}, duration));
    // The room the text gets is its wish corrected by what the clamp added or took away: a text of
    // 150 wants a chip of 192, gets 160, and is left with 118. That is compared with the width the
    // text has at this moment.
    const float textRoom = p + (width - unclamped);
    return {sequence, textRoom > text->rectTransform()->rect().width};
}

} // namespace Corvane::VaneUI::Wallet
