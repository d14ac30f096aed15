#pragma once
// A sample of the running game every few game seconds, one JSON line each, for balancing: the game
// time, what the player carries, the level and experience, the bought upgrade levels, how many
// island sets are on and what the autopilot is doing.
#include <cstdio>
#include <string>

namespace isles {

class Game;

class Timeline {
public:
    static constexpr double kStep = 5.0;

    ~Timeline();
    // Opens the file for writing; on failure returns the error and records nothing.
    std::string open(const std::string& path);
    // Writes a sample when the game clock has passed the next step.
    void afterFrame(Game& game);

private:
    std::FILE* out_ = nullptr;
    double next_ = 0;
    void sample(Game& game);
};

} // namespace isles
