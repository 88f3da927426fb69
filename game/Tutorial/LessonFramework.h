#pragma once
// The shared lesson class of every stall, and the data a stall's lessons are written in.
//
// A stall lesson is a table of steps. Each step may run some actions, show a guide, say a few
// lines (Thai and English side by side) and then run its waits, in that order:
//
//   const LessonBook& KanomjeenTutorial::Lessons() const {
//       using namespace lesson;
//       static const LessonBook book = {{0, {
//           Step().Say({{0, "ยินดีด้วย", "Congratulations."}, {1, "ลูกค้ามาแล้ว", "A customer is here."}})
//               .Then({Call(2, {0}), UntilRef(0, true)}),
//           Step().Guide(0).Say({{1, "ขนมจีน 1 ที่", "One green curry khanom\nchin."}}).Then({TapGuide()}),
//           Step().Guide(1).Say({{0, "...", "Tap rice noodles on a plate."}})
//               .Then({Run(&KanomjeenTutorial::WaitForDishUpdate, std::string("Dish|1|-1|noodle"), 7)}),
//           Step().Say({{2, "...", "Let's open the stall."}}).Then({Finish()}),
//       }}};
//       return book;
//   }
//
// A said step ends with "[WAIT]" (hold) unless told otherwise. A line or a whole step can belong
// to one language only (LessonLine::TH / LessonLine::EN, LessonStep::only), for the places where
// the Thai lesson has fewer lines or other speakers. Every lesson in the book becomes the routines
// "SetTutorial<n>" and "SetTutorial<n>EN" of the stall's class (see LessonMethods).
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {
class CanvasGroup;
}
class ConversationBox;
class CookingVessel;
class InteractListener;
class LessonCue;
class TutorialRef;
class LessonFramework;
class StallController;

enum class LessonLang { Both, TH, EN };

// One line of a say step, in both languages, with the speaker picture (0 to 2) of each.
struct LessonLine {
    int thSpeaker = 0;
    std::string th;
    int enSpeaker = 0;
    std::string en;
    bool inTH = true;
    bool inEN = true;

    LessonLine(int speaker, std::string thLine, std::string enLine)
        : thSpeaker(speaker), th(std::move(thLine)), enSpeaker(speaker), en(std::move(enLine)) {}
    LessonLine(int thPic, std::string thLine, int enPic, std::string enLine)
        : thSpeaker(thPic), th(std::move(thLine)), enSpeaker(enPic), en(std::move(enLine)) {}
    static LessonLine TH(int speaker, std::string line);
    static LessonLine EN(int speaker, std::string line);
};

// One action or wait of a step. Build them with the functions of namespace lesson.
struct LessonOp {
    enum class Kind { Do, Until, Run, Proceed, Call, HideGuide, Finish };
    Kind kind = Kind::Do;
    std::function<void(LessonFramework&)> act;
    std::function<bool(LessonFramework&)> test;
    std::function<eng::Routine(LessonFramework&)> run;
    int slot = 0;
    std::vector<int> menu;
    bool quiet = false;  // a pause of the script, not a wait for the player: no cue
    bool watch = false;  // quiet, with the step's guide ringed: something to look at meanwhile
};

// One line of one language's conversation.
struct SaidLine {
    int speaker = 0;
    std::string line;
};

struct LessonStep {
    LessonLang only = LessonLang::Both;  // the routine this step belongs to
    std::vector<LessonOp> before;        // actions before the guide and the lines
    int guide = -1;                      // SetGuideActive with it; -1 leaves the guide as it is
    int dragFrom = -1;                   // the guide an item is carried from to the step's guide
    std::vector<LessonLine> lines;       // said through PlayConver; none: nothing is said
    bool hold = true;                    // the lines end with "[WAIT]": the box stays up
    int waitSpeaker = 0;                 // the speaker picture that "[WAIT]" carries
    int waitSpeakerEN = -1;              // the English one where it differs
    std::vector<int> extraTH, extraEN;   // speaker entries after "[WAIT]", which no line uses
    std::vector<LessonOp> then;          // actions and waits after the lines, in order

    // Chained set-up: lesson::Step().Guide(0).Say({...}).Then({...}).
    LessonStep Only(LessonLang lang) && { only = lang; return std::move(*this); }
    LessonStep Before(std::vector<LessonOp> ops) && { before = std::move(ops); return std::move(*this); }
    LessonStep Guide(int index) && { guide = index; return std::move(*this); }
    // A stall's guide by name (an enum the stall's scene part builds its guides in order of).
    template <class E>
        requires std::is_enum_v<E>
    LessonStep Guide(E name) && {
        guide = static_cast<int>(name);
        return std::move(*this);
    }
    // The step waits for an item carried from guide `from`'s place to its own guide's.
    LessonStep DragFrom(int from) && { dragFrom = from; return std::move(*this); }
    template <class E>
        requires std::is_enum_v<E>
    LessonStep DragFrom(E from) && {
        dragFrom = static_cast<int>(from);
        return std::move(*this);
    }
    LessonStep Say(std::vector<LessonLine> said) && { lines = std::move(said); return std::move(*this); }
    // Where the two languages say it in different lines or with other speakers: one
    // conversation each, in the same step.
    LessonStep SayEach(const std::vector<SaidLine>& th, const std::vector<SaidLine>& en) &&;
    // The box closes after the last line instead of staying up.
    LessonStep Close() && { hold = false; return std::move(*this); }
    LessonStep Wait(int speaker) && { waitSpeaker = speaker; return std::move(*this); }
    LessonStep Wait(int thSpeaker, int enSpeaker) && {
        waitSpeaker = thSpeaker;
        waitSpeakerEN = enSpeaker;
        return std::move(*this);
    }
    // Speaker entries past the last line, in each language's list.
    LessonStep Extra(std::vector<int> th, std::vector<int> en) && {
        extraTH = std::move(th);
        extraEN = std::move(en);
        return std::move(*this);
    }
    LessonStep Then(std::vector<LessonOp> ops) && { then = std::move(ops); return std::move(*this); }
};

// What a say step hands to the conversation box in one language: its lines and one speaker
// entry for each, "[WAIT]" and any extra entries included.
struct Conversation {
    std::vector<std::string> lines;
    std::vector<int> speakers;
    bool operator==(const Conversation&) const = default;
};
Conversation ConversationOf(const LessonStep& step, LessonLang lang);

using Lesson = std::vector<LessonStep>;
using LessonBook = std::map<int, Lesson>;  // stage -> its lesson

// The lesson class every stall's lesson derives from: guide anchors, the start by routine name,
// say steps, waits for a tap on a guide, scripted customers and the finish.
class LessonFramework : public eng::Component {
public:
    eng::CanvasGroup* selfCanvas = nullptr;     // the lesson's overlay panel
    eng::GameObject* fieldBlocker = nullptr;    // over the play area while a guide is up
    eng::Collider2D* fieldCol = nullptr;        // its collider, taken at the first frame
    ConversationBox* converBox = nullptr;
    eng::Transform* guideGroup = nullptr;       // one lesson anchor per stage
    TutorialRef* reference = nullptr;           // this lesson's anchor
    eng::GameObject* blocker = nullptr;         // full-screen, while a conversation plays
    int guideCount = 0;
    std::vector<eng::GameObject*> guideObj;
    std::vector<eng::ObjRef> refObj;
    std::vector<std::string> conver;
    std::vector<int> charanum;
    eng::GameObject* targetGuide = nullptr;
    int selStage = 0;
    bool isWaiting = false;
    int skipCount = 0;  // SetTestTxt's counter
    StallController* stall = nullptr;  // the stall that handed the lesson over; it sends the customers
    LessonCue* cue = nullptr;          // shows what a waiting step wants, on the box's canvas

    // Called by the stall controller with its own transform once the lesson opening has played.
    void StartTutorial(eng::Transform* playGroup);
    eng::Routine PlayConver();
    void SetGuideActive(int index);
    void SetHideGuide();
    void CallCustomer(int slot, std::vector<int> menu);
    eng::Routine WaitForProceed();
    void Proceed(InteractListener* self);
    // Waits for a press on target, switched on for it alone, then switches it off and runs its
    // tap as if tapped; its own press action is back afterwards.
    eng::Routine WaitForAction(eng::GameObject* target);
    void FinishTutorial();
    // The cue on `on`: a tap, or a carry from `from` when there is one.
    void ShowCue(eng::GameObject* on, eng::GameObject* from);
    // A numbered stand-in conversation ("TEST1", then "TEST2", ...) for trying a scene's guides
    // before its lines are written.
    void SetTestTxt();

    // Tests cond at once, then at the end of every frame until it holds.
    eng::Routine WaitUntil(std::function<bool()> cond);
    // Runs op while the cue shows a carry from `from` to `to` (no from: a tap on to).
    eng::Routine RunCarried(eng::GameObject* from, eng::GameObject* to, LessonOp op);

    // The waits the stalls' lessons share.
    int remakes = 0;  // times a lesson dish had to be made again
    // Ends when item's code is code.
    eng::Routine WaitForCode(InteractListener* item, std::string code);
    // Ends when the vessel's dish is done.
    eng::Routine WaitForCook(CookingVessel* vessel);
    // Ends when the customer at reference object `getter` (an item getter) has had every dish.
    // The cue shows item carried to the customer. Should `item` lose `dish` before (binned in a scene that leaves the bin on), the steps
    // from `first` to `last` are said again so that the player makes it anew, instead of
    // waiting for a serve that can't come.
    // The customer has taken this dish when it is awaited fewer times than when the wait began.
    eng::Routine WaitForServe(InteractListener* item, std::string dish, int getter, size_t first, size_t last);
    bool CustomerServed(int getter) const;
    // How often the customer at reference object `getter` still awaits dish.
    int AwaitedCount(int getter, const std::string& dish) const;
    // Says steps first to last - 1 of this stage's lesson again with their actions, then step
    // last's guide and lines.
    eng::Routine Remake(size_t first, size_t last);
    // The collider of reference object r (nullptr when there is none).
    eng::Collider2D* RefCollider(int r) const;
    eng::GameObject* Guide(int index) const;
    // Reference object r's component T (nullptr when there is none); r may be a stall's enum.
    template <class T, class R>
    T* RefAs(R r) const {
        const auto i = static_cast<size_t>(r);
        if (i >= refObj.size() || !refObj[i]) return nullptr;
        return refObj[i]->template GetComponent<T>();
    }

    // The player's pause panel is up. While it is, the lesson steps aside (its box and cue out of
    // sight, its guides deaf) until play goes on or the lesson says a line of the paused screen;
    // a box shown then keeps off the panel's words and buttons, or the open book's dishes.
    bool PauseUp() const;
    bool Aside() const { return aside; }
    // The screen rects of what the open pause panel or recipe book shows.
    std::vector<eng::Rect> PauseShows() const;
    // The screen rects of what the box leaves in sight during play: the display's score, hearts
    // and coins, the waiting customers with their orders, and what the step points at.
    std::vector<eng::Rect> PlayShows() const;

    // The lesson count to store once lesson `stage` of `stall` has been seen; a stage without a
    // lesson before the stall's next one counts as seen too (the stall's definition says which).
    static int NextTutorialCount(int stall, int stage);

    void Start() override;
    void Update() override;
    const eng::MethodTable* Methods() const override;

protected:
    // Stall hooks. OnStartTutorial binds the stall's objects (and freezes what must not burn)
    // before the play area's colliders go off; OnLessonReady switches back on what the first
    // steps need, before the lesson routine starts.
    virtual void OnStartTutorial(eng::Transform* playGroup) { (void)playGroup; }
    virtual void OnLessonReady() {}
    // Sends a customer with exactly these menus (indices into the stall's full menu list), through
    // the stall.
    virtual void CreateFixRequest(int slot, const std::vector<int>& menu);
    // The stall's play scene: by default this scene's name without "_Tutorial".
    virtual std::string PlayScene() const;
    // The stall's lessons by stage.
    virtual const LessonBook& Lessons() const;
    // Shows a step's guide and plays its lines in the language in force (none: nothing to say).
    eng::Routine SayStep(const LessonStep& step, LessonLang lang);

    // Methods() of a stall's class: base plus "SetTutorial<n>" and "SetTutorial<n>EN" for every
    // lesson in book (stages 0 to 9).
    static eng::MethodTable LessonMethods(const eng::MethodTable* base, const LessonBook& book);

    eng::Routine RunLesson(int stage, LessonLang lang);
    eng::Routine RunOp(const LessonOp& op);
    // A step's actions and waits; while one waits for the player, the cue stands on the step's
    // guide (tapped, or reached by a carry from its drag guide).
    eng::Routine RunThen(const LessonStep& step);
    void CueOnGuide(const LessonStep& step);

private:
    void StepAside(bool on);
    // Puts the box where the lesson put it, or the nearest place from there that lies over none
    // of keep.
    void KeepBoxOff(const std::vector<eng::Rect>& keep);
    bool aside = false;
    bool pauseWasUp = false;
    bool boxMoved = false;
    eng::Vec3 boxHome, boxMovedTo;

    template <int N>
    eng::Routine LessonTH() {
        return RunLesson(N, LessonLang::TH);
    }
    template <int N>
    eng::Routine LessonEN() {
        return RunLesson(N, LessonLang::EN);
    }
    template <size_t... N>
    static void AddLessons(eng::MethodTable& t, const LessonBook& book, std::index_sequence<N...>);

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

// The step actions and waits.
namespace lesson {
LessonOp Do(std::function<void(LessonFramework&)> act);
LessonOp Until(std::function<bool(LessonFramework&)> test);
LessonOp Run(std::function<eng::Routine(LessonFramework&)> run);
LessonOp TapGuide();                             // WaitForProceed: a tap on the current guide
LessonOp Call(int slot, std::vector<int> menu);  // CallCustomer
LessonOp Hide();                                 // SetHideGuide
LessonOp Finish();                               // FinishTutorial
LessonOp Action(int r);                          // WaitForAction on reference object r
LessonOp HideBox();                              // the conversation box hidden
LessonOp HideGuideObject(int guide);             // a guide's object hidden
LessonOp GuideCollider(int guide, bool on);      // a guide's own collider switched
LessonOp SetRefCollider(int r, bool on);         // reference object r's collider switched
LessonOp UntilRef(int r, bool enabled);          // until reference object r's collider is (not) enabled
                                                 // (not: the cue shows the money tap there)
LessonOp UntilActive(int r, bool active);        // until reference object r is (not) active
// Runs op (a wait) with the cue showing the carry from what `from` names to what `to` names.
using Pick = std::function<eng::GameObject*(LessonFramework&)>;
LessonOp Carry(Pick from, Pick to, LessonOp op);
LessonOp TapOn(Pick on, LessonOp op);  // the same with the cue showing a tap on what `on` names
LessonOp Quiet(LessonOp op);           // op marked as a pause of the script
LessonOp Watch(LessonOp op);           // the same, with the ring alone on the step's guide
Pick RefObject(int r);  // reference object r

inline LessonStep Step() { return LessonStep{}; }

// The same waits on a stall's named reference objects.
template <class E>
    requires std::is_enum_v<E>
LessonOp UntilRef(E r, bool enabled) {
    return UntilRef(static_cast<int>(r), enabled);
}
template <class E>
    requires std::is_enum_v<E>
LessonOp UntilActive(E r, bool active) {
    return UntilActive(static_cast<int>(r), active);
}
template <class E>
    requires std::is_enum_v<E>
LessonOp Action(E r) {
    return Action(static_cast<int>(r));
}
template <class E>
    requires std::is_enum_v<E>
LessonOp SetRefCollider(E r, bool on) {
    return SetRefCollider(static_cast<int>(r), on);
}

// The same, typed for a stall's own class.
template <class T, class F>
LessonOp DoOn(F f) {
    return Do([f](LessonFramework& l) { f(static_cast<T&>(l)); });
}
template <class T, class F>
LessonOp UntilOn(F f) {
    return Until([f](LessonFramework& l) { return f(static_cast<T&>(l)); });
}
// What a stall's own class names, as a Pick.
template <class T, class F>
Pick PickOn(F f) {
    return [f](LessonFramework& l) { return f(static_cast<T&>(l)); };
}
template <class E>
    requires std::is_enum_v<E>
Pick RefObject(E r) {
    return RefObject(static_cast<int>(r));
}
// A stall's own wait routine with its arguments, for example
// Run(&OmletTutorial::WaitForBowlUpdate, 0).
template <class T, class... P, class... A>
LessonOp Run(eng::Routine (T::*fn)(P...), A... args) {
    return Run([fn, args...](LessonFramework& l) { return (static_cast<T&>(l).*fn)(args...); });
}
}  // namespace lesson
