/*
 * Shows a tab's avatars as a scrolled list of rows and handles taps on them. AvatarsTab builds its
 * rows from the controllers and gives itself to the scroller, which asks it for the row count, a
 * template per row and the filling of each item. A row view creates or reuses cells, and a tapped
 * cell calls back to the tab, which may show the tooltip, before it shakes or selects its avatar.
 * Without a downloaded catalog the list is a single retry row, whose successful update makes the
 * tab build its rows again. AvatarsTab::Init has to succeed before a tab shows anything, and a
 * cell needs its own Init before SetData.
 */
#include "avatars/ui/AvatarsTabViews.h"

#include "avatars/core/AvatarsAnalytics.h"
#include "avatars/core/AvatarsController.h"
#include "avatars/core/AvatarsDataController.h"
#include "avatars/core/AvatarsSpecialController.h"
#include "avatars/ui/AvatarsClickSound.h"
#include "avatars/ui/AvatarsPictureViews.h"
#include "awards/ui/scroller/VaneScrollV2.h"
#include "base/Format.h"
#include "engine/CanvasScaler.h"
#include "engine/core/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "l10n/LocalizedTextTextField.h"
#include "ui/helpers/TextComponentExt.h"

#include <algorithm>
#include <utility>

namespace Corvane::Avatars {

namespace {

std::string_view TabWord(AvatarType type) {
    return type == AvatarType::Special ? "avatars_special" : "avatars_basic";
}

} // namespace

// ---- cell ----

void AvatarsCellView::DescribeCopy(Engine::CopyDescription<AvatarsCellView>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&AvatarsCellView::_button)
        .Reference(&AvatarsCellView::_spriteContainer)
        .Reference(&AvatarsCellView::_avatarContentRectTransform)
        .Reference(&AvatarsCellView::_selector)
        .Reference(&AvatarsCellView::_description)
        .Reference(&AvatarsCellView::_title)
        .Reference(&AvatarsCellView::_text)
        .Reference(&AvatarsCellView::_progressBar)
        .Reference(&AvatarsCellView::_lock)
        .Field(&AvatarsCellView::_avatarHeight)
        .Field(&AvatarsCellView::_descriptionHeight);
}

// Has to run before SetData, which does nothing while _root is null. The cell listens for changes
// of the user's avatar for as long as it lives, not just while it is filled, so the handler itself
// checks whether there is data to show.
void AvatarsCellView::Init(AvatarsController& root, std::shared_ptr<Engine::Sprite> defaultAvatar) {
    _root = &root;
    if (AvatarsSpriteContainer* container = _spriteContainer.Get())
        container->Init(root, std::move(defaultAvatar));
    if (Engine::Button* button = _button.Get())
        _click = button->onClick().Subscribe([this] { OnAvatarClick(); });
    if (AvatarsDataController* data = root.DataController()) {
        _userAvatarChanged = data->UserAvatarChanged().Subscribe([this] { UpdateSelectorWithAnimation(); });
    }
}

// Looks the model up by id on each call, so the cell never holds a pointer that a change in the
// data could leave stale. The default cell has no model and gives null, as does a cell that is not
// filled.
const AvatarModel* AvatarsCellView::Model() const {
    if (!_hasData || _data.IsDefault || _root == nullptr || _root->DataController() == nullptr)
        return nullptr;
    AvatarsDataController& data = *_root->DataController();
    if (_data.Type == AvatarType::Special)
        return data.GetSpecialModel(_data.Id);
    return data.GetBasicModel(_data.Id);
}

AvatarsCellState AvatarsCellView::State() const {
    if (!_hasData)
        return AvatarsCellState::Locked;
    // The model is fetched for basic, non-default cells only. That is what makes the downcast
    // below valid, since Model() can also return a special model.
    const AvatarModel* model = _data.Type == AvatarType::Basic && !_data.IsDefault ? Model() : nullptr;
    return AvatarsTabRows::CellState(_data, static_cast<const AvatarBasicModel*>(model));
}

bool AvatarsCellView::IsSelected() const {
    if (_root == nullptr || _root->DataController() == nullptr || !_hasData)
        return false;
    const AvatarModel* model = Model();
    // The default cell has no model and counts as id 0, so it is the selected one when
    // UserAvatarId is 0.
    return (model != nullptr ? model->Id : 0) == _root->DataController()->Data().UserAvatarId;
}

// Cells are reused for other avatars, so the parts that depend on state are first put back to a
// neutral look and then switched on for the new state. Code added here must set its parts in every
// state, or they keep the look of the previous avatar.
void AvatarsCellView::SetData(const AvatarsCellData& data, std::function<void(AvatarsCellView&)> onClick) {
    if (_root == nullptr)
        return;
    AvatarsSpriteContainer* container = _spriteContainer.Get();
    // The picture of the previous avatar is released before the new data replaces the old.
    if (container != nullptr)
        container->ReleaseGraphic();
    _data = data;
    _hasData = true;
    _onClick = std::move(onClick);
    gameObject()->SetActive(true);
    for (Engine::GameObject* part : {_description.Get(), _lock.Get()}) {
        if (part != nullptr)
            part->SetActive(false);
    }
    if (AvatarsProgressBar* bar = _progressBar.Get())
        bar->gameObject()->SetActive(false);
    if (container != nullptr)
        container->gameObject()->SetActive(true);
    // Needs _data and _hasData to be set already, as IsSelected() reads both. A fresh fill shows
    // its selection at once, without the tween.
    UpdateSelector();
    AvatarsLocalizationController* texts = _root->LocalizationController();
    // An empty string also hides its text object. A locked cell sets neither title nor line, so
    // both disappear.
    const auto say = [&](Engine::TextComponent* text, const std::string& value) {
        if (text == nullptr)
            return;
        text->gameObject()->SetActive(!value.empty());
        text->SetText(value);
    };
    const AvatarModel* model = Model();
    std::string title;
    std::string line;
    bool background = false;
    const AvatarsCellState state = State();
    const bool locked = state == AvatarsCellState::Locked;
    const bool inProgress = state == AvatarsCellState::InProgress;
    // Tested before the states because CellState reports held special avatars as Unlocked, and the
    // Unlocked branch below casts the model to a basic one.
    if (data.Type == AvatarType::Special) {
        const AvatarsSpecialController* special = _root->Special();
        const auto* meta = special != nullptr ? special->GetAvatarEntry(data.Id) : nullptr;
        if (texts != nullptr) {
            title =
                texts->GetAvatarLocalized(static_cast<const AvatarsCatalogResponseSpecialAvatarModel*>(meta));
            if (model != nullptr)
                line = texts->GetCollectedDateTextLocalized(model->ReceivedTimestamp);
        }
        background = true;
    } else if (state == AvatarsCellState::Default) {
        if (texts != nullptr) {
            title = texts->GetValueByKey("um_avatars_default", true);
            line = texts->GetValueByKey("um_avatars_avatar", true);
        }
    } else if (const auto* basic = static_cast<const AvatarBasicModel*>(model);
               state == AvatarsCellState::Unlocked) {
        if (texts != nullptr) {
            // No null check on basic is needed for the date: a basic cell is Unlocked only if
            // CellState was given a model that says it is unlocked.
            title = texts->GetValueByKey("um_avatars_received", true);
            line = texts->GetCollectedDateTextLocalized(basic->ReceivedTimestamp);
        }
        background = true;
    } else if (inProgress) {
        // InProgress also implies a model. Only the first progress entry is shown, here and in the
        // tooltip that the tab opens.
        const auto& progress = basic->Progress.EntryAt(0).second;
        if (texts != nullptr)
            line = texts->GetProgressTextLocalized(progress.Current, progress.Required);
        if (AvatarsProgressBar* bar = _progressBar.Get()) {
            bar->gameObject()->SetActive(true);
            // The share is computed in floats: 30 of 120 gives 0.25, where integer division would
            // give 0. A requirement of 0 shows a full bar instead of dividing by zero.
            bar->SetProgress(progress.Required == 0 ? 1.f
                                                    : static_cast<float>(progress.Current) /
                                                          static_cast<float>(progress.Required));
        }
    }
    if (Engine::GameObject* description = _description.Get())
        description->SetActive(!locked);
    if (Engine::GameObject* lock = _lock.Get())
        lock->SetActive(locked);
    say(_title.Get(), title);
    say(_text.Get(), line);
    // The row reads this height right after SetData to find its own. With an avatar height of 80
    // and a description height of 30, a locked cell asks for 80 and any other for 110.
    rectTransform()->SetSizeDelta(
        {rectTransform()->sizeDelta().x, locked ? _avatarHeight : _avatarHeight + _descriptionHeight});
    if (container == nullptr)
        return;
    container->SetBackground(background);
    container->SetGray(inProgress);
    // Leaves before RequestAvatar, so no picture is requested for a locked cell.
    if (locked) {
        container->Hide();
        return;
    }
    container->RequestAvatar(data.IsDefault ? nullptr : model);
}

// Clearing _hasData turns taps and selection updates into no-ops until the next SetData. The
// object itself stays in its row for reuse.
void AvatarsCellView::Deactivate() {
    if (AvatarsSpriteContainer* container = _spriteContainer.Get())
        container->ReleaseGraphic();
    _hasData = false;
    gameObject()->SetActive(false);
}

// Sets the final look at once. The animated version below ends by calling it, so both must agree
// on the alpha and the 0.89 scale.
void AvatarsCellView::UpdateSelector() {
    const bool selected = IsSelected();
    if (Engine::CanvasGroup* selector = _selector.Get())
        selector->SetAlpha(selected ? 1.f : 0.f);
    if (AvatarsSpriteContainer* container = _spriteContainer.Get()) {
        container->transform()->SetLocalScale(selected ? Engine::Vector3{0.89f, 0.89f, 1}
                                                       : Engine::Vector3{1, 1, 1});
    }
}

// Each filled cell gets this call when the user's avatar changes, so the old choice fades out
// while the new one fades in. Cells that are not visible are skipped, and SetData sets their
// selector when they are filled again.
void AvatarsCellView::UpdateSelectorWithAnimation() {
    if (!_hasData || !gameObject()->activeInHierarchy())
        return;
    // The running tween goes first, otherwise two sequences would drive the same alpha and scale.
    _selectorTween.Kill(true);
    Engine::CanvasGroup* selector = _selector.Get();
    AvatarsSpriteContainer* container = _spriteContainer.Get();
    if (selector == nullptr || container == nullptr)
        return;
    const bool selected = IsSelected();
    const float duration = selected ? 0.3f : 0.1f;
    _selectorTween = Engine::Tweens::NewSequence();
    _selectorTween.Append(Engine::Tweens::Alpha(selector, selected ? 1.f : 0.f, duration))
        .Join(Engine::Tweens::LocalScale(container->transform(), selected ? 0.89f : 1.f, duration))
        .OnComplete([this] { UpdateSelector(); });
}

// Shrinks the picture for 0.1 s, calls onPress at its smallest size and grows it back over 0.3 s.
// The effect of a tap therefore comes slightly after it, or at once if there is no content to
// animate.
void AvatarsCellView::RunClickAnimation(std::function<void()> onPress) {
    _clickTween.Kill(true);
    Engine::RectTransform* content = _avatarContentRectTransform.Get();
    if (content == nullptr) {
        onPress();
        return;
    }
    _clickTween = Engine::Tweens::NewSequence();
    _clickTween.Append(Engine::Tweens::LocalScale(content, 0.8f, 0.1f).SetEase(Engine::Ease::InOutQuad))
        .AppendCallback(std::move(onPress))
        .Append(Engine::Tweens::LocalScale(content, 1.f, 0.3f).SetEase(Engine::Ease::InOutQuad));
}

void AvatarsCellView::Shake() {
    _clickTween.Kill(true);
    Engine::RectTransform* content = _avatarContentRectTransform.Get();
    if (content == nullptr)
        return;
    // Read after the earlier tween has been ended, so that this is the place to return to.
    const Engine::Vector2 start = content->anchoredPosition();
    _clickTween = Engine::Tweens::NewSequence();
    // The steps are relative and add up to 0: from the start the picture stands at 5, -5, 5, -5
    // and 0, over 0.5 s in all. The exact start is set again at the end, which removes any
    // rounding left by the steps.
    for (float dx : {5.f, -10.f, 10.f, -10.f, 5.f}) {
        _clickTween.Append(Engine::Tweens::AnchoredPositionX(content, dx, 0.1f)
                               .SetRelative()
                               .SetEase(Engine::Ease::InOutQuad));
    }
    _clickTween.OnComplete([content, start] { content->SetAnchoredPosition(start); });
}

void AvatarsCellView::OnAvatarClick() {
    if (_root == nullptr || !_hasData)
        return;
    // The tab's handler comes before the animations, so the tooltip takes its position from the
    // picture before this tap's shake moves it.
    if (_onClick)
        _onClick(*this);
    PlayClickSound(_root);
    const AvatarModel* model = Model();
    const std::uint32_t id = model != nullptr ? model->Id : 0;
    std::string_view action = "avatar_unlocked";
    if (const AvatarsCellState state = State();
        state == AvatarsCellState::InProgress || state == AvatarsCellState::Locked) {
        action = state == AvatarsCellState::InProgress ? "avatar_progress" : "avatar_locked";
        Shake();
    } else {
        // A refused id changes nothing, but the tap still answers.
        RunClickAnimation([root = _root, id, type = _data.Type] {
            if (AvatarsDataController* data = root->DataController())
                data->SetUserAvatar(id, type);
        });
    }
    AvatarsAnalytics::Action(TabWord(_data.Type), action, id);
}

// The tween callbacks and both subscriptions point back to this cell or its content, so they have
// to end with it.
void AvatarsCellView::OnDestroy() {
    _clickTween.Kill();
    _selectorTween.Kill();
    _click = {};
    _userAvatarChanged = {};
}

// ---- row ----

void AvatarsRowView::DescribeCopy(Engine::CopyDescription<AvatarsRowView>& d) {
    d.Base<AScrollerRowItem>()
        .Reference(&AvatarsRowView::_cellTemplate)
        .Reference(&AvatarsRowView::_cellTemplateSmall);
}

// Fills the cells from left to right, creating those that are missing and switching off the ones
// beyond this row's data. Cells are kept between fills, so a row that goes from 5 avatars to 2
// hides three and can show them again later.
void AvatarsRowView::SetData(const AvatarsRowData& data, float maxWidth, AvatarsController& root,
                             const std::shared_ptr<Engine::Sprite>& defaultAvatar,
                             std::function<void(AvatarsCellView&)> onClick) {
    AvatarsCellView* cellTemplate =
        data.NeedSmallAvatars && _cellTemplateSmall ? _cellTemplateSmall.Get() : _cellTemplate.Get();
    const int n = std::max(data.CountInRow, 1);
    // The width left after both paddings and the n - 1 gaps is split evenly: 4 columns take off 2
    // paddings and 3 gaps. It depends on CountInRow and not on the cells present, so a short last
    // row keeps its columns in line with the rows above.
    const float w = (maxWidth - 2 * Padding - Space * static_cast<float>(n - 1)) / static_cast<float>(n);
    float height = 0;
    for (std::size_t i = 0; i < data.Cells.size(); ++i) {
        AvatarsCellView* cell = i < _cells.size() ? _cells[i].Get() : nullptr;
        if (cell == nullptr && cellTemplate != nullptr) {
            cell = Engine::Object::Instantiate(cellTemplate->gameObject(), transform())
                       ->GetComponent<AvatarsCellView>();
            cell->Init(root, defaultAvatar);
            // A slot whose cell is gone is filled in place, because the index in _cells is also
            // the column.
            if (i < _cells.size()) {
                _cells[i] = cell;
            } else {
                _cells.emplace_back(cell);
            }
        }
        if (cell == nullptr)
            continue;
        cell->SetData(data.Cells[i], onClick);
        Engine::RectTransform* rt = cell->rectTransform();
        // Has to be read before SetSizeDelta below overwrites it. The row becomes as tall as its
        // tallest cell, so a single unlocked cell among locked ones sets the height for the whole
        // row.
        height = std::max(height, rt->sizeDelta().y);
        // Anchored to the row's full height at its left edge. With a size delta of 0 in y the cell
        // stretches to whatever height the row gets.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 1});
        rt->SetPivot({0, 0.5f});
        rt->SetAnchoredPosition({Padding + (w + Space) * static_cast<float>(i), 0});
        rt->SetSizeDelta({w, 0});
    }
    for (std::size_t i = data.Cells.size(); i < _cells.size(); ++i) {
        if (AvatarsCellView* cell = _cells[i].Get())
            cell->Deactivate();
    }
    SetRt(nullptr);
    SetHeight(height);
}

// The cells give back their pictures but stay in _cells, ready for the next SetData.
void AvatarsRowView::OnRelease() {
    AScrollerRowItem::OnRelease();
    for (const auto& handle : _cells) {
        if (AvatarsCellView* cell = handle.Get())
            cell->Deactivate();
    }
}

// Includes cells that are switched off at the moment; only empty handles are left out.
std::vector<AvatarsCellView*> AvatarsRowView::Cells() const {
    std::vector<AvatarsCellView*> out;
    for (const auto& handle : _cells) {
        if (AvatarsCellView* cell = handle.Get())
            out.push_back(cell);
    }
    return out;
}

// ---- retry row ----

void AvatarsRetryRowView::DescribeCopy(Engine::CopyDescription<AvatarsRetryRowView>& d) {
    d.Base<AScrollerRowItem>()
        .Reference(&AvatarsRetryRowView::_retryContent)
        .Reference(&AvatarsRetryRowView::_loaderContent)
        .Reference(&AvatarsRetryRowView::_retryButton)
        .Reference(&AvatarsRetryRowView::_offlineText);
}

// Runs on each fill of the row, and the UpdateCatalog call at its end asks for the catalog at
// once, without waiting for a tap.
void AvatarsRetryRowView::SetupView(AvatarsCatalogControllerBase& catalog, AvatarType type,
                                    std::function<void()> rebuild, AvatarsController* root) {
    _updated = {};
    _catalog = &catalog;
    _type = type;
    _rebuild = std::move(rebuild);
    _root = root;
    // Without a server nothing could be retried: say the avatars are not
    // available here.
    const bool server = !root || root->Setup().HasCatalogServer;
    if (Localization::LocalizedTextTextField* text = _offlineText.Get()) {
        text->SetKeyProperty(server ? "um_avatars_offline" : "server_content_unavailable_text");
    }
    if (Engine::Button* button = _retryButton.Get()) {
        button->gameObject()->SetActive(server);
    }
    // Subscribed once and kept across fills. A further subscription per fill would make one tap
    // start several retries.
    if (!_click.Active()) {
        if (Engine::Button* button = _retryButton.Get()) {
            _click = button->onClick().Subscribe([this] { OnRetryButtonClick(); });
        }
    }
    UpdateCatalog();
}

void AvatarsRetryRowView::UpdateCatalog() {
    if (_catalog == nullptr)
        return;
    // Listening starts before the request below, so a result that arrives during that call is
    // heard too. Assigning to _updated replaces the earlier subscription, which keeps it to one
    // handler per row.
    _updated = _catalog->OnUpdated().Subscribe([this](bool success) {
        if (!gameObject()->activeInHierarchy())
            return;
        if (success) {
            // The tab's rebuild releases this row; keep the call alive past it.
            auto rebuild = _rebuild;
            if (rebuild)
                rebuild();
        } else {
            UpdateViewState();
        }
    });
    // An update that is already running is not started a second time.
    if (_catalog->IsUpdating()) {
        _catalog->ForceUpdateCatalogLastAttempt();
    } else {
        _catalog->UpdateCatalog(true);
    }
    UpdateViewState();
}

// Shows either the loader or the retry content, never both, going by whether the catalog is
// updating now. Call it after the request has been made, or it still sees the earlier state. An
// unchanged state touches no objects.
void AvatarsRetryRowView::UpdateViewState() {
    const bool updating = _catalog != nullptr && _catalog->IsUpdating();
    const State state = updating ? State::Loading : State::Offline;
    if (state == _state)
        return;
    _state = state;
    if (Engine::GameObject* retry = _retryContent.Get())
        retry->SetActive(!updating);
    if (Engine::GameObject* loader = _loaderContent.Get())
        loader->SetActive(updating);
}

void AvatarsRetryRowView::OnRetryButtonClick() {
    if (_catalog == nullptr)
        return;
    UpdateCatalog();
    PlayClickSound(_root);
    // No avatar is involved in a retry, so -1 takes the place of the id.
    AvatarsAnalytics::Action(TabWord(_type), "retry", -1);
}

void AvatarsRetryRowView::OnDestroy() {
    _updated = {};
    _click = {};
}

// ---- tooltip ----

void AvatarsTooltip::DescribeCopy(Engine::CopyDescription<AvatarsTooltip>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&AvatarsTooltip::_canvasGroup)
        .Reference(&AvatarsTooltip::_content)
        .Reference(&AvatarsTooltip::_text)
        .Field(&AvatarsTooltip::_positionOffset);
}

std::string AvatarsTooltip::Text() const {
    Engine::TextComponent* text = _text.Get();
    return text != nullptr ? text->text() : std::string{};
}

void AvatarsTooltip::ShowTooltip(const std::string& value, bool isArabic, Engine::Vector3 position) {
    Engine::TextComponent* text = _text.Get();
    Engine::RectTransform* content = _content.Get();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    // With a part missing nothing is shown, and _isShown keeps its value.
    if (text == nullptr || content == nullptr || group == nullptr)
        return;
    _isShown = true;
    text->SetText(value);
    // The text takes its natural width plus 24 for the margins, up to MaxWidth. The height is then
    // measured at the width that is really left for the text, so wrapped lines count: a text 50
    // high gives 66, one of 16 gives the minimum of 36.
    const float width = std::min(MaxWidth, text->GetPreferredValues(value).x + 24);
    content->SetSizeDelta({width, std::max(36.f, text->GetPreferredValues(value, width - 24, 0).y + 16)});
    Engine::RectTransform* rt = rectTransform();
    // The world position comes first and the offset is added to the anchored position that results
    // from it, so the offset is in the parent's units.
    transform()->SetPosition(position);
    rt->SetAnchoredPosition(rt->anchoredPosition() + _positionOffset);
    auto* parent = dynamic_cast<Engine::RectTransform*>(transform()->parent());
    if (parent != nullptr) {
        const float parentHeight = parent->rect().height;
        // The distance from the bubble's top to the parent's top, negative if it sticks out. With
        // a parent 800 high, y at 390 and a bubble 60 high, it is 400 - 420 = -20, and the bubble
        // moves down by 20.
        const float d = parentHeight / 2 - (rt->anchoredPosition().y + content->sizeDelta().y / 2);
        if (d < 0)
            rt->SetAnchoredPosition(rt->anchoredPosition() + Engine::Vector2{0, d});
        // Keep the bubble inside the parent's sides; the anchor sits at its centre.
        const float x = rt->anchoredPosition().x;
        const float half = parent->rect().width / 2;
        // Both are the room left on a side, negative where the bubble sticks out. With half = 200,
        // a side offset of 10, x = -150 and width = 120, left is -210 + 190 = -20 and right is 190
        // + 90 = 280, so the shift is 20 to the right.
        const float left = (x - width / 2) - (-half + OffsetFromParentSide);
        const float right = (half - OffsetFromParentSide) - (x + width / 2);
        float shift = 0;
        if (left < 0 && right > 0)
            shift = std::min(-left, right);
        // The mirrored case gives a negative shift. Both cases limit it to the room on the other
        // side, so curing one overhang cannot cause another. A bubble that is too wide for both
        // sides is not shifted.
        if (left > 0 && right < 0)
            shift = std::max(right, -left);
        // Only the content moves sideways; the root stays over the cell it points at.
        content->SetAnchoredPosition({shift, 0});
    }
    // Starts lower by Rise, because the relative tween below adds Rise again and so ends at the
    // position worked out above.
    rt->SetAnchoredPosition(rt->anchoredPosition() - Engine::Vector2{0, Rise});
    group->SetAlpha(0);
    if (isArabic && value.find('\n') == std::string::npos) {
        Tallyrun::UI::TextComponentExt::FixArabicLines(*text, false);
    }
    _sequence.Kill();
    _sequence = Engine::Tweens::NewSequence();
    // Fades in for 0.3 s, stays for 1.5 s and then hides itself, so the hint begins to leave 1.8 s
    // after it was shown.
    _sequence.Append(Engine::Tweens::Alpha(group, 1, 0.3f).SetEase(Engine::Ease::OutBack))
        .Join(Engine::Tweens::AnchoredPositionY(rt, Rise, 0.3f).SetRelative().SetEase(Engine::Ease::OutBack))
        .AppendInterval(1.5f)
        .AppendCallback([this] { HideTooltip(); });
}

// The flag is cleared as the fade begins, not when it ends. A second call is then ignored, and a
// tap on the same cell during the fade can bring the hint back.
void AvatarsTooltip::HideTooltip() {
    if (!_isShown)
        return;
    _isShown = false;
    _sequence.Kill();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr)
        return;
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Append(Engine::Tweens::Alpha(group, 0, 0.3f).SetEase(Engine::Ease::OutCubic))
        .Join(Engine::Tweens::AnchoredPositionY(rectTransform(), -Rise, 0.3f)
                  .SetRelative()
                  .SetEase(Engine::Ease::OutCubic));
}

void AvatarsTooltip::OnDestroy() {
    _sequence.Kill();
}

// ---- tab ----

void AvatarsTab::Init(AvatarsTabType type, AvatarsController& root,
                      std::shared_ptr<Engine::Sprite> defaultAvatar, VaneScrollV2* scroller,
                      AvatarsTabTemplates templates, AvatarsTooltip* tooltip) {
    _type = type;
    const AvatarType kind = type == AvatarsTabType::Special ? AvatarType::Special : AvatarType::Basic;
    // Leaving here keeps _initialized false. The tab then reports no rows, and showing or hiding
    // it does nothing to the list.
    if (root.GetAvatarsController(kind) == nullptr || scroller == nullptr)
        return;
    _root = &root;
    _defaultAvatar = std::move(defaultAvatar);
    _scroller = scroller;
    _templates = templates;
    _tooltip = tooltip;
    _factory.InitializeFactory(*this);
    // A drag of the list takes the hint away with the cell it pointed at.
    _beginDrag = scroller->ContentPositionUpdate.Subscribe([this](int) {
        VaneScrollV2* list = _scroller.Get();
        AvatarsTooltip* hint = _tooltip.Get();
        // The position also changes without a drag, and such moves must not hide the hint.
        if (list != nullptr && hint != nullptr && list->Dragging())
            hint->HideTooltip();
    });
    _initialized = true;
}

// Uses _root unchecked, so it may be called only after Init has succeeded; SetupScroller makes
// sure of that. On the special tab having the controller is not enough: an avatar must have been
// collected.
bool AvatarsTab::HasAvatars() const {
    if (_type == AvatarsTabType::Special) {
        const AvatarsSpecialController* special = _root->Special();
        return special != nullptr && special->HasCollectedSpecialAvatars();
    }
    const AvatarsBasicController* basic = _root->Basic();
    return basic != nullptr && !const_cast<AvatarsBasicController*>(basic)->GetDataModels().empty();
}

float AvatarsTab::Width() const {
    VaneScrollV2* scroller = _scroller.Get();
    return scroller != nullptr ? scroller->rectTransform()->rect().width : 0;
}

void AvatarsTab::OnShow(float topOffset, float bottomOffset) {
    // The offsets are stored first because SetupScroller builds the outer space rows from them. A
    // later rebuild after a retry uses the same values.
    _topOffset = topOffset;
    _bottomOffset = bottomOffset;
    _shown = true;
    SetupScroller();
}

void AvatarsTab::OnHide() {
    if (!_initialized || !_shown)
        return;
    _shown = false;
    if (VaneScrollV2* scroller = _scroller.Get())
        scroller->Release();
    // Only the basic tab opens the tooltip, so only that tab closes it.
    if (_type == AvatarsTabType::Basic) {
        if (AvatarsTooltip* tooltip = _tooltip.Get())
            tooltip->HideTooltip();
    }
}

// Rebuilds the whole list from the current data and refills the scroller. Runs each time the tab
// is shown and again when a retry row reports a successful update.
void AvatarsTab::SetupScroller() {
    if (!_initialized)
        return;
    VaneScrollV2* scroller = _scroller.Get();
    const AvatarType kind = _type == AvatarsTabType::Special ? AvatarType::Special : AvatarType::Basic;
    AvatarsControllerBase* controller = _root->GetAvatarsController(kind);
    if (scroller == nullptr || controller == nullptr)
        return;
    _rows.clear();
    const bool downloaded = controller->CatalogController().IsDownloaded();
    if (downloaded && HasAvatars()) {
        const auto* canvas = scroller->GetComponentInParent<Engine::CanvasScaler>();
        // Without a canvas scaler 375 is assumed, which is above the limit of 360 and so gives the
        // normal cells.
        const float reference = canvas != nullptr ? canvas->referenceResolution().x : 375;
        const int n =
            AvatarsTabRows::CountInRow(Utils::ScreenUtils::IsTablet(), Utils::ScreenUtils::IsLandscape());
        if (_type == AvatarsTabType::Basic) {
            AvatarsDataController* data = _root->DataController();
            const AvatarBasicModel* current =
                data != nullptr ? data->GetCurrentBasicAvatarModel(false) : nullptr;
            _rows = AvatarsTabRows::BuildBasic(_root->Basic()->GetDataModels(),
                                               current != nullptr ? std::optional(current->Id) : std::nullopt,
                                               n, _topOffset, _bottomOffset, reference);
        } else {
            std::vector<const AvatarSpecialModel*> held;
            for (const AvatarSpecialModel& model : _root->Special()->GetDataModels()) {
                // One without its catalog entry waits for it.
                if (_root->Special()->GetAvatarEntry(model.Id) != nullptr)
                    held.push_back(&model);
            }
            _rows = AvatarsTabRows::BuildSpecial(std::move(held), n, _topOffset, _bottomOffset, reference);
        }
        scroller->SetEnabled(true);
    } else {
        // A downloaded catalog without avatars gives the Empty row, a catalog that is not
        // downloaded gives the Retry row.
        _rows = {{downloaded ? AvatarsRowKind::Empty : AvatarsRowKind::Retry, 0, {}, 0, false}};
    }
    scroller->StopMovement();
    // The scroller reads the rows through GetCount, GetItemReference and FillItem, so _rows has to
    // be complete by now.
    scroller->UpdateScroll(*this, _factory);
    // Only the Empty or Retry row stands alone, since a built list has at least its top and bottom
    // space. Such a row fills the view and needs no scrolling; the branch above turns scrolling on
    // again once there are avatars.
    if (_rows.size() == 1)
        scroller->SetEnabled(false);
}

void AvatarsTab::ResetScroller() {
    if (VaneScrollV2* scroller = _scroller.Get(); scroller != nullptr && _initialized)
        scroller->ResetScrollPosition();
}

int AvatarsTab::GetCount() {
    return _initialized ? static_cast<int>(_rows.size()) : 0;
}

AScrollerRowItem* AvatarsTab::GetItemReference(int index) {
    // The template chosen here decides the class of the item that FillItem receives. Its casts
    // rely on this mapping, so a new kind must be added in both places. An index outside the rows
    // makes at() throw.
    switch (_rows.at(static_cast<std::size_t>(index)).Kind) {
    case AvatarsRowKind::Space:
        return _templates.Space;
    case AvatarsRowKind::Empty:
        return _templates.Empty;
    case AvatarsRowKind::Retry:
        return _templates.Retry;
    case AvatarsRowKind::Avatars:
        return _templates.Row;
    }
    return _templates.Space;
}

namespace {
// A row of one text block (retry, empty) gets its width from the list's
// layout only after it is filled, and a right-to-left text cut into lines
// at the template's width hears of no change from a width first taken: the
// row takes the list's width at once, and a row filled again sets its
// texts again.
void TakeListWidth(AScrollerRowItem& item, float width) {
    item.Rt()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
    for (auto* text :
         item.gameObject()->GetComponentsInChildren<Localization::LocalizedTextTextField>(true)) {
        text->UpdateTextValue();
    }
}
} // namespace

void AvatarsTab::FillItem(AScrollerRowItem& item, int index) {
    const AvatarsRowData& row = _rows.at(static_cast<std::size_t>(index));
    const float viewHeight = _scroller ? _scroller->rectTransform()->rect().height : 0;
    switch (row.Kind) {
    case AvatarsRowKind::Space:
        item.SetHeight(row.Height);
        break;
    case AvatarsRowKind::Retry: {
        const AvatarType kind = _type == AvatarsTabType::Special ? AvatarType::Special : AvatarType::Basic;
        static_cast<AvatarsRetryRowView&>(item).SetupView(
            _root->GetAvatarsController(kind)->CatalogController(), kind, [this] { SetupScroller(); }, _root);
        // The row takes the height of the view less the bottom offset, so its content stays clear
        // of that area.
        item.SetHeight(viewHeight - _bottomOffset);
        TakeListWidth(item, Width());
        break;
    }
    case AvatarsRowKind::Empty:
        item.SetHeight(viewHeight - _bottomOffset);
        TakeListWidth(item, Width());
        break;
    case AvatarsRowKind::Avatars:
        // The height is not set here, because the row works it out from its cells.
        static_cast<AvatarsRowView&>(item).SetData(row, Width(), *_root, _defaultAvatar,
                                                   [this](AvatarsCellView& cell) { OnCellClick(cell); });
        break;
    }
}

void AvatarsTab::OnCellClick(AvatarsCellView& cell) {
    AvatarsTooltip* tooltip = _tooltip.Get();
    if (_type != AvatarsTabType::Basic || tooltip == nullptr)
        return;
    // Another tap on the same cell leaves the visible hint alone instead of starting its animation
    // again.
    if (_lastCell.Get() == &cell && tooltip->IsShown())
        return;
    _lastCell = &cell;
    const AvatarsCellState state = cell.State();
    // Default and unlocked cells have nothing to explain; the tap just selects them.
    if (state != AvatarsCellState::InProgress && state != AvatarsCellState::Locked)
        return;
    AvatarsDataController* data = _root->DataController();
    const AvatarBasicModel* model = data != nullptr ? data->GetBasicModel(cell.Data().Id) : nullptr;
    AvatarsLocalizationController* texts = _root->LocalizationController();
    if (model == nullptr || texts == nullptr)
        return;
    std::string text;
    if (state == AvatarsCellState::InProgress) {
        const auto& [key, progress] = model->Progress.EntryAt(0);
        // The key of the first progress entry picks the text, and the number put into it is what
        // is still missing: 4 of 10 shows 6.
        text = Base::Format(texts->GetValueByKey("um_avatars_tooltip_collect_" + std::to_string(key), true),
                            static_cast<std::int64_t>(progress.Required - progress.Current));
    } else {
        text = texts->GetValueByKey("um_avatars_tooltip_get_previous", true);
    }
    // The hint points at the picture if the cell has one set, otherwise at the cell as a whole.
    Engine::Transform* anchor =
        cell._avatarContentRectTransform ? cell._avatarContentRectTransform.Get() : cell.transform();
    tooltip->ShowTooltip(text, texts->IsArabic(), anchor->position());
}

} // namespace Corvane::Avatars
