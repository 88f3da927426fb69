/*
 * Registers the pictures, sounds and character templates of the long-lived objects, then builds
 * those objects in one batch. RegisterPersistentResources has to come before BuildPersistentRoot,
 * because the build loads sprites by the paths registered there. The rect tables serve both the
 * sprite registration and the character templates, so a part's picture and its place on the doll
 * keep the same size. The loading screen and message box are filled in by their own builders and
 * handed to GameSystem through its fields; the screen filler and the log stand as separate root
 * objects.
 */
#include "scenes/PersistentRoot.h"

#include <string>
#include <vector>

#include "engine/core/audio.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/CustomChara/PlayerModelControlUI.h"
#include "game/Debugger.h"
#include "game/Main/FillerScale/FillerScale.h"
#include "game/Main/GameSystem.h"
#include "game/Main/LoadBlockControl.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/MessageBoxHandler.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/SoundResources.h"
#include "scenes/SceneKit.h"

using namespace scenekit;
using eng::Vec2;

namespace {

constexpr int kStalls = kStallCount;
constexpr int kPhotosPerStall = 3;
// These counts bound the registration loops, and paths number from 0. One look gets 5 x 15 skin, 5
// x 4 x 2 hair, 5 x 8 cloth and 5 apron pictures: 160, so the two looks make 320.
constexpr int kSkins = 5, kHairStyles = 5, kHairColors = 4, kCloths = 5, kAprons = 5;
// These also size the rect tables. Raising one without adding a row still compiles and leaves the
// new part with a default rect; lowering one below the rows given does not compile.
constexpr int kSkinParts = 15, kHairParts = 2, kClothParts = 8;

// The position is the part's centre, measured from the doll's centre with y up. Skin part 0 at y
// 160 and 120 tall runs from 100 to 220.
struct PartRect {
    Vec2 pos, size;
};

// A paper-doll layout of the picture's parts, 300 x 500 around its centre.
const PartRect kSkinRects[kSkinParts] = {
    {{0, 160}, {110, 120}},   {{-62, 160}, {20, 36}},   {{62, 160}, {20, 36}},  {{0, 88}, {40, 24}},
    {{0, 20}, {120, 120}},    {{-84, 40}, {36, 90}},    {{84, 40}, {36, 90}},   {{-92, -30}, {32, 70}},
    {{92, -30}, {32, 70}},    {{-96, -80}, {30, 30}},   {{96, -80}, {30, 30}},  {{-30, -130}, {44, 110}},
    {{30, -130}, {44, 110}},  {{-32, -215}, {50, 30}},  {{32, -215}, {50, 30}},
};
// Entry 0 is the back hair and entry 1 the fringe. Entry 0 reaches the pictures only through the
// male look; the female look puts its own rect in its place, with the same top edge at 230 but a
// lower end, 40 instead of 120.
const PartRect kHairRects[kHairParts] = {{{0, 175}, {130, 110}}, {{0, 205}, {120, 50}}};
// The female look's back hair falls to the shoulders, so the two looks differ at a glance.
const PartRect kLongBackHair = {{0, 135}, {150, 190}};
const PartRect kClothRects[kClothParts] = {
    {{0, 30}, {130, 110}},   {{-84, 50}, {40, 70}},   {{84, 50}, {40, 70}},   {{0, -45}, {124, 40}},
    {{-30, -110}, {48, 70}}, {{30, -110}, {48, 70}},  {{-32, -205}, {54, 28}}, {{32, -205}, {54, 28}},
};
const PartRect kApronRect = {{0, -20}, {110, 150}};

// Both looks share these pictures. The two eyes name one path, so it is registered twice with the
// same size. The mouth's look starts as a copy of the eye's, keeping the ellipse and the hidden
// label and changing just the fill.
void RegisterFace() {
    for (const FacePart& f : FaceParts()) eng::Resources::AddSprite(f.path, f.size.x, f.size.y, " ");
    eng::PlaceholderLook eye;
    eye.shape = eng::PlaceholderLook::Shape::Ellipse;
    eye.fill = {0.12f, 0.08f, 0.06f, 1};
    eye.showLabel = false;
    eng::Resources::SetLook("MC/Face/Eye", eye);
    eng::PlaceholderLook mouth = eye;
    mouth.fill = {0.75f, 0.3f, 0.3f, 1};
    eng::Resources::SetLook("MC/Face/Mouth", mouth);
}

// The prefix must end in a slash, since the picture paths are made by plain joining: prefix,
// "Skin/", number.
struct Look {
    const char* templ;   // "MC/Male_UI"
    const char* prefix;  // path prefix of its pictures
    const char* label;   // short name for placeholders
    PartRect backHair;
};
const Look kLooks[] = {{"MC/Male_UI", "MC/Male_UI/", "M", kHairRects[0]},
                       {"MC/Female_UI", "MC/Female_UI/", "F", kLongBackHair}};

// Registers the pictures of one look for each of its options, then a template that builds the doll
// from option 0. The path scheme here and the four path prefixes given to the model must stay in
// step.
void RegisterLook(const Look& look) {
    const std::string p = look.prefix;
    const std::string l = look.label;
    for (int s = 0; s < kSkins; ++s)
        for (int k = 0; k < kSkinParts; ++k)
            eng::Resources::AddSprite(p + "Skin/" + std::to_string(s) + "/" + std::to_string(k), kSkinRects[k].size.x,
                                      kSkinRects[k].size.y, l + " skin" + std::to_string(s));
    for (int s = 0; s < kHairStyles; ++s)
        for (int c = 0; c < kHairColors; ++c)
            for (int k = 0; k < kHairParts; ++k) {
                // Only part 0 differs between the looks. Style 2, colour 3, part 1 becomes
                // "Hair/2/c31": colour and part are joined without a separator, which stays
                // unambiguous while the part number has one digit.
                const PartRect& r = k == 0 ? look.backHair : kHairRects[k];
                eng::Resources::AddSprite(p + "Hair/" + std::to_string(s) + "/c" + std::to_string(c) + std::to_string(k),
                                          r.size.x, r.size.y, l + " hair" + std::to_string(s) + " c" + std::to_string(c));
            }
    for (int s = 0; s < kCloths; ++s)
        for (int k = 0; k < kClothParts; ++k)
            eng::Resources::AddSprite(p + "Cloth/" + std::to_string(s) + "/" + std::to_string(k), kClothRects[k].size.x,
                                      kClothRects[k].size.y, l + " cloth" + std::to_string(s));
    for (int s = 0; s < kAprons; ++s)
        eng::Resources::AddSprite(p + "Apron/" + std::to_string(s), kApronRect.size.x, kApronRect.size.y,
                                  l + " apron" + std::to_string(s));

    // The path prefix and back hair rect are captured by value because the template keeps the
    // lambda after this function has returned and its local strings are gone.
    eng::Resources::RegisterTemplate(look.templ, [p, backHair = look.backHair](eng::GameObject& root) {
        eng::RectOf(&root)->SetSizeDelta({300, 500});
        auto* model = root.AddComponent<PlayerModelControlUI>();
        model->skinPath = p + "Skin/";
        model->hairPath = p + "Hair/";
        model->clothPath = p + "Cloth/";
        model->apronPath = p + "Apron/";
        auto part = [&](const std::string& name, const PartRect& r, const std::string& path) {
            return AddImage(Ui(name, &root.transform(), r.pos, r.size), path);
        };
        // Back to front: back hair, body, face, clothes, apron, fringe. The template shows look 0.
        model->allHair.push_back(part("Hair0", backHair, p + "Hair/0/c00"));
        // Parts are appended in path order, so an index in the model's list equals the last number
        // of the picture's path. Changing the order of these loops changes both that match and
        // what is drawn on top.
        for (int k = 0; k < kSkinParts; ++k)
            model->allSkin.push_back(part("Skin" + std::to_string(k), kSkinRects[k], p + "Skin/0/" + std::to_string(k)));
        // The face is drawn but not handed to the model's lists, since its pictures do not vary
        // with the skin, hair or cloth chosen.
        for (const FacePart& f : FaceParts()) part(f.name, {f.pos, f.size}, f.path);
        for (int k = 0; k < kClothParts; ++k)
            model->allCloth.push_back(part("Cloth" + std::to_string(k), kClothRects[k], p + "Cloth/0/" + std::to_string(k)));
        model->apron = part("Apron", kApronRect, p + "Apron/0");
        // Starts at 1 because part 0, the back hair, went in first, behind the body. The hair list
        // still ends up in part order.
        for (int k = 1; k < kHairParts; ++k)
            model->allHair.push_back(part("Hair" + std::to_string(k), kHairRects[k], p + "Hair/0/c0" + std::to_string(k)));
    });
}

// The component sits on a holder that stays active, while the hidden group is on the panel below
// it. AddGroup switches the panel's object off, so putting both on one object would switch the
// component off too.
void BuildMessageBox(eng::Transform* overlay, GameSystem* gs) {
    auto* holder = Fill("MessageBox", overlay);
    auto* box = holder->AddComponent<MessageBoxHandler>();
    auto* panel = Fill("Box", &holder->transform());
    box->selfCanvas = AddGroup(panel, false);
    AddImage(Fill("Dim", &panel->transform()), "", {0, 0, 0, 0.6f});
    auto* window = Ui("Window", &panel->transform(), {0, 0}, {640, 400});
    AddImage(window, "UI/MessageBox/Window");
    box->header = Label("Header", &window->transform(), "", {0, 140}, {560, 60}, 36);
    box->header->color = {0.35f, 0.15f, 0.05f, 1};
    box->detailText = Label("Detail", &window->transform(), "", {0, 20}, {560, 170}, 28);
    box->detailText->color = {0.2f, 0.15f, 0.1f, 1};

    // The layout group places the buttons, so their own positions are left at 0. Both together
    // take 200 + 60 + 200 = 460 of the 600 wide row.
    auto* row = Ui("Buttons", &window->transform(), {0, -135}, {600, 80});
    auto* layout = row->AddComponent<eng::HorizontalLayoutGroup>();
    layout->childAlignment = eng::TextAnchor::MiddleCenter;
    layout->spacing = 60;
    // The single space is needed: AddButton makes no "Label" child for an empty text, and the
    // lookups below use that child without a null check.
    eng::Button* confirm = AddButton("ConfirmBtn", &row->transform(), {0, 0}, {200, 70}, "UI/MessageBox/Button", " ");
    confirm->AddBinding(box, "Confirm");
    eng::Button* cancel = AddButton("CancelBtn", &row->transform(), {0, 0}, {200, 70}, "UI/MessageBox/Button", " ");
    cancel->AddBinding(box, "Cancel");
    auto* confirmLabel = confirm->gameObject()->transform().Find("Label")->gameObject()->GetComponent<eng::Text>();
    auto* cancelLabel = cancel->gameObject()->transform().Find("Label")->gameObject()->GetComponent<eng::Text>();
    // Moves the captions right to make room for the icons, which are 40 wide at x -70 and so cover
    // -90 to -50 of a button that starts at -100.
    eng::RectOf(confirmLabel->gameObject())->SetAnchoredPosition({18, 0});
    eng::RectOf(cancelLabel->gameObject())->SetAnchoredPosition({18, 0});
    box->btnText = {confirmLabel, cancelLabel};
    auto icon = [](const char* name, eng::Button* on, const char* path) {
        auto* go = Ui(name, &on->transform(), {-70, 0}, {40, 40});
        AddImage(go, path)->raycastTarget = false;
        return go;
    };
    // The list is by position: OK, cancel, close. The OK and close icons lie on the same spot of
    // the confirm button, so showing both would draw one over the other.
    box->buttonObj = {icon("IconOK", confirm, "UI/MessageBox/IconOK"), icon("IconCancel", cancel, "UI/MessageBox/IconCancel"),
                      icon("IconClose", confirm, "UI/MessageBox/IconClose")};
    box->cancelBtn = cancel->gameObject();
    gs->messageBox = box;
}

// Builds three load styles on one panel, which starts hidden, and gives the finished component to
// GameSystem. The picture behind the styles is made first so that it stays at the back.
void BuildLoadingScreen(eng::Transform* overlay, GameSystem* gs) {
    auto* holder = Fill("Loading", overlay);
    auto* panel = Fill("Panel", &holder->transform());
    // Filled in before the component wakes: it reads its lists at creation.
    auto* load = holder->AddComponent<LoadBlockControl>();
    load->selfCanvas = AddGroup(panel, false);
    AddImage(Fill("Back", &panel->transform()), "", {0.09f, 0.07f, 0.06f, 0.96f});

    // Each style starts with alpha 0 but its object stays active, unlike a group from AddGroup.
    // Styles are appended in call order, and each adds one text through loadLabel, so style n and
    // text n belong together. A style without a text would shift the pairs after it.
    auto style = [&](const char* name) {
        auto* go = Ui(name, &panel->transform(), {0, 0}, {1280, 720});
        auto* group = go->AddComponent<eng::CanvasGroup>();
        group->alpha = 0;
        load->loadStyle.push_back(group);
        return go;
    };
    auto loadLabel = [&](const char* name, eng::GameObject* on, Vec2 pos) {
        auto* label = Label(name, &on->transform(), "", pos, {600, 50}, 32);
        label->outline = true;
        load->loadText.push_back(label);
    };

    auto* saving = style("Style0");
    AddImage(Ui("SaveIcon", &saving->transform(), {0, 40}, {96, 96}), "UI/Loading/SaveIcon");
    loadLabel("LoadText0", saving, {0, -50});

    auto* bar = style("Style1");
    loadLabel("LoadText1", bar, {0, -230});

    auto* stall = style("Style2");
    load->hintText = Label("Hint", &stall->transform(), "", {0, 290}, {900, 70}, 44);
    load->hintText->outline = true;
    // The two photos cover x -180 to 200 and 220 to 600, which leaves the left side to the
    // character. Their sprites are not set here. The registered photos are 420 x 280, so keeping
    // the aspect at 380 wide gives a height of about 253 in the 255 high rect.
    load->foodPhoto = {AddImage(Ui("Photo0", &stall->transform(), {10, 40}, {380, 255}), ""),
                       AddImage(Ui("Photo1", &stall->transform(), {410, 40}, {380, 255}), "")};
    for (auto* photo : load->foodPhoto) photo->preserveAspect = true;
    loadLabel("LoadText2", stall, {0, -230});

    // A point without a size, used as a parent. Its scale applies to what is placed under it: a
    // 300 x 500 doll would take 240 x 400.
    auto* chara = Ui("CharaPoint", &panel->transform(), {-470, -20}, {0, 0});
    chara->transform().SetLocalScale({0.8f, 0.8f, 1});
    load->characterPoint = &chara->transform();

    // The bar is a child of the panel and not of a style, so the alpha of the styles does not
    // affect it.
    load->loadBar = Ui("Bar", &panel->transform(), {0, -290}, {820, 34});
    AddImage(load->loadBar, "UI/Loading/BarBack");
    auto* fill = AddImage(Fill("Fill", &load->loadBar->transform()), "UI/Loading/BarFill");
    fill->type = eng::ImageType::Filled;
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    load->loadFill = fill;
    gs->blockControl = load;
}

// These are world objects, not UI. The filler lies at z 50 with a sorting order of -1000 to stay
// behind the scene's other sprites, and the mask is a bare transform handed to the component.
void BuildFillerScale() {
    auto* go = eng::GameObject::Create("FillerScale");
    auto* fit = go->AddComponent<FillerScale>();
    auto* filler = eng::GameObject::Create("Filler", &go->transform());
    filler->transform().SetLocalPosition({0, 0, 50});
    auto* sr = filler->AddComponent<eng::SpriteRenderer>();
    sr->sprite = eng::Resources::LoadSprite("UI/Filler");
    sr->color = {0.06f, 0.05f, 0.05f, 1};
    sr->sortingOrder = -1000;
    fit->filler = sr;
    fit->fillerMask = &eng::GameObject::Create("Mask", &go->transform())->transform();
}

// Canvas order 1000 puts the log above GameSystem's canvas at 100. The text covers x -630 to -30
// and y 110 to 350, the upper left of the 1280 x 720 reference.
void BuildDebugger() {
    auto* go = NewCanvas("Debugger", 1000);
    auto* dbg = go->AddComponent<Debugger>();
    dbg->debugText = Label("Log", &go->transform(), "", {-330, 230}, {600, 240}, 14, eng::TextAnchor::UpperLeft);
    dbg->debugText->color = {1, 1, 0.6f, 0.9f};
}

}  // namespace

// The list is made on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<FacePart>& FaceParts() {
    static const std::vector<FacePart> parts = {
        {"EyeL", {-18, 150}, {12, 16}, "MC/Face/Eye"}, {"EyeR", {18, 150}, {12, 16}, "MC/Face/Eye"}, {"Mouth", {0, 126}, {26, 10}, "MC/Face/Mouth"}};
    return parts;
}

void RegisterPersistentResources() {
    RegisterFace();
    RegisterSoundResources();
    eng::Resources::AddSprite("UI/Filler", 1920, 1080, "filler");
    eng::Resources::AddSprite("UI/MessageBox/Window", 640, 400, "message");
    eng::Resources::AddSprite("UI/MessageBox/Button", 200, 70, "button");
    eng::Resources::AddSprite("UI/MessageBox/IconOK", 40, 40, "ok");
    eng::Resources::AddSprite("UI/MessageBox/IconCancel", 40, 40, "x");
    eng::Resources::AddSprite("UI/MessageBox/IconClose", 40, 40, "close");
    eng::Resources::AddSprite("UI/Loading/SaveIcon", 96, 96, "save");
    eng::Resources::AddSprite("UI/Loading/BarBack", 820, 34, "bar");
    eng::Resources::AddSprite("UI/Loading/BarFill", 820, 34, "fill");
    // Photo paths are "Loading/stall/photo", both from 0, so stall 2 has "Loading/2/0" to
    // "Loading/2/2".
    for (int s = 0; s < kStalls; ++s)
        for (int n = 0; n < kPhotosPerStall; ++n)
            eng::Resources::AddSprite("Loading/" + std::to_string(s) + "/" + std::to_string(n), 420, 280,
                                      "stall " + std::to_string(s) + " photo " + std::to_string(n));
    for (const Look& look : kLooks) RegisterLook(look);
}

eng::GameObject* BuildPersistentRoot() {
    // The components read their scene references when they wake: wake them all together.
    eng::World::Get().BeginBuild();
    auto* root = NewCanvas("GameSystem", 100);
    // The blocker below fills the whole screen, so this group must start without blocking raycasts
    // or the scene could not be touched.
    auto* overlay = root->AddComponent<eng::CanvasGroup>();
    overlay->interactable = false;
    overlay->blocksRaycasts = false;
    auto* gs = root->AddComponent<GameSystem>();
    // Stops touches to the scene while the overlay blocks; never drawn.
    AddImage(Fill("Blocker", &root->transform()), "", {0, 0, 0, 0});
    // Siblings draw in the order they are made: the message box comes last and so lies over the
    // loading screen, and both lie over the blocker.
    BuildLoadingScreen(&root->transform(), gs);
    BuildMessageBox(&root->transform(), gs);

    eng::GameObject::Create("PlayerData", &root->transform())->AddComponent<PlayerData>();

    auto* soundGo = eng::GameObject::Create("Sound", &root->transform());
    auto* sound = soundGo->AddComponent<SoundController>();
    sound->bgm = eng::GameObject::Create("Bgm", &soundGo->transform())->AddComponent<eng::AudioSource>();
    sound->bgm->loop = true;
    sound->sfx = eng::GameObject::Create("Sfx", &soundGo->transform())->AddComponent<eng::AudioSource>();
    sound->bgmClip = LoadMusicClips();
    // Music 0 is what the source carries from the start: splash and login are not silent.
    if (!sound->bgmClip.empty() && sound->bgmClip[0]) {
        // Set before the batch ends, so the source already has its clip when it wakes. With no
        // clips, or a null first one, it stays without music and does not play on waking.
        sound->bgm->clip = sound->bgmClip[0];
        sound->bgm->playOnAwake = true;
    }

    BuildFillerScale();
    BuildDebugger();
    // Every field that a component reads on waking has to be set before this call.
    eng::World::Get().EndBuild();
    return root;
}
