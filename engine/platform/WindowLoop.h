#pragma once

namespace engine {

class Engine;

/// Steps and draws a launched engine in real time, with the window's mouse and keys as its input, until the window
/// is closed or the director ends. While the window is minimised the game is in the background and the loop sleeps.
/// Touches count on the surface's picture only, and reach the game in its design space.
void runWindowLoop(Engine& engine);

}  // namespace engine
