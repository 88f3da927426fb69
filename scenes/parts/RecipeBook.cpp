/*
 * Registers the pictures and the two row templates of the in-game recipe book, and builds its
 * button, panel and scrolling list. BuildRecipeBook creates no dish rows: it gives IngameRecipe
 * the template names and the group that the rows belong in. RegisterRecipeBookResources therefore
 * has to run before rows are made from those names. Opening and closing both go through
 * IngameRecipe's SetShow, bound to the two buttons with true and false.
 */
#include "scenes/parts/RecipeBook.h"

#include <algorithm>
#include <string>

#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "game/Gameplay/IngameRecipe.h"
#include "game/Gameplay/RecipeSlot.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/UtilityScript.h"
#include "scenes/SceneKit.h"

using namespace scenekit;
using eng::Vec2;

namespace {

constexpr Vec2 kPanelSize{1000, 620};
constexpr Vec2 kViewSize{920, 480};
constexpr float kSlotWidth = 880;
constexpr float kSlotHeight = 150;
constexpr float kIngredientSize = 64;

// A template is stored as a function that furnishes a given root object, so layout changes made
// here reach rows created later, not rows that already exist.
void RegisterSlotTemplates() {
    eng::Resources::RegisterTemplate(recipebook::kSlotTemplate, [](eng::GameObject& root) {
        eng::RectOf(&root)->SetSizeDelta({kSlotWidth, kSlotHeight});
        // The preferred size repeats the rect's size, so a layout group that places the slot by
        // preferred size keeps it at 880 by 150.
        auto* fit = root.AddComponent<eng::LayoutElement>();
        fit->preferredWidth = kSlotWidth;
        fit->preferredHeight = kSlotHeight;
        AddImage(&root, "RecipeBook/SlotBack");
        auto* slot = root.AddComponent<RecipeSlot>();
        slot->foodImg = AddImage(Ui("Food", &root.transform(), {-370, 0}, {120, 120}), "");
        slot->foodImg->preserveAspect = true;
        slot->foodText = Label("Name", &root.transform(), "", {60, 35}, {700, 50}, 28, eng::TextAnchor::MiddleLeft);
        slot->foodText->color = {0.2f, 0.12f, 0.05f, 1};
        // The row is 700 wide: ten icons of 64 with gaps of 6 take 694, an eleventh would run
        // over.
        auto* row = Ui("Ingredients", &root.transform(), {60, -30}, {700, kIngredientSize + 6});
        auto* layout = row->AddComponent<eng::HorizontalLayoutGroup>();
        layout->spacing = 6;
        layout->childAlignment = eng::TextAnchor::MiddleLeft;
        slot->ingreGroup = &row->transform();
    });
    eng::Resources::RegisterTemplate(recipebook::kIngredientTemplate, [](eng::GameObject& root) {
        eng::RectOf(&root)->SetSizeDelta({kIngredientSize, kIngredientSize});
        // The icon ignores touches, so a press or drag on it reaches what lies beneath.
        AddImage(&root, "")->raycastTarget = false;
    });
}

// Thai needs the exact value "TH"; other values of the setting give the English name.
std::string Shown(const std::string& th, const std::string& en) {
    return GlobalSettings::lang == "TH" ? UtilityScript::SetThai(th) : en;
}

}  // namespace

void RegisterRecipeBookResources() {
    // A dish looks as it does in the order bubbles and an ingredient as on the stall's station,
    // named in the player's language.
    for (int stall = 0; stall < StallDef::Count(); ++stall) {
        // The result is dereferenced unchecked, so each index below Count needs a definition.
        const StallDef& def = *StallDef::Get(stall);
        int ingredients = 0;
        const std::vector<const MenuDef*> book = def.Book();
        for (size_t k = 0; k < book.size(); ++k) {
            const MenuDef& m = *book[k];
            eng::Resources::AddSprite(def.BookFoodPicture(static_cast<int>(k)), 120, 120, Shown(m.th, m.en));
            // Finds one past the highest ingredient number in the book. Recipes using {0, 3} and
            // {5} give 6, so pictures 0 to 5 are registered, including numbers no recipe uses.
            for (int n : m.ingredients) ingredients = std::max(ingredients, n + 1);
        }
        for (int n = 0; n < ingredients; ++n) {
            const IngredientDef* i = def.BookIngredient(n);
            // A number may have no ingredient behind it; it still gets a picture, with a blank
            // label.
            const std::string name = i ? Shown(i->th, i->en) : " ";
            eng::Resources::AddSprite(def.BookIngredientPicture(n), kIngredientSize, kIngredientSize, name);
        }
    }
    eng::Resources::AddSprite("RecipeBook/Button", 110, 110, "Recipes");
    eng::Resources::AddSprite("RecipeBook/Back", kPanelSize.x, kPanelSize.y, "recipe book");
    eng::Resources::AddSprite("RecipeBook/SlotBack", kSlotWidth, kSlotHeight, " ");
    eng::Resources::AddSprite("RecipeBook/Close", 80, 80, "X");
    eng::Resources::AddSprite("RecipeBook/More", 56, 36, "v");
    RegisterSlotTemplates();
}

IngameRecipe* BuildRecipeBook(eng::Transform* parent) {
    if (!parent) parent = &NewCanvas("RecipeCanvas", 5)->transform();

    auto* holder = Fill("RecipeBook", parent);
    auto* book = holder->AddComponent<IngameRecipe>();
    book->menuObject = recipebook::kSlotTemplate;
    book->ingredientObject = recipebook::kIngredientTemplate;

    eng::Button* open = AddButton("RecipeBtn", &holder->transform(), {-560, -290}, {110, 110}, "RecipeBook/Button");
    // The method is named by a string, so renaming SetShow has to be followed here and at the
    // close button by hand; the compiler won't notice.
    open->AddBinding(book, "SetShow", true);

    // Closed at the start; SetShow fades it and leaves the object active.
    auto* panel = Fill("RecipePanel", &holder->transform());
    auto* group = panel->AddComponent<eng::CanvasGroup>();
    // Alpha alone would leave an invisible panel that still catches touches over the whole screen,
    // so the group also stops interacting and blocking.
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
    book->selfCanvas = group;
    AddImage(Fill("Shade", &panel->transform()), "", {0, 0, 0, 0.5f});
    auto* page = Ui("Page", &panel->transform(), {0, 0}, kPanelSize);
    AddImage(page, "RecipeBook/Back");
    // Half the page less half the button: {460, 270}, which sets the 80 by 80 button flush in the
    // page's top right corner.
    eng::Button* close = AddButton("CloseBtn", &page->transform(), {kPanelSize.x / 2 - 40, kPanelSize.y / 2 - 40},
                                   {80, 80}, "RecipeBook/Close");
    close->AddBinding(book, "SetShow", false);

    // In the 620 high page the view reaches from y = -270 to 210, leaving 40 at the foot and 100
    // at the top, where the close button sits.
    const ScrollColumn list = AddScrollColumn("RecipeScroll", &page->transform(), {0, -30}, kViewSize, "Content", 10);
    list.column->padding = {20, 20, 10, 10};
    eng::GameObject* scrollObj = list.scroll->gameObject();
    book->menuGroup = &list.column->transform();
    book->recipeScroll = scrollObj;
    // Past the third entry the list scrolls: a mark at its foot, in the page's margin where it
    // covers no entry, says more lies below.
    AddMoreMark(list, "RecipeBook/More", {56, 36}, 2);
    // The list is inactive as well as faded, unlike the panel around it; the book component holds
    // it in recipeScroll and has to activate it.
    scrollObj->SetActive(false);
    return book;
}
