#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"
#include "engine/core/ui_controls.h"

namespace eng {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace eng
struct ConverData;

// The dialogue box of every scripted tutorial. Lines are typed out element by element; the step
// button completes a line or goes on to the next. A last line "[WAIT]" leaves the box up without
// catching touches, so the script can wait for the player to act.
class ConversationBox : public eng::Cloneable<ConversationBox> {
public:
    eng::CanvasGroup* converGroup = nullptr;  // the box panel, faded in and out
    eng::Text* converText = nullptr;          // the line being typed
    eng::Button* stepBtn = nullptr;           // runs Next; lessons switch it off while they wait
    eng::GameObject* stepImg = nullptr;       // shown while no line is being typed
    float textSpeed = 0;                      // seconds per typed element; the scene sets it
    std::vector<eng::ObjRef> hideList;        // hidden while the box shows
    std::vector<eng::Image*> charaSprite;     // entry 0 shows the speaker
    std::vector<eng::SpritePtr> charaParts;   // speaker pictures by speaker index
    std::string curText;
    std::vector<std::string> curTextArray;
    bool isPlaying = false;
    bool isReady = false;
    eng::RoutineHandle curRoutine;

    // Plays the lines, one speaker index each; ends once the last shown line was stepped past.
    eng::Routine PlayConver(std::vector<std::string> converList, std::vector<int> charanum);
    void Next();
    void SetShow(bool isShow);
    // To refPos's place on screen: a world object through the main camera, a UI object as it is.
    void SetPos(eng::Transform* refPos);
    void SetBoxState(bool state);

    // Taps on a tutorial's blocker (a world collider or a UI picture) go on as the step button does.
    void TakeTapsFrom(eng::GameObject* blocker);
    // A whole line is shown and waits to be stepped past.
    bool LineComplete() const;
    // Moves the box, whole on the screen, to the place nearest to where it stands that lies over
    // none of keep (screen pixels); where every place does, to the one over the least of them.
    void PlaceClearOf(const std::vector<eng::Rect>& keep);

    // The typing elements of a line: one per visible character, each carrying the open tags.
    static std::vector<std::string> TextCompile(const std::string& text);
    // "[...]" as a whole line; an empty line is none.
    static bool IsCommand(const std::string& line);

    void Update() override;
    const eng::MethodTable* Methods() const override;

private:
    eng::Routine PlayConverRoutine(ConverData data);
    eng::Routine PlayConversation(std::string text, int charID);
    void Skip();

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

// On a tutorial's blocker: the player taps where the lines point, not at the box, so such a tap
// goes on with the lines; it never reaches what lies beneath.
class BoxTapCatcher : public eng::Cloneable<BoxTapCatcher>, public eng::IPointerClickHandler {
public:
    ConversationBox* box = nullptr;

    void OnMouseDown() override;                        // a world blocker
    void OnPointerClick(eng::PointerEvent& e) override;  // a UI blocker

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
