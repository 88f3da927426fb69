#include "scenes/parts/SettingsPanel.h"

#include <string>

#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/GameSettings.h"
#include "scenes/SceneKit.h"

using namespace scenekit;
using eng::Vec2;

namespace settingspanel {

namespace {

constexpr float kHandleOn = 30;  // the mute handle's x while the sound is on
const eng::Color kInk{0.3f, 0.15f, 0.05f, 1};

eng::Text* Ink(eng::Text* t) {
    t->color = kInk;
    return t;
}

// One volume row: name, slider with its bar, mute switch.
void VolumeRow(GameSettings* gs, eng::Transform* wt, float y, const char* th, const char* en, bool music) {
    Localized(Ink(Label(music ? "MusicName" : "EffectName", wt, "", {-300, y}, {200, 50}, 28, eng::TextAnchor::MiddleLeft)),
              th, en);
    auto* barGo = Ui(music ? "MusicBar" : "EffectBar", wt, {20, y}, {380, 24});
    AddImage(barGo, "", {0.35f, 0.3f, 0.25f, 1});
    auto* fillGo = Fill("Fill", &barGo->transform());
    eng::Image* fill = AddImage(fillGo, "Settings/Bar", {1, 1, 1, 1});
    fill->type = eng::ImageType::Filled;
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->raycastTarget = false;
    fill->color = {1, 1, 1, 1};
    // The slider lies over the bar: a bar with a thin handle.
    auto* sliderGo = Ui("Slider", &barGo->transform(), {0, 0}, {380, 50});
    AddImage(sliderGo, "", {1, 1, 1, 0.01f});
    auto* scroll = sliderGo->AddComponent<eng::Scrollbar>();
    scroll->SetSize(0);
    auto* area = Ui("Area", &sliderGo->transform(), {0, 0}, {360, 50});
    // As tall as its own slider: the scrollbar stretches it over the area's height.
    auto* knob = Ui("Knob", &area->transform(), {0, 0}, {24, 0});
    AddImage(knob, "", {0.95f, 0.6f, 0.1f, 1})->raycastTarget = false;
    scroll->handleRect = knob->GetComponent<eng::RectTransform>();
    scroll->valueBindings.push_back(eng::Bind(gs, music ? "OnBGMValueChanged" : "OnSFXValueChanged"));

    eng::Button* mute = AddButton(music ? "MusicMute" : "EffectMute", wt, {300, y}, {120, 56}, "Settings/Switch");
    mute->AddBinding(gs, music ? "ToggleMuteBGM" : "ToggleMuteSFX");
    auto* handle = Ui("Handle", &mute->transform(), {kHandleOn, 0}, {52, 52});
    AddImage(handle, "", {0.95f, 0.95f, 0.9f, 1})->raycastTarget = false;
    if (music) {
        gs->bgmScroll = scroll;
        gs->bgmBar = fill;
        gs->bgmMuteHandle = handle->GetComponent<eng::RectTransform>();
    } else {
        gs->sfxScroll = scroll;
        gs->sfxBar = fill;
        gs->sfxMuteHandle = handle->GetComponent<eng::RectTransform>();
    }
}

eng::Button* Action(GameSettings* gs, eng::Transform* wt, const char* name, Vec2 pos, const char* th, const char* en,
                    const char* method, eng::BindArg arg = {}, bool chosen = false) {
    eng::Button* b = AddButton(name, wt, pos, {240, 70}, chosen ? "Settings/Chosen" : "Settings/Button", " ");
    Localized(ButtonLabel(b), th, en);
    b->AddBinding(gs, method, arg);
    b->AddBinding(gs, "PlayBtnSound");
    return b;
}

}  // namespace

void RegisterSettingsResources() {
    eng::Resources::AddSprite("Settings/Window", 900, 620, " ");
    SetPlainLook("Settings/Window", kLightCard);  // the panel's dark ink reads on it
    // The panel whitens the bar or half-fades it when muted; the picture gives it a colour that
    // stands out from the card.
    eng::Resources::AddSprite("Settings/Bar", 380, 24, " ");
    SetPlainLook("Settings/Bar", {0.35f, 0.7f, 0.35f, 1});
    eng::Resources::AddSprite("Settings/Button", 240, 70, " ");
    eng::Resources::AddSprite("Settings/Chosen", 240, 70, " ");
    eng::Resources::SetLook("Settings/Chosen", ChosenLook());
    eng::Resources::AddSprite("Settings/Switch", 120, 56, " ");
    eng::Resources::AddSprite("Settings/Open", 100, 70, " ");
    eng::Resources::AddSprite("Settings/Close", 64, 64, "X");
}

// Takes any parent, so the button can sit on another canvas; pair it with BuildSettings called
// with withButton false to avoid having two.
eng::Button* AddOpenButton(GameSettings* settings, eng::Transform* parent, Vec2 pos, Vec2 size) {
    eng::Button* open = AddButton("SettingsBtn", parent, pos, size, "Settings/Open", " ");
    Localized(ButtonLabel(open), "ตั้งค่า", "Settings");
    open->AddBinding(settings, "SetShow", true);
    return open;
}

GameSettings* BuildSettings(Vec2 buttonPos, bool withButton) {
    auto* canvas = NewCanvas("SettingsCanvas", 45);
    auto* ct = &canvas->transform();
    auto* gs = canvas->AddComponent<GameSettings>();
    if (withButton) AddOpenButton(gs, ct, buttonPos, {130, 64});

    auto* blocker = Fill("Blocker", ct);
    AddImage(blocker, "", {0, 0, 0, 0});
    blocker->SetActive(false);
    gs->blocker = blocker;

    auto* panel = Fill("Panel", ct);
    gs->selfCanvas = AddGroup(panel, false);
    panel->SetActive(true);  // faded, not switched off: the panel sets itself up while hidden
    // The panel dims and holds what lies beneath in every scene, the pause panel of a stall too.
    AddImage(Fill("Dim", &panel->transform()), "", {0, 0, 0, 0.5f});
    // Below the top buttons that stay over every panel.
    auto* window = Ui("Window", &panel->transform(), {0, -25}, {900, 560});
    AddImage(window, "Settings/Window");
    auto* wt = &window->transform();

    const struct {
        const char* th;
        const char* en;
        float y;
    } topics[] = {{"เสียง", "Sound", 225}, {"ภาษา", "Language", 10}, {"บัญชี", "Account", -130}};
    for (int i = 0; i < 3; ++i)
        gs->topicTxt.push_back(Localized(
            Ink(Label("Topic" + std::to_string(i), wt, "", {-250, topics[i].y}, {340, 56}, 34, eng::TextAnchor::MiddleLeft)),
            topics[i].th, topics[i].en));
    VolumeRow(gs, wt, 150, "เพลง", "Music", true);
    VolumeRow(gs, wt, 75, "เสียงประกอบ", "Effects", false);

    // The language in force is marked; changing it builds the scene again.
    const bool english = GlobalSettings::lang == "EN";
    Action(gs, wt, "LangTH", {-130, -55}, "ไทย", "ไทย", "ChangeLanguage", 0, !english);
    Action(gs, wt, "LangEN", {130, -55}, "English", "English", "ChangeLanguage", 1, english);

    Action(gs, wt, "BackupBtn", {-280, -205}, "แบคอัพเซฟ", "Save now", "BackupSave");
    Action(gs, wt, "SwapBtn", {0, -205}, "สลับบัญชี", "Swap account", "SwapID");
    Action(gs, wt, "DeleteBtn", {280, -205}, "ลบข้อมูล", "Delete save", "ConfirmClearSave");
    Localized(Ink(Label("PlayerHead", wt, "", {-30, -130}, {140, 44}, 24, eng::TextAnchor::MiddleRight)), "ผู้เล่น", "Player");
    gs->playerName = Ink(Label("PlayerName", wt, "", {160, -130}, {220, 44}, 26, eng::TextAnchor::MiddleLeft));
    Localized(Ink(Label("IDHead", wt, "", {300, -130}, {60, 44}, 22, eng::TextAnchor::MiddleRight)), "รหัส", "ID");
    gs->playerID = Ink(Label("PlayerID", wt, "", {385, -130}, {100, 44}, 24, eng::TextAnchor::MiddleLeft));

    eng::Button* close = AddButton("CloseBtn", wt, {410, 235}, {64, 64}, "Settings/Close");
    close->AddBinding(gs, "SetShow", false);
    return gs;
}

}  // namespace settingspanel
