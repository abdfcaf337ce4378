#pragma once

namespace zorvath::gl {

// The software driver fills each frame on a thread for each core that the game may use, and waits for the last.
// The game's own thread, the picture loader and the sound mixer share those cores, so now and then a fill thread
// waited for one and the frame with it: frames of three and four times the median, in a scene's first second as in
// any other. Unless the player has chosen a count, the driver is asked to leave a core in four, up to three, to the
// game. A driver on a graphics card reads no such thing. Called before a context is made.
void LeaveCoresForTheGame();

}  // namespace zorvath::gl
