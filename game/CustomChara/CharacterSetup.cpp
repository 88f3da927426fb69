/*
 * Runs the creation screen: pick a gender, confirm it, type a name, then store both and go to the
 * customisation scene. tempPlayerName holds the last accepted name, and OnNameChange puts it back
 * in the field when a new text is refused. The name rules rest on one strict UTF-8 decoder,
 * NextCodePoint, used for refusing, measuring and cutting alike. nowGender stays -1 until a choice
 * is made, which blocks the later steps.
 */
#include "game/CustomChara/CharacterSetup.h"

#include "engine/core/log.h"
#include "engine/core/ui.h"
#include "game/Main/GameSystem.h"
#include "game/Main/LoadBlockControl.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/SoundController.h"

namespace {

void PlaySound(const char* key) {
    if (SoundController::instance) SoundController::instance->PlaySfx(key);
}

// Strict UTF-8: shortest forms only, no surrogates, nothing past U+10FFFF. False at a bad byte.
bool NextCodePoint(const std::string& s, size_t& i, char32_t& cp) {
    // The caller must ensure i is inside s. On failure i is left where it was, so a caller that
    // goes on has to step over the byte itself or it would loop forever.
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len;
    char32_t min;
    if (b0 < 0x80) {
        cp = b0;
        ++i;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return false;
    }
    // A sequence cut off by the end of the string is bad, and checking here keeps the loop below
    // from reading past it.
    if (i + static_cast<size_t>(len) > s.size()) return false;
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) return false;
        // Each following byte adds six bits: E0 B8 81 gives 0, then 0x38, then 0x0E01.
        cp = (cp << 6) | (b & 0x3F);
    }
    // min catches overlong forms: C0 80 decodes to 0, which is below 0x80 and so refused.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<size_t>(len);
    return true;
}

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029; }

constexpr char32_t kZwj = 0x200D;

// Marks and joiners that belong to the character before them.
bool ExtendsPrevious(char32_t cp) {
    return cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E) ||  // Thai
           (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) || (cp >= 0x1DC0 && cp <= 0x1DFF) ||
           (cp >= 0x20D0 && cp <= 0x20FF) || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xFE20 && cp <= 0xFE2F) ||
           cp == 0x200C || cp == kZwj || (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0100 && cp <= 0xE01EF);
}

// Thai vowels written before the consonant they belong to.
bool LeadsNext(char32_t cp) { return cp >= 0x0E40 && cp <= 0x0E44; }

}  // namespace

bool CharacterSetup::IsRefusedName(const std::string& name) {
    // An empty name passes here; OnNameChange handles emptiness separately.
    size_t i = 0;
    while (i < name.size()) {
        char32_t cp;
        if (!NextCodePoint(name, i, cp)) return true;
        if (cp == U'\\' || IsControl(cp)) return true;
    }
    return false;
}

int CharacterSetup::Utf16Length(const std::string& name) {
    int units = 0;
    size_t i = 0;
    while (i < name.size()) {
        char32_t cp;
        if (!NextCodePoint(name, i, cp)) {
            // A bad byte counts as one replacement character of one unit, the same as in CutName,
            // so the two agree on length.
            ++i;
            cp = 0xFFFD;
        }
        // Code points above U+FFFF take a surrogate pair in UTF-16, so an emoji counts as two.
        units += cp > 0xFFFF ? 2 : 1;
    }
    return units;
}

std::string CharacterSetup::CutName(const std::string& name, int maxUnits) {
    struct Cp {
        char32_t cp;
        size_t start;
    };
    // Byte offsets are kept beside the code points because the limit is counted in units while the
    // final cut is made in bytes.
    std::vector<Cp> cps;
    size_t i = 0;
    while (i < name.size()) {
        const size_t start = i;
        char32_t cp;
        if (!NextCodePoint(name, i, cp)) {
            i = start + 1;
            cp = 0xFFFD;
        }
        cps.push_back({cp, start});
    }
    size_t n = 0;
    int units = 0;
    while (n < cps.size()) {
        const int w = cps[n].cp > 0xFFFF ? 2 : 1;
        // A two-unit character that would pass the limit is left out whole, so a pair is never
        // split.
        if (units + w > maxUnits) break;
        units += w;
        ++n;
    }
    // From here n is a valid index, the first code point left out. Marks are backed over first,
    // then leading vowels, since the first step can expose one: for U+0E40 U+0E01 U+0E34 cut at 2,
    // the mark moves n to 1, the vowel before it moves n to 0, and the result is empty.
    if (n == cps.size()) return name;
    // Back off to the start of the character the cut falls in.
    while (n > 0 && (ExtendsPrevious(cps[n].cp) || cps[n - 1].cp == kZwj)) --n;
    while (n > 0 && LeadsNext(cps[n - 1].cp)) --n;
    return name.substr(0, n < cps.size() ? cps[n].start : name.size());
}

void CharacterSetup::Start() {
    tempPlayerName = PlayerData::instance ? PlayerData::instance->playerName : std::string();
    // The save file is outside input: a stored name gets the same rules as a typed one.
    if (IsRefusedName(tempPlayerName)) tempPlayerName = "";
    else if (Utf16Length(tempPlayerName) > kNameLimit) tempPlayerName = CutName(tempPlayerName, kNameLimit);
    if (playerName) playerName->SetText(tempPlayerName);
}

void CharacterSetup::ChooseGender(int genderID) {
    // The rest relies on 0 or 1: the other gender is found as 1 - genderID.
    if (genderID != 0 && genderID != 1) {
        eng::Log("No gender " + std::to_string(genderID));
        return;
    }
    const int other = 1 - genderID;
    auto icon = [&](int i) { return i < static_cast<int>(iconSprite.size()) ? iconSprite[static_cast<size_t>(i)] : nullptr; };
    // Pictures come in pairs, chosen then not chosen. Choosing 1 gives gender 1 picture 2 and
    // gender 0 picture 1. The chosen button is switched off, the other on.
    auto set = [&](int g, bool interactable, int picture) {
        if (g < static_cast<int>(genderBtn.size()) && genderBtn[static_cast<size_t>(g)])
            genderBtn[static_cast<size_t>(g)]->interactable = interactable;
        if (g < static_cast<int>(genderIcon.size()) && genderIcon[static_cast<size_t>(g)])
            genderIcon[static_cast<size_t>(g)]->sprite = icon(picture);
    };
    set(genderID, false, genderID * 2);
    set(other, true, other * 2 + 1);
    PlaySound("Button1");
    nowGender = genderID;
    if (confirmGenderBtn) confirmGenderBtn->interactable = true;
}

void CharacterSetup::ConfirmGender() {
    // Without a choice the gender step stays up.
    if (nowGender != 0 && nowGender != 1) return;
    if (selectGroup.size() > 0 && selectGroup[0]) selectGroup[0]->SetActive(false);
    if (selectGroup.size() > 1 && selectGroup[1]) selectGroup[1]->SetActive(true);
    for (size_t g = 0; g < charaModel.size(); ++g)
        if (charaModel[g]) charaModel[g]->SetActive(static_cast<int>(g) == nowGender);
    PlaySound("Button1");
}

void CharacterSetup::OnNameChange() {
    if (!playerName) return;
    std::string text = playerName->text();
    // Clearing the field also brings the last accepted name back.
    if (text.empty() || IsRefusedName(text)) {
        playerName->SetText(tempPlayerName);
    } else {
        if (Utf16Length(text) > kNameLimit) {
            text = CutName(text, kNameLimit);
            playerName->SetText(text);
        }
        // A cut that leaves nothing (one letter under a pile of marks) keeps the last name.
        if (text.empty()) playerName->SetText(tempPlayerName);
        else tempPlayerName = text;
        PlaySound("Button1");
    }
    eng::Log("New player name: " + playerName->text());
    // Read from the field after any restoring, so a refused text leaves the start button on if an
    // earlier name came back, and off if there was none.
    const bool named = !playerName->text().empty();
    if (named) eng::Log("Set starbtn true");
    if (startBtn) startBtn->interactable = named;
}

void CharacterSetup::EnterCustomize() {
    // nowGender is passed on to the loading screen and the player data below, so -1 must not get
    // through.
    if (!playerName || (nowGender != 0 && nowGender != 1)) return;
    // Only an accepted name leaves this screen.
    if (playerName->text() != tempPlayerName) OnNameChange();
    // The check above may have put back an empty name, so the field is read again.
    if (playerName->text().empty()) return;
    PlaySound("Start");
    // Switched off before the scene change so a second press doesn't start it again.
    if (startBtn) startBtn->interactable = false;
    if (LoadBlockControl::instance) LoadBlockControl::instance->SetChara(nowGender);
    // The name and gender are handed over before the scene change is requested.
    if (PlayerData::instance) PlayerData::instance->UpdateNameAndGender(playerName->text(), nowGender);
    if (GameSystem::instance) GameSystem::instance->GotoScene("CustomizeScene");
}

const eng::MethodTable* CharacterSetup::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("ChooseGender", &CharacterSetup::ChooseGender)
                                          .Method("ConfirmGender", &CharacterSetup::ConfirmGender)
                                          .Method("OnNameChange", &CharacterSetup::OnNameChange)
                                          .Method("EnterCustomize", &CharacterSetup::EnterCustomize);
    return &t;
}

void CharacterSetup::RemapCopy(const eng::CopyMap& m) {
    m(selectGroup, genderBtn, genderIcon, confirmGenderBtn, charaModel, playerName, startBtn);
}
