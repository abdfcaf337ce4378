#pragma once

namespace zorvath {

class Engine;
class Window;

// Runs the engine in real time until it is asked to quit. A slow machine first skips drawing, then slows the game.
void RunMainLoop(Engine& engine, Window& window);

}  // namespace zorvath
