#pragma once
// The settings panel with the button that opens it: sound volumes and mutes, language, player
// number and the account actions. A scene that carries it applies the stored volumes and mutes
// when it starts.
#include "engine/core/math.h"

class GameSettings;
namespace eng {
class Button;
class Transform;
}  // namespace eng

namespace settingspanel {

void RegisterSettingsResources();
// Its own canvas "SettingsCanvas" above the scene, the open button at buttonPos (canvas units
// from the centre). With no button position the panel is opened by another button of the scene.
GameSettings* BuildSettings(eng::Vec2 buttonPos, bool withButton = true);
// A button elsewhere (the pause panel) that opens the panel.
eng::Button* AddOpenButton(GameSettings* settings, eng::Transform* parent, eng::Vec2 pos, eng::Vec2 size);

}  // namespace settingspanel
