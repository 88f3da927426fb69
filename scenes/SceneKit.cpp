/*
 * Makes the cameras, rects, pictures, texts and buttons from which the scene builders put their
 * screens together. Ui and Fill create a placed object, and the other helpers add components to
 * such an object and return the part a caller is likely to set further. The larger helpers, such
 * as the scroll column, tap effect and chosen mark, are built from the small ones. Some helpers
 * also register the sprite they need, so their callers need not do it.
 */
#include "scenes/SceneKit.h"

#include <algorithm>

#include "game/Gameplay/ScrollMoreHint.h"
#include "game/Main/ChosenMark.h"
#include "game/Main/GameData.h"
#include "game/Utility/UtilityScript.h"
#include "game/Main/TapEffect.h"
#include "game/Main/Localizer.h"

#include "engine/core/render.h"
#include "engine/core/resources.h"

namespace scenekit {

eng::Camera* AddCamera(float orthoSize) {
    auto* go = eng::GameObject::Create("Main Camera");
    go->transform().SetLocalPosition({0, 0, -10});
    auto* cam = go->AddComponent<eng::Camera>();
    cam->orthographicSize = orthoSize;
    return cam;
}

eng::GameObject* NewCanvas(const std::string& name, int sortingOrder) {
    auto* go = eng::NewUiObject(name);
    auto* canvas = go->AddComponent<eng::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return go;
}

eng::GameObject* Ui(const std::string& name, eng::Transform* parent, eng::Vec2 pos, eng::Vec2 size) {
    auto* go = eng::NewUiObject(name, parent);
    auto* rt = eng::RectOf(go);
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return go;
}

eng::GameObject* Fill(const std::string& name, eng::Transform* parent) {
    auto* go = eng::NewUiObject(name, parent);
    eng::RectOf(go)->Stretch();
    return go;
}

// Nests three objects: the scroll rect, a viewport that clips, and a column that holds the rows.
// Rows belong under the returned layout's object; added to the view they would neither be stacked
// nor scroll.
ScrollColumn AddScrollColumn(const std::string& name, eng::Transform* parent, eng::Vec2 pos, eng::Vec2 size,
                             const std::string& column, float spacing) {
    auto* go = Ui(name, parent, pos, size);
    auto* scroll = go->AddComponent<eng::ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->movementType = eng::MovementType::Clamped;
    auto* view = Fill("Viewport", &go->transform());
    view->AddComponent<eng::RectMask2D>();
    // Almost invisible, but it gives the view a picture that can be hit, so a drag that starts
    // between two rows still scrolls.
    AddImage(view, "", {1, 1, 1, 0.01f});
    auto* content = eng::NewUiObject(column, &view->transform());
    auto* crt = eng::RectOf(content);
    // Anchors and pivot at the top edge make the column grow downwards from the top of the view.
    // The width difference of 0 keeps it as wide as the view, and the fitter sets the height from
    // the rows.
    crt->SetAnchorMin({0, 1});
    crt->SetAnchorMax({1, 1});
    crt->SetPivot({0.5f, 1});
    crt->SetSizeDelta({0, 0});
    auto* layout = content->AddComponent<eng::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = eng::TextAnchor::UpperCenter;
    content->AddComponent<eng::ContentSizeFitter>()->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = crt;
    scroll->viewport = eng::RectOf(view);
    return {scroll, view, layout};
}

// The mark hangs from the scroll object and not from the view, whose mask would cut it off.
void AddMoreMark(const ScrollColumn& list, const std::string& spritePath, eng::Vec2 size, float gap) {
    eng::GameObject* go = list.scroll->gameObject();
    auto* more = go->AddComponent<ScrollMoreHint>();
    more->scroll = list.scroll;
    // The size equals the height here because Ui gives the list fixed anchors. For a list 400
    // high, a gap of 10 and a mark 20 high, the mark's centre is at -200 - 10 - 10 = -220.
    const float viewH = eng::RectOf(go)->sizeDelta().y;
    more->mark = Ui("More", &go->transform(), {0, -viewH / 2 - gap - size.y / 2}, size);
    AddImage(more->mark, spritePath)->raycastTarget = false;
    more->mark->SetActive(false);
}

eng::Image* AddImage(eng::GameObject* go, const std::string& spritePath, eng::Color color) {
    auto* img = go->AddComponent<eng::Image>();
    if (!spritePath.empty()) img->sprite = eng::Resources::LoadSprite(spritePath);
    img->color = color;
    return img;
}

eng::Text* Label(const std::string& name, eng::Transform* parent, const std::string& text, eng::Vec2 pos,
                 eng::Vec2 size, int fontSize, eng::TextAnchor align) {
    auto* label = Ui(name, parent, pos, size)->AddComponent<eng::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = align;
    return label;
}

// With an empty text no "Label" child is made, and ButtonLabel then returns null for this button.
eng::Button* AddButton(const std::string& name, eng::Transform* parent, eng::Vec2 pos, eng::Vec2 size,
                       const std::string& spritePath, const std::string& text) {
    auto* go = Ui(name, parent, pos, size);
    AddImage(go, spritePath);
    auto* button = go->AddComponent<eng::Button>();
    if (!text.empty()) Label("Label", &go->transform(), text, {0, 0}, size, 26)->color = {0.15f, 0.1f, 0.05f, 1};
    return button;
}

// Hiding also switches the object off, so code that shows the group later has to set its alpha and
// both flags and activate the object.
eng::CanvasGroup* AddGroup(eng::GameObject* go, bool shown) {
    auto* group = go->AddComponent<eng::CanvasGroup>();
    group->alpha = shown ? 1.f : 0.f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
    go->SetActive(shown);
    return group;
}

eng::Text* Localized(eng::Text* label, const char* th, const char* en) {
    label->text = th;
    auto* loc = label->gameObject()->AddComponent<Localizer>();
    loc->thText = th;
    loc->enText = en;
    return label;
}

// Without a camera nothing is registered or created. The ripple is made once, inactive, and handed
// to the effect as the object to show on a tap.
void AddTapEffect(eng::Camera* cam) {
    if (!cam) return;
    eng::Resources::AddSprite("FX/Tap", 90, 90, " ");
    auto* holder = eng::GameObject::Create("TapEffect");
    auto* fx = holder->AddComponent<TapEffect>();
    fx->targetCam = cam;
    auto* ripple = eng::GameObject::Create("Ripple", &holder->transform());
    auto* sr = ripple->AddComponent<eng::SpriteRenderer>();
    sr->sprite = eng::Resources::LoadSprite("FX/Tap");
    sr->color = {1, 1, 1, 0.6f};
    sr->sortingOrder = 900;
    ripple->AddComponent<TapRipple>();
    ripple->SetActive(false);
    fx->tapEff = ripple;
}

eng::PlaceholderLook ChosenLook() {
    eng::PlaceholderLook look;
    look.fill = {0.55f, 0.82f, 0.45f, 1};
    look.glyphs = {{"\u2714\uFE0F", 0.12f, 0.5f, 0.5f}};
    look.showLabel = false;
    return look;
}

void SetPlainLook(const std::string& path, eng::Color fill) {
    eng::PlaceholderLook look;
    look.fill = fill;
    look.showLabel = false;
    eng::Resources::SetLook(path, look);
}

// Reverses the usual button colours. The chosen option is the one that is not interactable, so the
// disabled colour is full white and the normal one is dimmed.
void ChosenLooksChosen(eng::Button* b) {
    b->normalColor = {0.78f, 0.78f, 0.78f, 1};
    b->pressedColor = {0.65f, 0.65f, 0.65f, 1};
    b->disabledColor = {1, 1, 1, 1};
    // A tick in the corner of the chosen one.
    eng::Resources::AddSprite("UI/ChosenMark", 40, 40, " ");
    eng::PlaceholderLook tick;
    tick.shape = eng::PlaceholderLook::Shape::Ellipse;
    tick.fill = {0.2f, 0.6f, 0.25f, 1};
    tick.glyphs = {{"\u2714\uFE0F", 0.5f, 0.5f, 0.7f}};
    tick.showLabel = false;
    eng::Resources::SetLook("UI/ChosenMark", tick);
    const eng::Vec2 size = eng::RectOf(b->gameObject())->sizeDelta();
    // The tick is 40 at most and shrinks on small buttons. On a 200 x 70 button it is 0.4 x 70 =
    // 28 wide, and its centre at (86, 21) puts its edges exactly in the upper right corner. The
    // button needs its final size before this call.
    const float d = std::min(40.f, 0.4f * std::min(size.x, size.y));
    auto* mark = Ui("ChosenMark", &b->transform(), {0.5f * (size.x - d), 0.5f * (size.y - d)}, {d, d});
    AddImage(mark, "UI/ChosenMark")->raycastTarget = false;
    // Takes the first state from the button; the ChosenMark component added below holds both
    // objects to keep them matched.
    mark->SetActive(!b->interactable);
    auto* follow = b->gameObject()->AddComponent<ChosenMark>();
    follow->option = b;
    follow->mark = mark;
}

eng::Text* ButtonLabel(eng::Button* b) {
    eng::Transform* t = b->transform().Find("Label");
    return t ? t->gameObject()->GetComponent<eng::Text>() : nullptr;
}

namespace {
// Works on its own copy, so the game tables' names stay as they are. Names pass through SetThai
// only when the language is "TH".
std::vector<std::string> Shown(std::vector<std::string> names) {
    if (GameData::lang == "TH")
        for (std::string& n : names) n = UtilityScript::SetThai(n);
    return names;
}
}  // namespace

std::vector<std::string> PlaceNames() { return Shown(GameData::GetPlaceName()); }
std::vector<std::string> StallNames() { return Shown(GameData::GetGameName()); }

}  // namespace scenekit
