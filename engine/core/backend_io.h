#pragma once
// The back end's side of the engine: what a window or the headless back end feeds in (touches,
// keys, typed text, the screen's size, text metrics) and takes out (the sound the audio sources
// asked for). The game reads the results through Input, Screen, Text and AudioSource and never
// includes this.
#include <string>
#include <vector>

#include "engine/core/audio.h"
#include "engine/core/math.h"
#include "engine/core/ui_graphic.h"

namespace eng::backend {

// Input as it stands now; it becomes the frame's input at the frame's start.
void FeedFinger(int id, Vec2 screenPos, bool down);
void FeedMouse(Vec2 screenPos, bool held);
void FeedBackKey();
void FeedText(const std::string& utf8);
void FeedBackspace();
void FeedReturn();

// The screen's size in pixels, kept current by the back end.
void SetScreenSize(int w, int h);

// Text measured with the back end's fonts; without a measurer every character is half the font
// size wide and a line 1.2 font sizes high.
void SetTextMeasurer(Text::Measurer m);

// Sound: every audio source, the one-shot clips each asked for since last taken, and the looping
// source's position moved on as the device plays.
const std::vector<AudioSource*>& AudioSources();
std::vector<AudioSource::OneShot> TakeOneShots(AudioSource& s);
void AdvanceSamples(AudioSource& s, int n);

}  // namespace eng::backend
