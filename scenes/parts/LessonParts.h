#pragma once
// Scene parts every lesson scene shares: the lesson overlay with the conversation box (speaker
// pictures, step button), the two blockers, the guide group with one anchor per stage and its
// guides; and the selection scene's lesson list with its button template.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class CanvasGroup;
}
class ConversationBox;
class LessonFramework;
class TutorialList;
class TutorialRef;

namespace lessonparts {

inline const char* kButtonTemplate = "Tutorial/LessonButton";

// Pictures and the list button template; call from the scene's registration.
void RegisterLessonResources();

struct LessonLayout {
    eng::CanvasGroup* selfCanvas = nullptr;
    ConversationBox* converBox = nullptr;
    eng::Transform* guideGroup = nullptr;
    eng::GameObject* fieldBlocker = nullptr;
    eng::GameObject* blocker = nullptr;
};

// The conversation box alone, under a UI parent: hidden, typing textSpeed seconds per element.
ConversationBox* BuildConversationBox(eng::Transform* uiParent, float textSpeed = 0.03f);

// The lesson's overlay canvas, the box, the blockers and a guide group with `stages` hidden
// anchors (named "Lesson<n>"), all handed to lesson. The field blocker and the blocker are world
// colliders over the play area (camera size 5.4); guides sit in front of the field blocker.
LessonLayout BuildLesson(LessonFramework* lesson, int stages, float textSpeed = 0.03f);

// The anchor of stage n, or nullptr.
TutorialRef* Anchor(const LessonLayout& layout, int stage);

// A hidden guide under anchor at a world position: tap area `size`, child 0 "BoxPos" where the
// conversation box goes (boxOffset from the guide), child 1 "Pointer" and child 2 "Glow", shown by
// the guide.
eng::GameObject* AddGuide(TutorialRef* anchor, eng::Vec2 pos, eng::Vec2 size, eng::Vec2 boxOffset = {0, 2.2f});

// The lesson list panel (hidden) under a UI parent, with its close button bound to SetShow.
TutorialList* BuildTutorialList(eng::Transform* uiParent);

}  // namespace lessonparts
