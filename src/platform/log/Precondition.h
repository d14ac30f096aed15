#pragma once
// Preconditions the engine's headers document (no bodies added or removed inside a physics world's
// step, frame phases not entered again while one runs, sequences run only by the frame driver and
// only on live hosts) are checked where they are stated.
//
// The engine's error policy:
// - Bad outside input (scene data, command line, input scripts) is an error that says what and
//   where; the program stops with a non-zero exit code before play begins.
// - A damaged save is moved aside, or a value outside what the game can use is repaired; an error
//   line says which, and play goes on.
// - Storage and devices failing during play (a full disk, no sound device) give one error line each
//   time they start failing; play goes on with what is in memory.
// - A broken precondition is a programming error: debug builds stop at once (an assertion, so the
//   fault shows where it happens); release builds refuse the call with an error line naming the
//   precondition and go on as if it had not been made.
#include <string_view>

namespace isles {

// False when `ok` is false, after reporting `what` as the policy says; write
//     if (!precondition(!stepping_, "PhysicsWorld::addBody outside step()")) return {};
bool precondition(bool ok, std::string_view what);

// Whether a broken precondition stops the program (default: yes unless NDEBUG). Tests of the
// refusal switch it off.
void setPreconditionsStop(bool stop);
bool preconditionsStop();

} // namespace isles
