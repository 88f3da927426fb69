/*
 * Builds an order on a plate by rewriting the plate's text and showing one picture per filled
 * layer. A dropped item goes through PlaceDish, which asks AddLayer whether the plate takes it and
 * only then changes the text, the picture and the carried item. The text is the plate's real
 * state; the pictures merely follow it, and ClearDish resets both.
 */
#include "game/Omlet/OmletDish.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"
#include "game/Gameplay/Stations.h"
#include "game/Utility/SoundController.h"

void OmletDish::Start() {
    allDish.clear();
    if (!dishGroup) return;
    for (int i = 0; i < dishCount && i < dishGroup->childCount(); ++i)
        allDish.push_back(dishGroup->GetChild(i)->gameObject()->GetComponent<eng::SpriteRenderer>());
}

void OmletDish::SetDish(int num) {
    station::OpenPlates(dishGroup, dishCount, num, dishSprite, kEmpty,
                        {station::Call(this, &OmletDish::PlaceDish), station::Call(this, &OmletDish::SelectDish),
                         station::Call(this, &OmletDish::ClearDish)});
}

// Works on texts alone and changes no plate. The result leaves out the "Dish|" prefix, which
// PlaceDish puts back: "Dish|Rice|-|-" with a done PennataEgg gives "Rice|PennataEgg|-" on layer
// 1. A refusal, or a code of no known sort, leaves layer at -1.
OmletDish::Layered OmletDish::AddLayer(const std::string& plateCode, const std::string& c) {
    const ItemCode plate = ItemCode::Parse(plateCode);
    const std::string b = plate.Field(1), e = plate.Field(2), p = plate.Field(3);
    Layered out;
    if (ItemCode::IsRice(c)) {
        if (b == "-") out = {"Rice|" + e + "|" + p, 0, "Rice"};
        else eng::Log("Already has rice");
    } else if (ItemCode::IsDone(c)) {
        const std::string egg = ItemCode::Parse(c).Field(0);
        if (e != "-") eng::Log("Already has egg!");
        else if (egg != "WaterEgg" && b != "Rice") eng::Log("Can't put " + egg + " without rice");
        else if (egg == "WaterEgg" && b != "-") eng::Log("Can't put WaterEgg on dish with rice");
        else out = {b + "|" + egg + "|" + p, 1, egg};
    } else if (ItemCode::IsPaste(c)) {
        const std::string paste = ItemCode::Parse(c).Field(1);
        if (p == "-") out = {b + "|" + e + "|" + paste, 2, paste};
        else eng::Log("Already has Paste");
    }
    return out;
}

void OmletDish::PlaceDish(InteractListener* dishSel) {
    GameplayComponent* gc = GameplayComponent::main.get();
    InteractListener* carried = gc ? gc->objPicking.get() : nullptr;
    if (!carried || !dishSel) return;
    const std::string c = carried->selfText;
    const bool source = ItemCode::IsRice(c) || ItemCode::IsPaste(c);
    // A plate dropped on itself or on another plate is just released. Rice, pastes and done pans
    // are ruled out before IsPlate is asked, so they go on to AddLayer.
    if (carried == dishSel || (!source && !ItemCode::IsDone(c) && ItemCode::IsPlate(c))) {
        gc->ReleaseItem(carried);
        return;
    }
    const Layered next = AddLayer(dishSel->selfText, c);
    if (next.layer < 0) {
        // Sources go straight back; a pan goes home with its timer running again.
        carried->MouseUpAction();
        return;
    }
    eng::Log("newString = " + next.text);
    dishSel->selfText = "Dish|" + next.text;
    eng::Transform& t = dishSel->transform();
    // A plate without this child or its renderer still keeps the new text; only the picture is
    // left out.
    if (next.layer < t.childCount()) {
        if (auto* r = t.GetChild(next.layer)->gameObject()->GetComponent<eng::SpriteRenderer>()) {
            // The layer number picks the folder and the layer text the picture, as in
            // "Omlet/Dish1/PennataEgg".
            const std::string path = "Omlet/Dish" + std::to_string(next.layer) + "/" + next.layerText;
            eng::Log("itemPath: " + path);
            r->sprite = eng::Resources::LoadSprite(path);
            r->SetEnabled(true);
        }
    }
    // Reached only once the plate has taken the item, so a refused one is never used up.
    gc->PlaceItem(carried);
    StartCoroutine(AddAnim(dishSel->gameObject()));
}

void OmletDish::SelectDish(InteractListener* dishSel) {
    // The block stops plates from being picked up; items can still be dropped on them.
    if (!isBlockDrag) station::PickPlate(dishSel, kEmpty);
}

void OmletDish::ClearDish(InteractListener* dishSel) {
    if (!dishSel) return;
    dishSel->selfText = kEmpty;
    eng::Transform& t = dishSel->transform();
    // The sprites are removed but the renderers stay enabled, ready for PlaceDish to fill again.
    for (int L = 0; L < 3 && L < t.childCount(); ++L)
        if (auto* r = t.GetChild(L)->gameObject()->GetComponent<eng::SpriteRenderer>()) r->sprite = nullptr;
    dishSel->ReturnSelf();
}

eng::Routine OmletDish::AddAnim(eng::GameObject* plate) { return station::PlateTook(&animItems, plate, scaleSpeed); }

void OmletDish::RemapCopy(const eng::CopyMap& m) {
    m(dishGroup, allDish);
}
