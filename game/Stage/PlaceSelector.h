#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"

namespace eng {
class CanvasGroup;
class RectTransform;
class ScrollRect;
}  // namespace eng
class CurrencyDisplay;
class InteractListener;
class MapPlace;
class MapTutorial;
class StoreShopManager;

// The map: ten places on a horizontal strip that settles on one place after every drag. A tap
// on the centred place enters its stall or opens the shop; a tap on another place scrolls to it.
class PlaceSelector : public eng::Cloneable<PlaceSelector> {
public:
    eng::CanvasGroup* selfCanvas = nullptr;
    eng::ScrollRect* scroll = nullptr;
    std::string placeObj;  // template path of one place; its rect's width is the place width
    eng::RectTransform* placeGroup = nullptr;  // the scroll view's content
    InteractListener* snapListener = nullptr;
    std::vector<MapPlace*> allMapPlace;
    StoreShopManager* shopManager = nullptr;
    CurrencyDisplay* currency = nullptr;
    bool isTutorial = false;
    MapTutorial* turorial = nullptr;
    std::vector<eng::SpritePtr> allPlate;
    std::vector<eng::SpritePtr> allPlateLock;
    std::vector<eng::SpritePtr> allPlace;
    std::vector<eng::SpritePtr> allPlaceLock;
    std::vector<std::string> storeList;
    std::vector<std::string> placeList;
    int placeSelect = -1;
    int unlockID = 0;
    bool isCreateList = true;
    int centerPos = 0;
    float objX = 0;
    eng::Vec3 basePos;
    int createCount = 0;
    eng::RoutineHandle snapRoutine;
    eng::Vec3 beginPos;

    static constexpr int kPlaceCount = 10;

    int FindStore(int placeID) const;
    void CreatePlace(int id, eng::SpritePtr name, eng::SpritePtr place, const std::string& store, bool isLocked);
    eng::Routine SetPlace();
    void BeginDrag(InteractListener* interact);
    void SnapList(InteractListener* interact);
    void SnapList();
    eng::Routine MoveScroll(eng::Vec3 toPos);
    void EnterPlace(int stageID, int selfIndex);
    void ShowShop(int placeID, int selfIndex);
    eng::Routine BuildStore(int storeID, int storePrice);
    void ReloadScene();

    // The strip's local position, brought in step with the scroll view's last move first.
    eng::Vec3 StripPosition() const;

    void Start() override;
    const eng::MethodTable* Methods() const override;

private:
    eng::Routine Setup();
    // The strip position that centres place index t (t may lie outside 0..9).
    eng::Vec3 PlacePosition(float t) const;
    void ScrollTo(int selfIndex);
    // Ends a settling scroll where it stands; true when one was running.
    bool StopScroll();
    void SetStrip(eng::Vec3 pos);
    MapPlace* PlaceAt(int index) const;

private:
    std::function<void(int id, int sID)> OnPlace(bool isLocked);  // a place's tap

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
