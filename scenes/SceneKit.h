#pragma once
// Small helpers the scene builders share: cameras, canvases, panels, pictures, labels, buttons.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ui.h"

namespace scenekit {

// The scene's main camera, orthographic, at the origin looking along +z.
eng::Camera* AddCamera(float orthoSize = 5.4f);
// A root canvas with the 1280 x 720 reference.
eng::GameObject* NewCanvas(const std::string& name, int sortingOrder = 0);
// A centre-anchored rect.
eng::GameObject* Ui(const std::string& name, eng::Transform* parent, eng::Vec2 pos, eng::Vec2 size);
// A rect filling its parent.
eng::GameObject* Fill(const std::string& name, eng::Transform* parent);
// A picture from a registered sprite path (empty path: a plain rectangle in the colour).
eng::Image* AddImage(eng::GameObject* go, const std::string& spritePath, eng::Color color = {1, 1, 1, 1});
eng::Text* Label(const std::string& name, eng::Transform* parent, const std::string& text, eng::Vec2 pos,
                 eng::Vec2 size, int fontSize = 28, eng::TextAnchor align = eng::TextAnchor::MiddleCenter);
// A button with a picture and an optional label child named "Label"; the binding is by method name.
eng::Button* AddButton(const std::string& name, eng::Transform* parent, eng::Vec2 pos, eng::Vec2 size,
                       const std::string& spritePath, const std::string& text = {});
// A list scrolled up and down in a view of size at pos: the view clips it and takes the drags
// between its rows, and its column (named column, as wide as the view) grows with its rows.
struct ScrollColumn {
    eng::ScrollRect* scroll;
    eng::GameObject* view;
    eng::VerticalLayoutGroup* column;
};
ScrollColumn AddScrollColumn(const std::string& name, eng::Transform* parent, eng::Vec2 pos, eng::Vec2 size,
                             const std::string& column, float spacing);
// A mark of size, gap under the list's view, shown while more of the list lies below.
void AddMoreMark(const ScrollColumn& list, const std::string& spritePath, eng::Vec2 size, float gap);
// A CanvasGroup on go, shown or hidden at once (object state included).
eng::CanvasGroup* AddGroup(eng::GameObject* go, bool shown);
// A label that follows the language: Thai now, switched by its Localizer.
eng::Text* Localized(eng::Text* label, const char* th, const char* en);
// Place and stall names from the game tables in the player's language, for placeholder
// pictures' labels: a scene registers them again when it loads, after a change of language.
std::vector<std::string> PlaceNames();
std::vector<std::string> StallNames();
// The touch ripple over the world of a scene, seen through cam.
void AddTapEffect(eng::Camera* cam);
// An option that is switched off once chosen: chosen shows in full colour with a tick in its
// corner, the others a little dimmed, so the choice never looks disabled.
void ChosenLooksChosen(eng::Button* b);
// The look of a chosen option's picture: green, with a tick at its left.
eng::PlaceholderLook ChosenLook();
// Gives the picture at path a plain fill without its placeholder word: a light card for dark
// ink, or a colour of its own.
void SetPlainLook(const std::string& path, eng::Color fill);
inline constexpr eng::Color kLightCard{0.96f, 0.92f, 0.82f, 1};
// The caption AddButton puts on a button.
eng::Text* ButtonLabel(eng::Button* b);

}  // namespace scenekit
