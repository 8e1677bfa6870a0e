#include "l10n/TextFontsController.h"

#include "base/Exceptions.h"
#include "core/runtime/Runtime.h"
#include "l10n/FontBundle.h"
#include "l10n/LocalizationAnalytics.h"

#include <algorithm>
#include <atomic>

namespace Corvane::Localization {

namespace {

std::atomic<std::shared_ptr<TextFontsControllerBase>>& InstanceSlot() {
    return Core::ServiceSlot<TextFontsControllerBase>();
}

} // namespace

std::shared_ptr<TextFontsControllerBase> TextFontsControllerBase::Instance() {
    return InstanceSlot().load();
}

void TextFontsControllerBase::Uninstall(const TextFontsControllerBase* instance) {
    std::shared_ptr<TextFontsControllerBase> installed = InstanceSlot().load();
    if (installed.get() == instance) {
        InstanceSlot().compare_exchange_strong(installed, nullptr);
    }
}

void TextFontsControllerBase::SetInstance(std::shared_ptr<TextFontsControllerBase> instance) {
    InstanceSlot().store(std::move(instance));
}

TextFontsProviderExternal::TextFontsProviderExternal(TextFontsControllerSetup setup)
    : _setup(std::move(setup)),
      _fontDownloaded(std::make_shared<Base::Event<const std::shared_ptr<TextFontFileMeta>&>>()) {
    if (!_setup.LoadBundle) {
        _setup.LoadBundle = FontBundle::Load;
    }
}

TextFontsProviderExternal::~TextFontsProviderExternal() {
    for (const auto& request : _requests) {
        if (request) {
            request->Cancel();
        }
    }
}

bool TextFontsProviderExternal::IsFontDownloaded(const std::shared_ptr<TextFontFileMeta>& meta) {
    if (!meta || !_setup.ResourcesProvider) {
        return false;
    }
    if (_setup.ResourcesProvider->IsResourceCached(meta->CgasLink)) {
        return true;
    }
    std::weak_ptr<Base::Event<const std::shared_ptr<TextFontFileMeta>&>> event = _fontDownloaded;
    std::weak_ptr<TextFontFileMeta> weakMeta = meta;
    auto arrived = [event, weakMeta](const std::string&) {
        const auto target = event.lock();
        const auto arrivedMeta = weakMeta.lock();
        if (target && arrivedMeta) {
            target->Invoke(arrivedMeta);
        }
    };
    std::erase(_requests, nullptr);
    _requests.push_back(_setup.ResourcesProvider->GetResourcePathAsync(
        meta->CgasLink, arrived, [] {}, arrived, 0));
    return false;
}

std::shared_ptr<TextFontFile>
TextFontsProviderExternal::GetFontFile(const std::shared_ptr<TextFontFileMeta>& meta) {
    if (!meta || !_setup.ResourcesProvider) {
        return nullptr;
    }
    const std::optional<std::string> path = _setup.ResourcesProvider->GetResourcePath(meta->CgasLink);
    if (!path) {
        return nullptr;
    }
    if (const auto loaded = _loadedBundles.find(meta); loaded != _loadedBundles.end()) {
        return loaded->second;
    }
    std::shared_ptr<TextFontFile> file = _setup.LoadBundle(*path);
    if (!file) {
        _setup.ResourcesProvider->InvalidateResource(meta->CgasLink);
        LocalizationAnalytics::SendHandledException(
            "TextFontsProviderExternal", LocalizationAnalytics::ExceptionReason::parse_error,
            "Can't parse font bundle with CGAS id: " + meta->CgasLink);
        return nullptr;
    }
    _loadedBundles[meta] = file;
    return file;
}

void TextFontsProviderExternal::UnloadFont(const std::shared_ptr<TextFontFileMeta>& meta) {
    _loadedBundles.erase(meta);
}

TextFontsProvider::TextFontsProvider(std::shared_ptr<const TextFontsControllerSettings> settings,
                                     TextFontsControllerSetup setup)
    : _providerExternal(std::move(setup)), _settings(std::move(settings)) {}

void TextFontsProvider::Initialize() {
    _fontsMetasExternal.clear();
    if (_settings) {
        for (const auto& meta : _settings->Fonts) {
            if (meta && !meta->IsDynamic) {
                _fontsMetasExternal.push_back(meta);
            }
        }
    }
    _downloaded = _providerExternal.FontDownloaded().Subscribe(
        [this](const std::shared_ptr<TextFontFileMeta>& meta) { _fontsUpdated.Invoke(meta); });
}

bool TextFontsProvider::IsSameFonts(std::string_view code1, std::string_view code2) const {
    if (code1.empty()) {
        return false;
    }
    if (code1 == code2) {
        return true;
    }
    if (!_settings) {
        return false;
    }
    for (const auto& meta : _settings->Fonts) {
        if (!meta) {
            continue;
        }
        const bool has1 = meta->Serves(code1);
        const bool has2 = meta->Serves(code2);
        if (has1 && has2) {
            return true;
        }
        if (has1 || has2) {
            return false;
        }
    }
    return false;
}

std::shared_ptr<TextFontFileMeta> TextFontsProvider::GetFontFileMeta(std::string_view code) const {
    if (!_settings) {
        return nullptr;
    }
    const auto it = std::ranges::find_if(_settings->Fonts,
                                         [code](const auto& meta) { return meta && meta->Serves(code); });
    return it == _settings->Fonts.end() ? nullptr : *it;
}

bool TextFontsProvider::IsExternal(const std::shared_ptr<TextFontFileMeta>& meta) const {
    return std::ranges::find(_fontsMetasExternal, meta) != _fontsMetasExternal.end();
}

std::shared_ptr<TextFontFile>
TextFontsProvider::GetFontFile(const std::shared_ptr<TextFontFileMeta>& requiredMeta) {
    if (!requiredMeta) {
        return nullptr;
    }
    if (IsExternal(requiredMeta) && _providerExternal.IsFontDownloaded(requiredMeta)) {
        if (auto fetched = _providerExternal.GetFontFile(requiredMeta)) {
            return fetched;
        }
    }
    return requiredMeta->ShippedFile();
}

void TextFontsProvider::UnloadFont(const std::shared_ptr<TextFontFileMeta>& meta) {
    if (meta && IsExternal(meta)) {
        _providerExternal.UnloadFont(meta);
    }
}

TextFontsController::TextFontsController(std::shared_ptr<LocalizationControllerBase> localization,
                                         std::shared_ptr<const TextFontsControllerSettings> settings,
                                         TextFontsControllerSetup setup)
    : _localization(std::move(localization)), _fontsProvider(std::move(settings), [&setup] {
          if (!setup.ResourcesProvider) {
              throw Base::ArgumentNullException("resourcesProvider");
          }
          return std::move(setup);
      }()) {
    if (!_localization) {
        throw Base::ArgumentNullException("LocalizationController");
    }
}

void TextFontsController::Initialize() {
    SetInstance(shared_from_this());
    _fontsProvider.Initialize();
    _fontSubscription = _fontsProvider.FontsUpdated().Subscribe(
        [this](const std::shared_ptr<TextFontFileMeta>& meta) { OnFontUpdated(meta); });
    _languageSubscription = _localization->OnLanguageChange().Subscribe([this] { OnLanguageChanged(); });
    OnLanguageChanged();
}

void TextFontsController::OnLanguageChanged() {
    const std::string code = _localization->Provider()->GetActualCode();
    const bool same = _fontsProvider.IsSameFonts(_currentCode, code);
    _currentCode = code;
    if (same) {
        return;
    }
    _fontsProvider.UnloadFont(_currentFontFileMeta);
    _currentFontFileMeta = _fontsProvider.GetFontFileMeta(code);
    _currentFontFile = _currentFontFileMeta ? _fontsProvider.GetFontFile(_currentFontFileMeta) : nullptr;
    InvokeFontsUpdated();
}

void TextFontsController::OnFontUpdated(const std::shared_ptr<TextFontFileMeta>& meta) {
    if (!meta || meta != _currentFontFileMeta) {
        return;
    }
    _currentFontFile = _fontsProvider.GetFontFile(meta);
    InvokeFontsUpdated();
}

std::optional<TextFont> TextFontsController::GetFont(ProjectFontStyle fontStyle) const {
    if (!_currentFontFile) {
        return std::nullopt;
    }
    const TextFont* font = _currentFontFile->Find(fontStyle);
    return font ? std::optional<TextFont>(*font) : std::nullopt;
}

} // namespace Corvane::Localization
