/*
 * Keeps the fried rice lessons as a table and turns each row into the steps that the wok tutorial
 * plays. Build writes the steps of a row, and GuideSpots lists the places its guides point at. The
 * two are linked by guide number alone, so they must keep the same order: the order, the
 * ingredients, the wok, the plate, the customer. When a tutorial starts, the wok is looked up from
 * the running stall.
 */
#include "game/FriedRice/Tutorial/FriedRiceTutorial.h"

#include "game/FriedRice/FriedRicePan.h"
#include "game/FriedRice/GameFriedRiceMain.h"
#include "game/Gameplay/ItemCode.h"

namespace {

// Wok ingredient indices.
enum Ingre {
    // The values are positions in FriedRiceDef's ingredient list and have to follow it. 9, 10 and
    // 12 (crab, Chinese sausage and chicken) are left out because no lesson cooks with them.
    // Peanut is the one the player sees as snow peas.
    Oil = 0, SoySauce = 1, Rice = 2, Ketchup = 3, Egg = 4, Sugar = 5, Garlic = 6, Scallion = 7, Shrimp = 8,
    Bacon = 11, Tomato = 13, SourPork = 14, Chilli = 15, Peanut = 16, Carrot = 17, Sausage = 18,
    FriedChicken = 19, Pineapple = 20, Raisin = 21
};

// A line of a one-line step: both routines say it with the same speaker.
struct Words {
    // Both pointers refer to string literals, so copies of the struct stay valid for the whole
    // run.
    const char* th;
    const char* en;
};
struct Said {
    int pic;
    Words words;
};
struct IngreStep {
    int ingre;
    int pic;
    Words words;
};

// Every fried rice lesson is one customer and one dish: the order, the recipe one ingredient at a
// time, five stirring taps, the plate, the serve and the money. Its guides follow the steps: 0 the
// order (and later the money), then one per ingredient, then the wok, plate 0 and the customer.
struct FriedLesson {
    // Position in FriedRiceDef's menu list; 4, for example, is the pork fried rice.
    int menu;
    // The languages have separate lists because they can split the talk differently: the
    // introduction of stage 0 has seven Thai lines and nine English ones.
    std::vector<SaidLine> introTH, introEN;
    Said order;
    bool tapOrder;  // the order line waits for a tap on its guide
    // The order here is the order of the steps and of their guides. It differs from the recipe,
    // which is sorted by index, but has to hold the same ingredients for the dish to come out as
    // menu.
    std::vector<IngreStep> ingredients;
    Said tap, toPlate, serve, money;
    std::vector<SaidLine> closingTH, closingEN;
};

const Words kOil{"เทน้ำมันลงกระทะ", "Put oil into the pan"};
const Words kRice{"ใส่ข้าวลงกระทะ", "Put the rice in a pan"};
const Words kEgg{"ตอกไข่ลงไป", "Crack the egg"};
const Words kSugar{"โรยน้ำตาล", "Add sugar"};
const Words kGarlic{"ใส่กระเทียม", "Add garlic"};
const Words kTap{"แตะที่กระทะ 5 ครั้ง\nเพื่อผัดวัตถุดิบให้เข้ากันจนสุก", "Tap the pan 5 times to stir\nthe ingredients until they are\ncooked."};
const Words kToPlate{"นำข้าวผัดใส่จาน", "Put fried rice onto a plate."};
const Words kServe{"จากนั้นหยิบจานลากให้ลูกค้า\nที่รูปอาหารได้เลย", "Then, grab the plate, and\ndrag to the customer at the\nfood icon."};
const Words kSoySauce{"เหยาะซีอิ้ว", "Add soy sauce"};
const Words kTomato{"ใส่มะเขือเทศ", "Add tomatoes"};
const Words kMoney{"ลูกค้าพอใจมาก\nแตะที่รูปเงินเพื่อรับเงิน", "A very satisfied customer.\nTap on the money icon to receive money."};
// The same words as kMoney, with the Thai text on one line.
const Words kMoneyOneLine{"ลูกค้าพอใจมาก แตะที่รูปเงินเพื่อรับเงิน", "A very satisfied customer.\nTap on the money icon to receive money."};
const Words kScallion{"ใส่ต้นหอม", "Add spring onions"};
const Words kCarrot{"เพิ่มแครอท", "Add carrot"};
const Words kSnowPea{"ถั่วลันเตา", "Snow pea"};

// By stage.
const std::vector<FriedLesson>& Table() {
    // The position of a row is its stage number, for GuideSpots and Lessons alike, so a row put in
    // the middle would move the later lessons to other stages. Stages 0 to 4 cook menus 4, 6, 2, 1
    // and 0, each of them a menu that its stage sells.
    static const std::vector<FriedLesson> table = {
        // Stage 0: pork fried rice.
        {4,
         {{0, "ข้าวผัด เป็นหนึ่งในเมนูยอดนิยม\nในร้านอาหารตามสั่งในไทย"},
          {1, "เป็นเมนูที่ทำง่าย อร่อย\nและหลากหลาย"},
          {0, "เริ่มด้วยเมนูง่ายๆ ข้าวผัดไก่\nข้าวผัดหมู และข้าวผัดกุนเชียง"},
          {0, "ต้องเอาวัตถุดิบต่างๆ\nลงกะทะและผัดทั้งหมดให้เข้ากัน"},
          {1, "ใส่ข้าวลงกระทะ ตามด้วยไข่\nน้ำตาล กระเทียม ซีอิ้ว\nมะเขือเทศและเนื้อ แล้วผัดให้เข้ากัน"},
          {2, "มาลองทำกันดู"},
          {1, "ลูกค้ากำลังมาร้านพอดี"}},
         {{0, "Fried rice is one of the most\npopular cooked to order\ndishes in Thailand."},
          {1, "The menu is simple,\nquick and delicious"},
          {0, "Start with a simple menu,\nFried rice with chicken,\nFried rice with pork,"},
          {0, "and Fried rice with\nChinese sausage"},
          {0, "Put the ingredients into the\npan and stir-fried them all\ntogether."},
          {0, "Put the rice in a pan,\nfollowed by eggs, sugar,\ngarlic, soy sauce, tomatoes,"},
          {1, "and meat. Then stir-fried\nthem together."},
          {2, "Let's try."},
          {1, "A customer is here."}},
         {0, {"ข้าวผัดหมู 1 ที", "1 serving of Fried rice with\npork"}}, true,
         {{Oil, 0, kOil},
          {Rice, 0, kRice},
          {Egg, 1, kEgg},
          {Sugar, 0, kSugar},
          {Garlic, 0, kGarlic},
          {SoySauce, 1, kSoySauce},
          {Tomato, 0, kTomato},
          {Bacon, 1, {"และเนื้อหมู", "And pork"}}},
         {1, kTap},
         {0, kToPlate},
         {1, kServe},
         {1, kMoneyOneLine},
         {{0, "เมนููข้าวผัดไก่ และข้าวผัดกุนเชียง\nมีวิธีทำเหมือนกันแค่เปลื่ยนวัตถุดิบ\nเป็นเนื้อสัตว์อื่นแทน"},
          {2, "เอาล่ะ ลองลุยเปิดร้านเองเลย"}},
         {{0, "Fried rice with chicken and\nFried rice with Chinese sausage is similar"},
          {0, "in the cooking methods. The difference is in the meat."},
          {2, "Okey, let's continue our stall."}}},
        // Stage 1: shrimp fried rice.
        {6,
         {{0, "วันนี้เราจะเพิ่ม เมนูข้าวผัดทะเล\nยอดนิยม"},
          {1, "ข้าวผัดกุ้ง และข้าวผัดปู"},
          {0, "วิธีทำคล้ายๆกัน"},
          {2, "มาลองทำกันเลย"},
          {1, "ลูกค้าเข้าร้านมาแล้ว"}},
         {{0, "Today, we will add the\npopular fried rice with the\nseafood menu item."},
          {1, "Fried rice with prawns and\nFried rice with crab meat"},
          {0, "Similar in cooking."},
          {2, "Let's try."},
          {1, "A customer is walking in."}},
         {0, {"ข้าวผัดกุ้ง 1 ที่", "1 serving of Fried rice with\nprawns"}}, true,
         {{Oil, 1, kOil},
          {Rice, 0, kRice},
          {Egg, 0, kEgg},
          {Sugar, 1, kSugar},
          {Garlic, 0, kGarlic},
          {SoySauce, 1, kSoySauce},
          {Scallion, 1, kScallion},
          {Shrimp, 0, {"และเนื้อกุ้ง", "And prawn meat"}}},
         {1, kTap},
         {0, kToPlate},
         {1, kServe},
         {1, kMoney},
         {{1, "เมนูข้าวผัดปู\nวิธีทำเหมือนข้าวผัดกุ้ง\nแค่เปลื่ยนเป็นเนื้อปู"},
          {2, "เอาล่ะ ลองลุยเปิดร้านเองเลย"}},
         {{1, "Fried rice with crab meat is\nsimilar to Fried rice with\nprawns."},
          {1, "Just changing prawns to crab\nmeat."},
          {2, "Okey, let's continue our stall."}}},
        // Stage 2: sour-pork fried rice.
        {2,
         {{0, "วันนี้เพิ่มข้าวผัดประเภทเผ็ดร้อนชนิดนึง"},
          {1, "ข้าวผัดแหนม"},
          {0, "วิธีทำคล้ายๆเดิม"},
          {2, "มาลองทำกันเลย"},
          {1, "ลูกค้ากำลังมา"}},
         {{0, "Today, we will add a little\nspicy fried rice."},
          {1, "Fried rice with fermented\npork sausage"},
          {0, "Similar in cooking."},
          {2, "Let's try."},
          {1, "A customer is walking in."}},
         {1, {"ข้าวผัดแหนม 1 ที่", "1 serving of Fried rice with\nfermented pork sausage"}}, true,
         {{Oil, 0, kOil},
          {Rice, 1, kRice},
          {Egg, 0, kEgg},
          {Sugar, 1, kSugar},
          {Garlic, 0, kGarlic},
          {SoySauce, 1, kSoySauce},
          {Scallion, 0, kScallion},
          {Chilli, 0, {"เพิ่มพริกลงไป", "Add fresh chilies"}},
          {SourPork, 1, {"และใส่แหนม", "And fermented sausage"}}},
         {1, kTap},
         {0, kToPlate},
         {1, kServe},
         {1, kMoney},
         {{2, "เอาล่ะ เปิดร้านกันต่อเถอะ"}},
         {{2, "Okey, let's continue our stall."}}},
        // Stage 3: American fried rice, no soy sauce and no tap on the order.
        {1,
         {{0, "เมนูที่นิยมในหมู่เด็กๆ "},
          {1, "ข้าวผัดอเมริกัน"},
          {0, "เมนููจะมีวัตถุดิบเยอะ"},
          {2, "มาลองทำกันเลย"},
          {1, "ลูกค้ากำลังมาร้านพอดี"}},
         {{0, "A popular menu with kids "},
          {1, "American fried rice"},
          {0, "The menu will have a lot of\ningredients. "},
          {2, "Let's try."},
          {1, "A customer is coming."}},
         {0, {"ข้าวผัดอเมริกัน 1 ที่", "1 serving of American\nfried rice"}}, false,
         {{Oil, 0, kOil},
          {Rice, 1, kRice},
          {Egg, 0, kEgg},
          {Sugar, 1, kSugar},
          {Garlic, 0, kGarlic},
          {Ketchup, 1, {"ใส่ซอสมะเขือเทศ เพิ่มรสชาติ", "Add tomato sauce"}},
          {Tomato, 0, kTomato},
          {Carrot, 0, kCarrot},
          {Peanut, 1, kSnowPea},
          {Raisin, 0, {"ใส่ลูกเกด เพิ่มความหวาน\nและเคี้ยวหนุบๆ", "Add raisins to enhance\nthe sweetness and chew"}},
          {Sausage, 1, {"เพิ่มใส้กรอก", "Add sausage"}},
          {FriedChicken, 0, {"และเนื้อน่องไก่", "Add chicken drumsticks"}}},
         {1, kTap},
         {1, kToPlate},
         {0, kServe},
         {1, kMoneyOneLine},
         {{2, "ลองเปิดขาย เมนูใหม่กันเลย"}},
         {{2, "Okey, let's try our new menu."}}},
        // Stage 4: pineapple fried rice.
        {0,
         {{0, "เมนูซิกเนเจอร์ใหม่\nที่เริ่มนิยมในไทย"},
          {1, "ข้าวผัดสับปะรด\nหวานหอมแบบทำธรรมชาติ"},
          {2, "มาลองทำกันเลย"},
          {0, "ลูกค้ากำลังมา"}},
         {{0, "A new signature menu item\nthat has become popular in\nThailand."},
          {1, "Pineapple fried rice with a\nnaturally sweet scent."},
          {2, "Let's try."},
          {0, "A customer is coming."}},
         {1, {"ข้าวผัดสับปะรด 1 ที่", "1 serving of pineapple\nfried rice "}}, true,
         {{Oil, 0, kOil},
          {Rice, 1, kRice},
          {Egg, 0, kEgg},
          {Sugar, 1, kSugar},
          {Garlic, 0, kGarlic},
          {SoySauce, 0, {"ใส่ซีอิ้ว", "Add soy sauce"}},
          {Tomato, 1, kTomato},
          {Carrot, 0, kCarrot},
          {Peanut, 0, kSnowPea},
          {Raisin, 1, {"ใส่ลูกเกด เพิ่มความหวาน\nและเคี้ยวหนุบๆ", "Add raisins to enhance the\nsweetness and chew"}},
          {Pineapple, 0, {"และสับปะรด", "And pineapple."}}},
         {1, kTap},
         {0, kToPlate},
         {1, kServe},
         {1, kMoney},
         {{2, "เอาล่ะได้เวลาลุยขาย\nอย่างจริงจังแล้ว"}},
         {{2, "Okey, let's serious about\nrunning our stall."}}},
    };
    return table;
}

// The code of the finished dish, made from the wok's own menu entry so that the lesson and the wok
// agree on it. The index is not checked: menu has to be a valid position in the wok's menu list.
std::string CookedCode(int menu) {
    return ItemCode::Vessel(FriedRicePan::Table().menus[static_cast<size_t>(menu)], VesselState::Done);
}

LessonLine Line(int pic, const Words& w) { return LessonLine(pic, w.th, w.en); }
LessonLine Line(const Said& s) { return Line(s.pic, s.words); }

Lesson Build(const FriedLesson& f) {
    using namespace lesson;
    // Guide 0 is the order, so ingredient k has guide 1 + k and the rest follow. Stage 0 has n =
    // 8: its ingredients use guides 1 to 8, the wok 9, the plate 10 and the customer 11. Together
    // with the introduction, the order, the four steps after cooking starts and the closing, that
    // makes n + 7 = 15 steps.
    const int n = static_cast<int>(f.ingredients.size());
    const int vessel = n + 1, plate = n + 2, customer = n + 3;
    Lesson steps;
    // The customer is called with this lesson's menu, and the step then waits for the order to
    // exist, because the next one points its guide at it.
    steps.push_back(Step().SayEach(f.introTH, f.introEN).Then({Call(2, {f.menu}), UntilRef(WokRef::OrderGetter, true)}));
    std::vector<LessonOp> afterOrder;
    // Without the tap the list stays empty, and the order step has nothing to do after its line,
    // as in stage 3.
    if (f.tapOrder) afterOrder.push_back(TapGuide());
    steps.push_back(Step().Guide(0).Say({Line(f.order)}).Then(std::move(afterOrder)));
    for (int k = 0; k < n; ++k) {
        const IngreStep& s = f.ingredients[static_cast<size_t>(k)];
        // The guide follows the place in the lesson while the wok is given the ingredient's own
        // index: soy sauce in stage 0 is k = 5, so it has guide 6 but index 1.
        steps.push_back(Step().Guide(1 + k).Say({Line(s.pic, s.words)}).Then({PanUpdate(s.ingre)}));
    }
    steps.push_back(Step().Guide(vessel).Say({Line(f.tap)}).Then({PanCook(CookedCode(f.menu))}));
    // The plate is watched twice: this step lasts until something lies on it, and the next until
    // it is empty again. In the other order the serving step would be over before the dish was
    // plated.
    steps.push_back(Step().Guide(plate).Say({Line(f.toPlate)}).Then({Hide(), UntilPlateEmpty(false)}));
    steps.push_back(Step().Guide(customer).Say({Line(f.serve)}).Then({Hide(), UntilPlateEmpty(true)}));
    // Guide 0 is used again because the money shows up where the order was. The step ends when the
    // order reference is gone, so the closing words wait for the payment.
    steps.push_back(Step().Guide(0).Say({Line(f.money)}).Then({Hide(), UntilRef(WokRef::OrderGetter, false)}));
    steps.push_back(Step().SayEach(f.closingTH, f.closingEN).Then({Finish()}));
    return steps;
}

}  // namespace

WokStallMain* FriedRiceTutorial::Stall() const { return GameFriedRiceMain::main.get(); }

void FriedRiceTutorial::OnStartTutorial(eng::Transform* playGroup) {
    // The base start runs first; the wok is then taken from the current stall and is null when
    // there is none.
    WokTutorial::OnStartTutorial(playGroup);
    auto* stall = GameFriedRiceMain::main.get();
    friedRicePan = stall ? stall->friedRicePan : nullptr;
}

std::vector<GuideSpot> FriedRiceTutorial::GuideSpots(int stage) {
    // A stage without a lesson, such as 5, gets no guides. The test also keeps the index below
    // within the table.
    if (stage < 0 || stage >= static_cast<int>(Table().size())) return {};
    const FriedLesson& f = Table()[static_cast<size_t>(stage)];
    // The place in this list is the guide number that Build uses. For stage 0 it ends up with 1 +
    // 8 + 3 = 12 spots, numbered 0 to 11; a spot added in the middle would shift the later guides
    // away from their steps.
    std::vector<GuideSpot> spots{GuideSpot::Order()};
    for (const IngreStep& s : f.ingredients) spots.push_back(GuideSpot::Ingredient(s.ingre));
    spots.push_back(GuideSpot::Vessel());
    spots.push_back(GuideSpot::Plate(0));
    spots.push_back(GuideSpot::Customer());
    return spots;
}

const LessonBook& FriedRiceTutorial::Lessons() const {
    // Built on the first call and shared by all tutorials of this class, with the stage number as
    // the key. Later calls return the same book, so references to it stay valid.
    static const LessonBook book = [] {
        LessonBook b;
        for (size_t stage = 0; stage < Table().size(); ++stage) b[static_cast<int>(stage)] = Build(Table()[stage]);
        return b;
    }();
    return book;
}

const eng::MethodTable* FriedRiceTutorial::Methods() const {
    // Made once from the lesson book; calling Lessons here builds the book first if nothing has
    // asked for it yet.
    static const eng::MethodTable t = WokMethods(Lessons());
    return &t;
}

void FriedRiceTutorial::RemapCopy(const eng::CopyMap& m) {
    // The base remaps its own pointers, so this class adds just the one it declares.
    WokTutorial::RemapCopy(m);
    m(friedRicePan);
}
