/*
 * Sells the stalls the player has not built yet, one page at a time, for the place the shop was
 * opened for. BuildPages filters the shop order against the player's profile into three parallel
 * lists, and SelectPage paints one entry of them. SetShow stores the place, whose surcharge is
 * added to the page price. Buying takes two steps: PurchaseStore hides the panel and asks, then
 * BuildStore hands stall and total to the PlaceSelector, or ShowSelf brings the same page back.
 * Initial has to run first, since it supplies the names, the selector and the pages.
 */
#include "game/Stage/StoreShopManager.h"

#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Stage/PlaceSelector.h"
#include "game/Utility/MessageBoxHandler.h"
#include "game/Utility/NumberFormat.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/UtilityScript.h"

namespace {

void PlaySound(const char* key) {
    if (SoundController::instance) SoundController::instance->PlaySfx(key);
}

// Out of range, -1 included, gives an empty string. The fallback is static so that the returned
// reference stays valid after the call.
const std::string& At(const std::vector<std::string>& list, int i) {
    static const std::string none;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : none;
}

void SetShown(eng::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

// In this method storeName is the list of names passed in and hides the Text member of the same
// name.
void StoreShopManager::Initial(PlaceSelector* selector, std::vector<std::string> storeName,
                               std::vector<std::string> placeName) {
    placeSelector = selector;
    storeString = std::move(storeName);
    placeString = std::move(placeName);
    placeIcon = eng::Resources::LoadAllSprites("Map/buildingIcon");
    BuildPages();
    if (GlobalSettings::lang == "EN") {
        for (size_t i = 0; i < localizeImg.size() && i < localizeSprite.size(); ++i) {
            if (!localizeImg[i] || !localizeSprite[i]) continue;
            localizeImg[i]->sprite = localizeSprite[i];
            // The size is taken from the sprite, so this has to follow the assignment.
            localizeImg[i]->SetNativeSize();
        }
    }
    if (placeSelector) StartCoroutine(placeSelector->SetPlace());
}

// Three lists are filled in step, so one page number indexes all of them. Without a profile every
// stall counts as not built.
void StoreShopManager::BuildPages() {
    storeList.clear();
    priceList.clear();
    dotList.clear();
    PlayerData* data = PlayerData::instance.get();
    for (int k = 0; k < static_cast<int>(storeStep.size()); ++k) {
        // k is the position in the shop, s the stall's number. Dot and price go by k, the profile
        // by s: with the default tables position 3 is stall 7 at 2000.
        const int s = storeStep[static_cast<size_t>(k)];
        eng::Transform* dotT = dotsGroup && k < dotsGroup->childCount() ? dotsGroup->GetChild(k) : nullptr;
        eng::GameObject* dot = dotT ? dotT->gameObject() : nullptr;
        const bool built = data && data->GetStageInfo(s).placeID != -1;
        if (built) {
            if (dot) dot->SetActive(false);
            continue;
        }
        storeList.push_back(s);
        priceList.push_back(k < static_cast<int>(storePrice.size()) ? storePrice[static_cast<size_t>(k)] : 0);
        eng::Image* img = dot ? dot->GetComponent<eng::Image>() : nullptr;
        if (img && !dotSprite.empty()) img->sprite = dotSprite[0];
        // Pushed even when null, to keep the page numbers aligned; SelectPage tests the entry
        // before using it.
        dotList.push_back(img);
    }
    maxPage = static_cast<int>(storeList.size());
    curpage = 0;
}

int StoreShopManager::Surcharge(int placeID) const {
    return placeID >= 0 && placeID < static_cast<int>(extraPrice.size()) ? extraPrice[static_cast<size_t>(placeID)] : 0;
}

// With the default tables, stall 2 (2000) at place 4 (surcharge 1000) comes to 3000. Without a
// valid page only the surcharge remains.
int StoreShopManager::TotalPrice() const {
    const int page = ValidPage(curpage) ? priceList[static_cast<size_t>(curpage)] : 0;
    return page + Surcharge(focusPlaceID);
}

void StoreShopManager::SetShow(bool isShow, int placeID) {
    if (isShow) {
        // Set before SelectPage, which reads it to decide whether the player can pay.
        focusPlaceID = placeID;
        if (placeImage)
            placeImage->sprite =
                placeID >= 0 && placeID < static_cast<int>(placeIcon.size()) ? placeIcon[static_cast<size_t>(placeID)] : nullptr;
        if (extraPriceText) extraPriceText->text = NumberFormat::Grouped(Surcharge(placeID));
        SelectPage(0);
    } else {
        // With no place in focus, Surcharge gives 0 and the place's name is empty.
        focusPlaceID = -1;
        PlaySound("Button1");
    }
    GlobalSettings::isBlock = isShow;
    if (blocker) blocker->SetActive(isShow);
    UtilityScript::SetCanvasActive(selfCanvas, isShow, false);
}

// Moves to a page and repaints everything that depends on it. With no pages at all, page 0 is
// invalid: both arrows are disabled and the empty state is shown.
void StoreShopManager::SelectPage(int pageID) {
    if (prevBtn) prevBtn->interactable = pageID != 0;
    if (nextBtn) nextBtn->interactable = pageID + 1 < maxPage;
    if (!ValidPage(pageID)) {
        // Nothing left for sale.
        if (storeName) storeName->text = "";
        if (storeImage) storeImage->sprite = nullptr;
        if (priceText) priceText->text = "";
        SetShown(purchaseBtn, false);
        return;
    }
    const int s = storeList[static_cast<size_t>(pageID)];
    if (storeName) {
        // The names of the tables come fixed up already, and so is this prefix.
        storeName->text = GlobalSettings::lang == "TH" ? "ร\xEF\x9C\x86าน" + At(storeString, s) : At(storeString, s);
    }
    if (storeImage) storeImage->sprite = eng::Resources::LoadSprite(storePath + "/" + std::to_string(s));
    const int price = priceList[static_cast<size_t>(pageID)];
    if (priceText) priceText->text = NumberFormat::Grouped(price);
    PlayerData* data = PlayerData::instance.get();
    // The button depends on the full sum, while priceText shows the page price alone; the
    // surcharge has its own text.
    const bool canPay = data && data->coin >= price + Surcharge(focusPlaceID);
    SetShown(purchaseBtn, canPay);
    if (localizeImg.size() > 1) SetShown(localizeImg[1], !canPay);
    // The old dot is reset before the new one is lit and before curpage moves. When the page is
    // selected again, as on reopening at page 0, its dot therefore ends up lit.
    if (ValidPage(curpage) && dotList[static_cast<size_t>(curpage)] && !dotSprite.empty())
        dotList[static_cast<size_t>(curpage)]->sprite = dotSprite[0];
    if (dotList[static_cast<size_t>(pageID)] && dotSprite.size() > 1) dotList[static_cast<size_t>(pageID)]->sprite = dotSprite[1];
    curpage = pageID;
}

void StoreShopManager::Prev() {
    PlaySound("Button1");
    if (ValidPage(curpage - 1)) SelectPage(curpage - 1);
}

void StoreShopManager::Next() {
    PlaySound("Button1");
    if (ValidPage(curpage + 1)) SelectPage(curpage + 1);
}

void StoreShopManager::PurchaseStore() {
    if (!ValidPage(curpage)) return;
    PlayerData* data = PlayerData::instance.get();
    const int total = TotalPrice();
    // Never a stall the purse can't pay, whoever presses.
    if (!data || !data->CheckMoney(total)) return;
    MessageBoxHandler* box = GameSystem::instance ? GameSystem::instance->messageBox.get() : nullptr;
    if (!box) return;
    const std::string totalText = NumberFormat::Grouped(total);
    // Only the canvas is hidden. focusPlaceID and curpage stay as they are, so the confirmation
    // acts on the page that was asked about.
    HideSelf();
    const std::string& place = At(placeString, focusPlaceID);
    const std::string body = GlobalSettings::lang == "TH"
                                 ? "แน่ใจหรือไม่ที่จะสร้างร้านนี้ที่\n" + place + "\nในราคา " + totalText + " เหรียญ?"
                                 : "Are you sure you want to open at " + place + "?\nCost " + totalText + " coins.";
    // The answer arrives later, so both callbacks hold this reference and test it before calling
    // back.
    eng::Ref<StoreShopManager> self(this);
    box->ShowMessage(
        storeName ? storeName->text : "", body,
        [self] {
            if (self) self->BuildStore();
        },
        [self] {
            if (self) self->ShowSelf();
        });
}

// Runs on confirmation and checks page and money again, because the profile may have changed since
// the question. The coins are not deducted here; the total goes to the selector.
void StoreShopManager::BuildStore() {
    if (!placeSelector || !ValidPage(curpage)) return;
    PlayerData* data = PlayerData::instance.get();
    const int total = TotalPrice();
    if (!data || !data->CheckMoney(total)) return;
    // The stall number is read from storeList here, before BuildPages clears the list and sets
    // curpage to 0.
    StartCoroutine(placeSelector->BuildStore(storeList[static_cast<size_t>(curpage)], total));
    // The stall is built now: a later visit of the shop in this scene (the success message
    // closed by the back key) must not offer it again.
    BuildPages();
    SetShow(false, -1);
}

// Unlike SetShow, this pair leaves the blocker, isBlock, the place and the page alone.
void StoreShopManager::ShowSelf() { UtilityScript::SetCanvasActive(selfCanvas, true, false); }

void StoreShopManager::HideSelf() { UtilityScript::SetCanvasActive(selfCanvas, false, false); }

void StoreShopManager::Close() { SetShow(false, -1); }

// Lists the handlers that take no arguments under their names, on top of the component's own.
// Renaming one means changing its string as well.
const eng::MethodTable* StoreShopManager::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("Prev", &StoreShopManager::Prev)
                                          .Method("Next", &StoreShopManager::Next)
                                          .Method("PurchaseStore", &StoreShopManager::PurchaseStore)
                                          .Method("BuildStore", &StoreShopManager::BuildStore)
                                          .Method("ShowSelf", &StoreShopManager::ShowSelf)
                                          .Method("HideSelf", &StoreShopManager::HideSelf)
                                          .Method("Close", &StoreShopManager::Close);
    return &t;
}

void StoreShopManager::RemapCopy(const eng::CopyMap& m) {
    m(selfCanvas, storeName, storeImage, priceText, placeImage, extraPriceText, localizeImg, prevBtn, nextBtn, dotsGroup, purchaseBtn, blocker, dotList, placeSelector);
}
