#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"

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
class ConversationBox : public eng::Component {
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

    // The typing elements of a line: one per visible character, each carrying the open tags.
    static std::vector<std::string> TextCompile(const std::string& text);
    // "[...]" as a whole line; an empty line is none.
    static bool IsCommand(const std::string& line);

    const eng::MethodTable* Methods() const override;

private:
    eng::Routine PlayConverRoutine(ConverData data);
    eng::Routine PlayConversation(std::string text, int charID);
    void Skip();
};
