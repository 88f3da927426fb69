#pragma once
#include <vector>

#include "engine/core/audio.h"

// Registers every clip the sound controller loads: the 28 effects under "Sound/SE/" (named so
// they list in key order), the customer voices under "Sound/VFX/1" and "Sound/VFX/2", and the
// six music clips.
void RegisterSoundResources();

// The music clips 0 to 5 for SoundController::bgmClip (register first).
std::vector<eng::AudioClipPtr> LoadMusicClips();
