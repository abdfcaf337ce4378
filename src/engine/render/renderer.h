#pragma once

#include "engine/render/picture.h"

// Turns what the main camera sees into pixels. Drawing changes nothing in the game. The first call that needs the
// graphics driver starts it: on the window's context if there is one, and otherwise without any display.
namespace zorvath::Renderer {

// Draws the frame into the window's back buffer.
void DrawToWindow();
// Draws the frame at the engine's screen size, out of sight; Screenshot also returns it.
void DrawOffscreen();
Picture Screenshot();

// Those of the last frame that was drawn, with the textures that were rendered for it.
int DrawCalls();

// Whether frames are drawn as they pass. What reads pixels back in every frame should only do so then.
bool IsContinuous();
void SetContinuous(bool continuous);

// Gives everything back to the driver, which must happen before the window's context goes.
void Shutdown();

}  // namespace zorvath::Renderer
