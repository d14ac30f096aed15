#pragma once
namespace isles {
class Game;
// Opens the window and runs the game in it until it is closed (or --frames are done).
int runWindowed(Game& game);
} // namespace isles
