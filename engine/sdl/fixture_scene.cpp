/*
 * Builds two scenes in code, one to look at and one to time. RegisterFixtureScenes adds the
 * placeholder sprites first and then registers a builder for each scene under its name. The
 * builders share the small helpers for camera, canvas, boxes and labels, and find their sprites
 * again by the same path strings, so a path changed in one place must change in the other. The
 * fixture moves through FixtureSpin, while the bench sets up no component of that kind, which
 * keeps its load even from frame to frame.
 */
#include "engine/sdl/fixture_scene.h"

#include <cmath>

#include "engine/core/particles.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"

namespace eng::sdl {

namespace {

// Spins and pulses whatever it sits on, so motion and fills can be seen.
class FixtureSpin : public Component {
public:
    // Added to localRotationZ per second; at 0 the object keeps its angle.
    float speed = 40;
    // Optional and not owned. While it is set, the image must live as long as this component.
    Image* fill = nullptr;
    void Update() override {
        transform().localRotationZ += speed * World::Get().deltaTime;
        // Half a sine around one half keeps the amount between 0 and 1. A full cycle takes 2 pi /
        // 1.3, about 4.8 seconds.
        if (fill) fill->SetFillAmount(0.5f + 0.5f * std::sin(World::Get().time * 1.3f));
    }
};

// pos is the anchored position and size the size delta, so both depend on the anchors that
// NewUiObject gives. The RectTransform is used without a null check, as it must come with each UI
// object.
GameObject* Box(const std::string& name, Transform* parent, Vec2 pos, Vec2 size) {
    GameObject* go = NewUiObject(name, parent);
    auto* rt = go->GetComponent<RectTransform>();
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return go;
}

Text* Label(const std::string& name, Transform* parent, Vec2 pos, Vec2 size, const std::string& text, int fontSize,
            TextAnchor align = TextAnchor::MiddleCenter) {
    auto* t = Box(name, parent, pos, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = align;
    return t;
}

Camera* MakeCamera() {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    // Half the height of the view, so 10.8 world units fit from bottom to top. The sprite
    // positions in both scenes are chosen for this.
    cam->orthographicSize = 5.4f;
    cam->backgroundColor = {0.16f, 0.2f, 0.26f, 1};
    cam->transform().SetLocalPosition({0, 0, -10});
    return cam;
}

Canvas* MakeCanvas() {
    auto* go = NewUiObject("Canvas");
    return go->AddComponent<Canvas>();
}

void BuildFixture(Scene&, const std::function<std::string(const std::string&)>& thai) {
    // Calling an empty std::function throws, so without a fix-up the text passes through
    // unchanged.
    auto th = [&](const std::string& s) { return thai ? thai(s) : s; };
    // Set before the background and the sparks below refer to the layers by name.
    SortingLayers::Set({"Background", "Default", "Front"});
    MakeCamera();
    auto* bg = GameObject::Create("Background")->AddComponent<SpriteRenderer>();
    bg->sprite = Resources::LoadSprite("SdlFixture/Floor");
    bg->sortingLayerName = "Background";
    const char* names[] = {"SdlFixture/Stall", "SdlFixture/Pot", "SdlFixture/Customer", "SdlFixture/Coin"};
    for (int i = 0; i < 4; ++i) {
        auto* go = GameObject::Create(names[i]);
        // Spreads the four sprites 3.2 units apart, at x = -6, -2.8, 0.4 and 3.6.
        go->transform().SetLocalPosition({-6.f + static_cast<float>(i) * 3.2f, -1.5f, 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Resources::LoadSprite(names[i]);
        sr->sortingOrder = i;
        // Each sprite shows a different feature: the pot (1) spins, the customer (2) is mirrored
        // and the coin (3) is partly transparent. Changing the order of names moves these effects
        // to other pictures.
        sr->flipX = i == 2;
        if (i == 1) go->AddComponent<FixtureSpin>();
        if (i == 3) sr->color = {1, 1, 1, 0.6f};
    }
    auto* sparks = GameObject::Create("Sparks");
    sparks->transform().SetLocalPosition({3.5f, -2.5f, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->startColor = {1, 0.8f, 0.3f, 1};
    // The end colour has alpha 0, so sparks fade out over their life instead of vanishing at once.
    ps->endColor = Color{1, 0.2f, 0.1f, 0};
    ps->rateOverTime = 40;
    ps->startSpeed = {1.5f, 3};
    ps->startLifetimeMultiplier = 1.2f;
    ps->sortingLayerName = "Front";
    ps->gravity = {0, -2, 0};

    Canvas* canvas = MakeCanvas();
    Transform* ct = &canvas->transform();
    auto* title = Label("Title", ct, {0, 300}, {1100, 70},
                        "<b>Stall</b> back end <color=#ffd24a>check</color> <size=22>(rich text)</size>", 40);
    title->outline = true;
    title->outlineColor = {0, 0, 0, 0.8f};
    title->outlineDistance = {2, -2};
    Label("ThaiLoading", ct, {-300, 220}, {560, 60}, th("กำลังโหลด..."), 36);
    Label("ThaiWelcome", ct, {300, 220}, {560, 60}, th("ยินดีต้อนรับ"), 36);
    // Several of these words carry a vowel and a tone mark on one letter, which shows whether
    // stacked marks are placed apart.
    Label("ThaiMarks", ct, {0, 160}, {1100, 50}, th("ผู้ใหญ่ ที่นี่ น้ำ ก๋วยเตี๋ยว ข้าวมันไก่ ขนมจีน"), 30);

    auto* radial = Box("Radial", ct, {-480, -40}, {140, 140})->AddComponent<Image>();
    radial->color = {0.3f, 0.85f, 0.4f, 1};
    radial->type = ImageType::Filled;
    radial->fillMethod = FillMethod::Radial360;
    // With speed 0 the component pulses the fill set on the next line and leaves the rotation
    // alone.
    radial->gameObject()->AddComponent<FixtureSpin>()->speed = 0;
    radial->gameObject()->GetComponent<FixtureSpin>()->fill = radial;
    // Has the same rect as the bar and is created before it, so the empty part of the bar shows
    // this darker back: at 0.65 the fill takes 143 of the 220 units.
    auto* barBack = Box("BarBack", ct, {-480, -150}, {220, 26})->AddComponent<Image>();
    barBack->color = {0, 0, 0, 0.5f};
    auto* bar = Box("Bar", ct, {-480, -150}, {220, 26})->AddComponent<Image>();
    bar->color = {0.95f, 0.6f, 0.2f, 1};
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->SetFillAmount(0.65f);
    auto* button = Box("Button", ct, {480, -40}, {220, 80});
    button->AddComponent<Image>()->sprite = Resources::LoadSprite("SdlFixture/Button");
    button->AddComponent<Button>();

    // A scroll view: items beyond the viewport are clipped.
    auto* view = Box("Scroll", ct, {0, -150}, {420, 200});
    view->AddComponent<Image>()->color = {1, 1, 1, 0.15f};
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    auto* content = NewUiObject("Content", &view->transform());
    auto* crt = content->GetComponent<RectTransform>();
    // Anchored to the whole top edge with the pivot at the top, so the size delta of 0 means as
    // wide as the view, and the height of 600 hangs down from there. The view is 200 high, which
    // leaves 400 to scroll.
    crt->SetAnchorMin({0, 1});
    crt->SetAnchorMax({1, 1});
    crt->SetPivot({0.5f, 1});
    crt->SetSizeDelta({0, 600});
    // Starts 40 units above the resting place, so clipping at the top edge shows without any
    // scrolling.
    crt->SetAnchoredPosition({0, 40});
    scroll->content = crt;
    for (int i = 0; i < 8; ++i) {
        // Row centres run from 270 down to 270 - 7 * 70 = -220. Rows are 60 high, so a gap of 10
        // stays between them.
        auto* item = Box("Item" + std::to_string(i), &content->transform(), {0, 270.f - static_cast<float>(i) * 70.f},
                         {380, 60});
        item->AddComponent<Image>()->color = {0.25f + 0.08f * static_cast<float>(i), 0.4f, 0.7f, 1};
        Label("Text", &item->transform(), {0, 0}, {380, 60}, "Row " + std::to_string(i + 1) + " " + th("ร้านค้า"), 26);
    }

    auto* field = Box("Name", ct, {480, -150}, {260, 50});
    field->AddComponent<Image>()->color = {1, 1, 1, 0.9f};
    auto* input = field->AddComponent<InputField>();
    auto* shown = Label("Text", &field->transform(), {0, 0}, {240, 50}, "", 26, TextAnchor::MiddleLeft);
    shown->color = {0.1f, 0.1f, 0.1f, 1};
    // Lies in the same rect as the shown text; the field is given both, one as its text and one as
    // its placeholder.
    auto* hint = Label("Hint", &field->transform(), {0, 0}, {240, 50}, "Type a name", 26, TextAnchor::MiddleLeft);
    hint->color = {0.5f, 0.5f, 0.5f, 1};
    input->textComponent = shown;
    input->placeholder = hint;

    auto* group = Box("Faded", ct, {0, -300}, {900, 60});
    // The alpha sits on the parent and not on the label, so the note looks faded only if the
    // group's alpha reaches its children.
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Label("Note", &group->transform(), {0, 0}, {900, 60},
          "Half-faded group: this long English line wraps when it does not fit in its rect at all", 24);
}

// Everything follows from the loop index, with no random numbers, so two timing runs draw the same
// frame.
void BuildBench(Scene&, const std::function<std::string(const std::string&)>& thai) {
    auto th = [&](const std::string& s) { return thai ? thai(s) : s; };
    MakeCamera();
    for (int i = 0; i < 300; ++i) {
        auto* go = GameObject::Create("S" + std::to_string(i));
        // A grid of 20 columns and 15 rows: x runs from -9 to 9.05 and y from -4.8 to 4.72, which
        // nearly fills the height of the camera's view.
        const float fx = static_cast<float>(i % 20), fy = static_cast<float>(i / 20);
        go->transform().SetLocalPosition({-9.f + fx * 0.95f, -4.8f + fy * 0.68f, static_cast<float>(i % 7)});
        go->transform().localRotationZ = static_cast<float>((i * 37) % 360);
        auto* sr = go->AddComponent<SpriteRenderer>();
        // Neighbours differ in picture, order, angle and depth, so the renderer has to sort and
        // switch textures instead of drawing one long run.
        sr->sprite = Resources::LoadSprite("SdlBench/" + std::to_string(i % 12));
        sr->sortingOrder = i % 5;
        sr->flipX = i % 3 == 0;
    }
    Canvas* canvas = MakeCanvas();
    Transform* ct = &canvas->transform();
    for (int i = 0; i < 100; ++i) {
        auto* img = Box("I" + std::to_string(i), ct,
                        {-600.f + static_cast<float>(i % 10) * 130.f, -330.f + static_cast<float>(i / 10) * 70.f}, {110, 50})
                        ->AddComponent<Image>();
        // Each third image has a sprite; the others stay plain colour boxes.
        if (i % 3 == 0) img->sprite = Resources::LoadSprite("SdlBench/" + std::to_string(i % 12));
        img->color = {1, 1, 1, 0.8f};
        // Picks 25 of the 100 images, 13 radial and 12 horizontal. The largest index is 97, which
        // gives 0.3 + 0.679 = 0.979, so the amount stays below 1.
        if (i % 4 == 1) {
            img->type = ImageType::Filled;
            img->fillMethod = i % 8 == 1 ? FillMethod::Radial360 : FillMethod::Horizontal;
            img->SetFillAmount(0.3f + 0.007f * static_cast<float>(i));
        }
    }
    for (int i = 0; i < 30; ++i) {
        // Odd labels use markup and even ones Thai, so both text paths are in the timed frame.
        const std::string text = i % 2 ? "<b>Coins</b> <color=#ffcc00>" + std::to_string(i * 125) + "</color>"
                                       : th("ยินดีต้อนรับ ") + std::to_string(i);
        auto* t = Label("L" + std::to_string(i), ct,
                        {-500.f + static_cast<float>(i % 5) * 250.f, -300.f + static_cast<float>(i / 5) * 110.f}, {240, 40},
                        text, 24);
        t->outline = i % 3 == 0;
    }
}

}  // namespace

void RegisterFixtureScenes(std::function<std::string(const std::string&)> thaiFix) {
    Resources::AddSprite("SdlFixture/Floor", 2000, 1100, " ");
    Resources::AddSprite("SdlFixture/Stall", 260, 220, "Stall");
    Resources::AddSprite("SdlFixture/Pot", 160, 160, "Pot");
    Resources::AddSprite("SdlFixture/Customer", 140, 240, "Customer");
    Resources::AddSprite("SdlFixture/Coin", 120, 120, "Coin");
    Resources::AddSprite("SdlFixture/Button", 220, 80, "Start");
    for (int i = 0; i < 12; ++i) Resources::AddSprite("SdlBench/" + std::to_string(i), 80, 60, "Item " + std::to_string(i));
    // Each lambda keeps its own copy of thaiFix, so a scene can be built long after this call has
    // returned.
    World::RegisterScene("SdlFixture", [thaiFix](Scene& s) { BuildFixture(s, thaiFix); });
    World::RegisterScene("SdlBench", [thaiFix](Scene& s) { BuildBench(s, thaiFix); });
}

}  // namespace eng::sdl
