/*
 * Builds the map's strip of places, moves it so that one place sits in the centre, and turns taps
 * into entering a stall or buying one. Start loads names and sprites and measures a place, then
 * Setup waits for SetPlace to clear isCreateList before it positions the strip. Drags and taps on
 * other places go through MoveScroll, whose handle is kept in snapRoutine so that one scroll runs
 * at a time, and which updates centerPos when it finishes. A locked place leads to ShowShop and
 * later BuildStore, which records the purchase; an owned one leads to EnterPlace.
 */
#include "game/Stage/PlaceSelector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Main/CurrencyDisplay.h"
#include "game/Main/GameData.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/LoadBlockControl.h"
#include "game/Main/PlayerData.h"
#include "game/Stage/MapPlace.h"
#include "game/Stage/MapTutorial.h"
#include "game/Stage/StoreShopManager.h"
#include "game/Utility/MessageBoxHandler.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/UtilityScript.h"

namespace {

void PlaySound(const char* key) {
    if (SoundController::instance) SoundController::instance->PlaySfx(key);
}

eng::SpritePtr SpriteAt(const std::vector<eng::SpritePtr>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : nullptr;
}

// A sprite's own name: the last part of its path.
std::string SpriteName(const eng::SpritePtr& s) {
    if (!s) return {};
    const size_t slash = s->path.rfind('/');
    return slash == std::string::npos ? s->path : s->path.substr(slash + 1);
}

void SetLoadStyle(int style) {
    if (LoadBlockControl::instance) LoadBlockControl::instance->SetStyle(style);
}

}  // namespace

// Searches the player's stage records for the store standing on a place. With store 3 recorded at
// place 7, FindStore(7) gives 3. No match or no player data gives -1, which SetPlace treats as a
// locked place.
int PlaceSelector::FindStore(int placeID) const {
    PlayerData* data = PlayerData::instance.get();
    if (!data) return -1;
    for (int s = 0; s < kPlaceCount; ++s)
        if (data->GetStageInfo(s).placeID == placeID) return s;
    return -1;
}

void PlaceSelector::Start() {
    storeList = GameData::GetGameName();
    placeList = GameData::GetPlaceName();
    allPlate = eng::Resources::LoadAllSprites("Map/nameplate");
    allPlateLock = eng::Resources::LoadAllSprites("Map/nameplate_lock");
    allPlace = eng::Resources::LoadAllSprites("Map/building");
    allPlaceLock = eng::Resources::LoadAllSprites("Map/building_lock");
    basePos = StripPosition();
    // The place width is the template's own: build it once aside to read it.
    if (eng::GameObject* probe = eng::Resources::Instantiate(placeObj)) {
        probe->SetActive(false);
        // If the template cannot be built, objX stays 0, and SnapList and MoveScroll test for that
        // before dividing by it.
        objX = eng::RectOf(probe)->width();
        eng::Destroy(probe);
    }
    if (shopManager) shopManager->Initial(this, storeList, placeList);
    StartCoroutine(Setup());
}

void PlaceSelector::CreatePlace(int id, eng::SpritePtr name, eng::SpritePtr place, const std::string& store,
                                bool isLocked) {
    if (!placeGroup) return;
    eng::GameObject* go = eng::Resources::Instantiate(placeObj, &placeGroup->transform());
    if (!go) return;
    go->name = "Place" + std::to_string(id);
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalScale({1, 1, 1});
    MapPlace* mapPlace = go->GetComponent<MapPlace>();
    if (!mapPlace) {
        eng::Log("CreatePlace: the place template has no MapPlace");
        eng::Destroy(go);
        return;
    }
    mapPlace->Init(id, std::move(name), std::move(place), isLocked ? std::string() : store, OnPlace(isLocked));
    go->SetActive(true);
    // selfIndex is the position on the strip and counts places actually built, so it matches id as
    // long as no earlier place failed to build.
    mapPlace->selfIndex = createCount;
    if (createCount >= 0 && createCount < static_cast<int>(allMapPlace.size()))
        allMapPlace[static_cast<size_t>(createCount)] = mapPlace;
    ++createCount;
}

// Builds one place per frame, so the work is spread over ten frames. Index order matters because
// CreatePlace hands out strip positions by counting.
eng::Routine PlaceSelector::SetPlace() {
    allMapPlace.assign(kPlaceCount, nullptr);
    for (int i = 0; i < kPlaceCount; ++i) {
        eng::Log(SpriteName(SpriteAt(allPlace, i)));
        const int s = FindStore(i);
        if (s == -1)
            CreatePlace(i, SpriteAt(allPlateLock, i), SpriteAt(allPlaceLock, i), "", true);
        else
            CreatePlace(i, SpriteAt(allPlate, i), SpriteAt(allPlace, i),
                        s < static_cast<int>(storeList.size()) ? storeList[static_cast<size_t>(s)] : "", false);
        co_await eng::EndOfFrame();
    }
    if (currency) currency->UpdateSelf();
    isCreateList = false;
}

eng::Routine PlaceSelector::Setup() {
    do {
        co_await eng::EndOfFrame();
    } while (GameSystem::instance && GameSystem::instance->CheckLoading());
    SetLoadStyle(1);
    while (isCreateList) co_await eng::EndOfFrame();

    // -1 means no place was remembered, and centerPos keeps its value. Anything else is forced
    // into 0..9, so a stored 12 opens on place 9.
    if (GlobalSettings::selPlace != -1) centerPos = std::clamp(GlobalSettings::selPlace, 0, kPlaceCount - 1);
    if (placeGroup) placeGroup->gameObject()->SetActive(true);
    co_await eng::EndOfFrame();

    SetStrip(PlacePosition(static_cast<float>(centerPos)));
    if (MapPlace* p = PlaceAt(centerPos)) p->ShowBuyPlate(true);
    SetLoadStyle(-1);

    if (isTutorial) {
        // The first purchase must be affordable: when the check for 500 fails, 500 is added to
        // what is there, so 120 coins become 620, not 500.
        if (PlayerData* data = PlayerData::instance.get(); data && !data->CheckMoney(500)) {
            data->AddMoney(500);
            if (currency) currency->UpdateSelf();
        }
        if (turorial) turorial->StartCoroutine(turorial->SetTutorial0());
    }
}

void PlaceSelector::BeginDrag(InteractListener*) {
    // The finger takes the strip: a settling scroll would fight it.
    StopScroll();
    beginPos = eng::Input::mousePosition();
}

void PlaceSelector::SnapList() { eng::Log("Do Snap"); }

// Chooses the place to settle on from the strip's position and the drag's direction. The strip
// moves left as the index grows, so p is the index with its fraction: at width 400 and x = -920, p
// is 2.3 and f is 0.3.
void PlaceSelector::SnapList(InteractListener*) {
    // A drag that ends during a settling scroll settles afresh from where it was left.
    StopScroll();
    if (objX <= 0) return;
    const eng::Vec3 cur = StripPosition();
    const float p = -cur.x / objX;
    const float f = std::fmod(p, 1.0f);
    const float d = beginPos.x - eng::Input::mousePosition().x;
    if (scroll) scroll->StopMovement();

    eng::Vec3 target = cur;
    if (d < 0) {
        // The finger moved right, towards lower indexes. From place 3, a release at 2.7 settles on
        // 2, and a longer pull to 2.3 goes on to 1.
        target = PlacePosition(f > 0.5f ? p - f : p - f - 1);
    } else if (d > 0) {
        // The finger moved left, towards higher indexes. From place 2, a release at 2.3 falls back
        // to 2, while 2.5 or more goes on to 3.
        target = PlacePosition(f >= 0.5f ? p - f + 1 : p - f);
    } else if (f != 0) {
        // No movement but left between two places (a scroll cut short): the nearest one.
        target = PlacePosition(std::round(p));
    }
    snapRoutine = StartCoroutine(MoveScroll(target));
}

// Slides the strip to toPos in a straight line. The old plate is hidden at the start, but
// centerPos and the new plate are set at the end, so a scroll stopped halfway leaves the old
// centerPos with its plate hidden.
eng::Routine PlaceSelector::MoveScroll(eng::Vec3 toPos) {
    if (centerPos != -1)
        if (MapPlace* p = PlaceAt(centerPos)) p->ShowBuyPlate(false);
    co_await eng::EndOfFrame();
    const eng::Vec3 start = StripPosition();
    float progress = 0;
    while (progress < 1) {
        co_await eng::NextFrame();
        if (GlobalSettings::isPause) continue;
        // At 5 per second the slide takes about 0.2 seconds, whatever the distance; paused frames
        // add nothing.
        progress += eng::Time::deltaTime() * 5;
        const float t = std::clamp(progress, 0.f, 1.f);
        SetStrip(start + (toPos - start) * t);
        // The scroll owns the strip: no coasting from the view's own elastic pull meanwhile.
        if (scroll) scroll->StopMovement();
    }
    SetStrip(toPos);
    if (scroll) scroll->StopMovement();
    const float at = objX > 0 ? std::floor(-toPos.x / objX) : 0;
    // The strip may be sent past either end, but centerPos stays in 0..9: a target at index -1
    // gives 0.
    centerPos = static_cast<int>(std::clamp(at, 0.f, static_cast<float>(kPlaceCount - 1)));
    co_await eng::EndOfFrame();
    if (MapPlace* p = PlaceAt(centerPos)) p->ShowBuyPlate(true);
    snapRoutine = {};
}

void PlaceSelector::EnterPlace(int stageID, int selfIndex) {
    PlaySound("Button1");
    if (selfIndex != centerPos) {
        ScrollTo(selfIndex);
        return;
    }
    StopScroll();
    // Setup reads selPlace to centre this same place when the map is next opened.
    GlobalSettings::selPlace = selfIndex;
    GlobalSettings::stageSel = FindStore(stageID);
    UtilityScript::SetCanvasActive(selfCanvas, false);
    if (GameSystem::instance) GameSystem::instance->GotoScene("SelectScene");
}

void PlaceSelector::ShowShop(int placeID, int selfIndex) {
    PlaySound("Button1");
    if (selfIndex != centerPos) {
        ScrollTo(selfIndex);
        return;
    }
    // The shop is for the centred place: a scroll under way must not carry the strip (and the
    // purchase's opening) to another one.
    if (StopScroll()) {
        SetStrip(PlacePosition(static_cast<float>(centerPos)));
        if (MapPlace* p = PlaceAt(centerPos)) p->ShowBuyPlate(true);
    }
    placeSelect = placeID;
    if (shopManager) shopManager->SetShow(true, placeID);
}

void PlaceSelector::ScrollTo(int selfIndex) {
    StopScroll();
    if (scroll) scroll->StopMovement();
    snapRoutine = StartCoroutine(MoveScroll(PlacePosition(static_cast<float>(selfIndex))));
}

// Running is read before Stop, since the answer is lost once the handle is cleared. ShowShop uses
// it to know whether the strip and the plate need putting back.
bool PlaceSelector::StopScroll() {
    const bool running = snapRoutine.Running();
    snapRoutine.Stop();
    snapRoutine = {};
    return running;
}

eng::Routine PlaceSelector::BuildStore(int storeID, int storePrice) {
    // The place the shop was opened for, whatever the strip does meanwhile.
    const int place = placeSelect;
    PlaySound("Unlock");
    if (selfCanvas) selfCanvas->interactable = false;
    if (shopManager) shopManager->HideSelf();
    if (isTutorial && turorial) turorial->HidePointGuide();
    GlobalSettings::selPlace = unlockID;
    // The purchase is recorded before the first wait, so it stands even if the routine is cut
    // short during the opening.
    if (PlayerData* data = PlayerData::instance.get())
        data->UpdateBuyStore(storeID, place, storePrice, unlockID, isTutorial);
    if (currency) currency->UpdateSelf();

    MapPlace* built = PlaceAt(place);
    if (built) {
        built->ShowBuyPlate(false);
        if (built->animObj) built->animObj->SetActive(true);
    }
    co_await eng::WaitSeconds(1.0f);

    const std::string stallName =
        storeID >= 0 && storeID < static_cast<int>(storeList.size()) ? storeList[static_cast<size_t>(storeID)] : "";
    // The locked look is swapped for the open one. The null callback leaves the place without a
    // tap; reloading the map gives it the callback of an owned place.
    if (built) built->Init(-1, SpriteAt(allPlate, place), SpriteAt(allPlace, place), stallName, nullptr);
    co_await eng::WaitSeconds(2.0f);

    if (isTutorial) {
        if (turorial) StartCoroutine(turorial->SetTutorial2());
    } else if (GameSystem::instance && GameSystem::instance->messageBox) {
        const bool th = GlobalSettings::lang == "TH";
        // The box may be closed after this map is gone, so the callback holds a Ref and checks it
        // instead of using a bare this.
        eng::Ref<PlaceSelector> self(this);
        GameSystem::instance->messageBox->ShowMessage(th ? "เรียบร้อย!" : "Successful!",
                                                      th ? "ร้าน" + stallName + "\nได้สร้างขึ้นแล้ว!"
                                                         : stallName + "\n has been opened.",
                                                      [self] {
                                                          if (self) self->ReloadScene();
                                                      });
    }
    if (selfCanvas) selfCanvas->interactable = true;
    co_await eng::EndOfFrame();
}

void PlaceSelector::ReloadScene() {
    UtilityScript::SetCanvasActive(selfCanvas, false);
    if (GameSystem::instance) GameSystem::instance->GotoScene("MapScene");
}

eng::Vec3 PlaceSelector::StripPosition() const {
    if (!placeGroup) return {};
    placeGroup->Sync();
    return placeGroup->transform().localPosition();
}

void PlaceSelector::SetStrip(eng::Vec3 pos) {
    if (placeGroup) placeGroup->transform().SetLocalPosition(pos);
}

// Index 0 lies at x = 0 and each further place one width to the left: at width 400, index 2 gives
// x = -800.
eng::Vec3 PlaceSelector::PlacePosition(float t) const { return {-t * objX, basePos.y, basePos.z}; }

MapPlace* PlaceSelector::PlaceAt(int index) const {
    return index >= 0 && index < static_cast<int>(allMapPlace.size()) ? allMapPlace[static_cast<size_t>(index)] : nullptr;
}

const eng::MethodTable* PlaceSelector::Methods() const {
    // SnapList is overloaded; the cast picks the version that takes a listener, not the one that
    // just logs.
    static const eng::MethodTable t =
        eng::MethodTable(Component::Methods())
            .Method("BeginDrag", &PlaceSelector::BeginDrag)
            .Method("SnapList", static_cast<void (PlaceSelector::*)(InteractListener*)>(&PlaceSelector::SnapList))
            .Method("ReloadScene", &PlaceSelector::ReloadScene);
    return &t;
}


MapPlace::SelectCallback PlaceSelector::OnPlace(bool isLocked) {
    if (isLocked) return [this](int a, int b) { ShowShop(a, b); };
    return [this](int a, int b) { EnterPlace(a, b); };
}

// Callbacks are rebuilt because the lambdas from OnPlace hold the original map's address. An empty
// callback, as BuildStore leaves, stays empty. The loop comes before the remapping below, while
// allMapPlace still holds the pointers CopyOf is asked about.
void PlaceSelector::RemapCopy(const eng::CopyMap& m) {
    // The copied places answer to this map.
    for (MapPlace* p : allMapPlace)
        if (auto* c = static_cast<MapPlace*>(m.CopyOf(p)); c && c->callback) c->callback = OnPlace(c->isLocked);
    m(selfCanvas, scroll, placeGroup, snapListener, allMapPlace, shopManager, currency, turorial, snapRoutine);
}
