/*
 * Keeps a text field filled with an event's translation of a key. Initialize binds the texts and
 * the event, and from then on key changes, language changes and manual calls all end in
 * UpdateLocalization. For Arabic that step can also fix the order of the lines, at once or through
 * a routine that this object must stop itself.
 */
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/core/RoutineManager.h"
#include "engine/text/TextComponent.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/TextComponentExt.h"

namespace Corvane::Tallyrun::Events::Core {

void CommonEventsLocalizedTextText::DescribeCopy(Engine::CopyDescription<CommonEventsLocalizedTextText>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&CommonEventsLocalizedTextText::_textField)
        .Reference(&CommonEventsLocalizedTextText::_rectTransform)
        .Field(&CommonEventsLocalizedTextText::_key)
        .Field(&CommonEventsLocalizedTextText::_needFixLinesOrder)
        .Field(&CommonEventsLocalizedTextText::_useFrameDelayToFixLinesOrder);
}

void CommonEventsLocalizedTextText::PreInitialize() {
    if (_isPreInitialized)
        return;
    _isPreInitialized = true;
    // References already set are kept; only empty ones are filled from this object.
    if (!_textField.Get())
        _textField = GetComponent<Engine::TextComponent>();
    if (!_rectTransform.Get())
        _rectTransform = gameObject()->rectTransform();
}

void CommonEventsLocalizedTextText::Initialize(SubControllerLocalization* texts, std::uint32_t eventType,
                                               std::uint32_t eventId) {
    // The first call wins: later texts or events are ignored.
    if (_isInitialized)
        return;
    // Set before the update at the end, which does nothing while this is false.
    _isInitialized = true;
    PreInitialize();
    _localization = texts;
    // An inactive object subscribes later, in OnEnable.
    if (isActiveAndEnabled())
        ListenToLanguage();
    _eventType = eventType;
    _eventId = eventId;
    UpdateLocalization();
}

void CommonEventsLocalizedTextText::SetNewKey(const std::string& key) {
    if (key == _key)
        return;
    _key = key;
    // Before Initialize the key is only stored, and the first update reads it.
    if (_isInitialized)
        UpdateLocalization();
}

void CommonEventsLocalizedTextText::ManualUpdateLocalization() {
    if (_isInitialized)
        UpdateLocalization();
}

namespace {

// The app's language, as the events' texts were given it.
Localization::LocalizationControllerBase* AppTexts(const SubControllerLocalization* texts) {
    return texts ? texts->App() : nullptr;
}

} // namespace

void CommonEventsLocalizedTextText::OnEnable() {
    ListenToLanguage();
    auto* app = AppTexts(_localization);
    // Catches a language change missed while disabled, by comparing with the language of the last
    // written text.
    if (app && _isInitialized && _lastLanguage != app->GetActual())
        UpdateLocalization();
}

void CommonEventsLocalizedTextText::ListenToLanguage() {
    if (auto* app = AppTexts(_localization))
        _language = app->OnLanguageChange().Subscribe([this] { ManualUpdateLocalization(); });
}

// The delayed routine runs on the shared RoutineManager rather than on this component, so it is
// stopped here by hand.
void CommonEventsLocalizedTextText::OnDestroy() {
    if (_frameDelayedRoutine)
        Utils::RoutineManager::Instance()->StopCor(_frameDelayedRoutine);
    _frameDelayedRoutine = {};
}

void CommonEventsLocalizedTextText::UpdateLocalization() {
    auto* field = _textField.Get();
    if (!_isInitialized || !field)
        return;
    if (auto* app = AppTexts(_localization))
        _lastLanguage = app->GetActual();
    // No texts, or no translation, clears the field rather than leaving the old words.
    field->SetText(_localization
                       ? _localization->GetTranslation(_key, _eventType, _eventId, true, true).value_or("")
                       : "");
    // A pending fix was meant for the text just replaced; it is stopped even when the new language
    // needs none.
    if (_frameDelayedRoutine) {
        Utils::RoutineManager::Instance()->StopCor(_frameDelayedRoutine);
        _frameDelayedRoutine = {};
    }
    if (_localization && _localization->IsArabic() && _needFixLinesOrder) {
        if (_useFrameDelayToFixLinesOrder) {
            auto started = Utils::RoutineManager::Instance()->StartCor(DelayedFixLinesRoutine());
            // Only a routine still running is kept, so the handle stands for a pending fix.
            if (started.IsRunning())
                _frameDelayedRoutine = std::move(started);
        } else {
            // The line fix works on the laid-out lines, so the mesh is rebuilt for the new text
            // first.
            field->ForceMeshUpdate();
            Localization::TextComponentExt::FixArabicLines(*field, true);
        }
    }
    // Raised on every completed update, even with the same words; with the frame delay, listeners
    // run before the lines are fixed.
    _changed.Invoke();
}

Engine::Routine CommonEventsLocalizedTextText::DelayedFixLinesRoutine() {
    // The object may be destroyed during the wait, so after the yield it is reached only through
    // this handle.
    const Engine::Handle<CommonEventsLocalizedTextText> self(this);
    co_yield nullptr;
    auto* text = self.Get();
    if (!text)
        co_return;
    // Forgotten before the fix, so a later update won't try to stop a routine that has done its
    // waiting.
    text->_frameDelayedRoutine = {};
    if (auto* field = text->_textField.Get())
        Localization::TextComponentExt::FixArabicLines(*field, true);
}

} // namespace Corvane::Tallyrun::Events::Core
