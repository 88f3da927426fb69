#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"

namespace eng {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace eng
class PlaceSelector;

// The stall shop of the map: page by page the stalls not yet built, each at its price plus the
// surcharge of the place the shop was opened for.
class StoreShopManager : public eng::Cloneable<StoreShopManager> {
public:
    eng::CanvasGroup* selfCanvas = nullptr;  // the panel; its object stays active
    eng::Text* storeName = nullptr;
    eng::Image* storeImage = nullptr;
    eng::Text* priceText = nullptr;
    eng::Image* placeImage = nullptr;
    eng::Text* extraPriceText = nullptr;
    std::vector<eng::Image*> localizeImg;  // [1] stands in for the purchase button when short of coins
    std::vector<eng::SpritePtr> localizeSprite;
    eng::Button* prevBtn = nullptr;
    eng::Button* nextBtn = nullptr;
    eng::Transform* dotsGroup = nullptr;  // child k: the dot of shop position k
    std::vector<eng::SpritePtr> dotSprite;
    eng::Button* purchaseBtn = nullptr;
    eng::GameObject* blocker = nullptr;
    std::vector<std::string> storeString;
    std::vector<std::string> placeString;
    std::vector<eng::SpritePtr> placeIcon;
    std::string storePath = "Store";
    std::vector<int> storeStep = {0, 1, 2, 7, 5, 4, 6, 3, 8, 9};
    std::vector<int> storePrice = {500, 1000, 2000, 2000, 2500, 2500, 2500, 4000, 4000, 4000};
    std::vector<int> extraPrice = {0, 1000, 0, 0, 1000, 500, 500, 2000, 1000, 1000};
    std::vector<int> storeList;
    std::vector<int> priceList;
    std::vector<eng::Image*> dotList;
    int maxPage = 0;
    int curpage = 0;
    int focusPlaceID = -1;
    PlaceSelector* placeSelector = nullptr;

    void Initial(PlaceSelector* selector, std::vector<std::string> storeName, std::vector<std::string> placeName);
    void SetShow(bool isShow, int placeID);
    void SelectPage(int pageID);
    void Prev();
    void Next();
    void PurchaseStore();
    void BuildStore();
    void ShowSelf();
    void HideSelf();
    void Close();

    // Page price plus the surcharge of the place the shop is open for.
    int TotalPrice() const;
    int Surcharge(int placeID) const;

    const eng::MethodTable* Methods() const override;

private:
    // The pages: every stall of the shop order not built yet, from the profile as it is now.
    void BuildPages();
    bool ValidPage(int pageID) const { return pageID >= 0 && pageID < maxPage; }

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
