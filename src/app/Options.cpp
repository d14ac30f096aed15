/*
 * Turns the command line into an options record and holds the help text. parseOptions walks the
 * arguments once from left to right, sends numbers through parseNumber, and stops at the first
 * problem with a message in the result's error. Rules that span several options are checked only
 * after the walk, so the order in which those options were given does not matter. Paths are stored
 * as typed; no file is opened here.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace isles {

namespace {

// True only if the whole string is one number. out may change even on failure: "12x" read as a
// long stores 12 and still returns false. Callers therefore parse into a local and copy it to the
// options after the check.
template <class T> bool parseNumber(const std::string& s, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        // Decimal only: strtod would also take "0x10", " 5" and "infinity".
        if (s.empty() || s.find_first_not_of("0123456789.eE+-") != std::string::npos) return false;
        // stod throws for text without a number, such as "-", and for one out of range, such as
        // "1e999"; both end as false. "1.5-" yields 1.5 but uses three of its four characters, so
        // the size comparison refuses it.
        try {
            std::size_t used = 0;
            out = T(std::stod(s, &used));
            return used == s.size() && std::isfinite(double(out));
        } catch (...) {
            return false;
        }
    } else {
        const char* end = s.data() + s.size();
        // from_chars skips no leading space, reports overflow through ec and takes no minus for an
        // unsigned type, so "--seed -1" is an error and not a huge number.
        auto [p, ec] = std::from_chars(s.data(), end, out);
        return ec == std::errc() && p == end;
    }
}

} // namespace

std::string helpText() {
    // parseOptions does not read this text, so a new option or changed limit has to be entered in
    // both places.
    return R"(Usage: isles [options]

Starts the game in a window with its built-in world and the save in the user's data folder.

Options:
  --headless             run without a window, renderer or audio device (fixed frame time)
  --frames N             stop after N frames
  --game-seconds S       stop after S seconds of game time
  --frame-time S         seconds per frame (default 0.016667, that is 1/60); headless runs always
                         step by it, a window does when it is given (repeatable screenshots)
  --record PATH          write what the finger (or mouse) and keys did as an input script, with
                         the seed, size and frame time to replay it headless to the same state;
                         implies a fixed frame time
  --scene PATH           scene file, relative to assets/ or absolute (default scenes/Main.json)
  --save PATH            preferences store file, or :memory: for a save that is not kept
                         (default $XDG_DATA_HOME/isles/save.sqlite, else ~/.local/share/isles/save.sqlite)
  --seed N               seed of the random source (default 1 headless, the clock otherwise)
  --report PATH          write a JSON state report there at exit
  --watch NAME           add the object NAME to the report's "objects" (repeatable)
  --input-script PATH    play timed pointer and key events from a file (see README)
  --autoplay             let the autopilot steer the player through pointer input
  --autoplay guided      the same, following only the pointer arrow and the quest panel
  --analytics on|off     collect analytics events beside the save (default on)
  --size WxH             window size in pixels (default 540x1170)
  --screenshot PATH      save the last rendered frame as PNG (with --frames)
  --timeline PATH        write a sample of the run every 5 game seconds there, one JSON line each
  --until-all-unlocked   headless: stop as soon as every island set is on
  --verbose              print information lines on the terminal too (they always go to
                         isles.log beside the save; errors are always printed)
  --help                 show this text
)";
}

// args must not include the program name, which would be refused as an unknown option. A repeated
// option with a value replaces the earlier one, except --watch, which collects.
ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop does not read it again as an option. The value may
        // look like anything: "--seed --help" fails as a bad number.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // a was bound before value() moved i, so the message still names the option.
        auto bad = [&](const std::string& v, const char* what) {
            r.error = "bad value \"" + v + "\" for " + a + ": expected " + what;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
            // "guided" is consumed only on an exact match; any other argument is left for the next
            // turn of the loop, so "--autoplay --verbose" works.
            if (i + 1 < args.size() && args[i + 1] == "guided") o.autoplayGuided = (++i, true);
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v)) return r;
            // bad returns nothing, so the comma runs it first and then returns r.
            if (!parseNumber(v, n) || n < 0) return bad(v, "a whole number of frames, 0 or more"), r;
            o.frames = n;
        } else if (a == "--game-seconds") {
            double s = 0;
            if (!value(v)) return r;
            if (!parseNumber(v, s) || s < 0) return bad(v, "seconds, 0 or more"), r;
            o.gameSeconds = s;
        } else if (a == "--frame-time") {
            float s = 0;
            if (!value(v)) return r;
            if (!parseNumber(v, s) || s <= 0 || s > 1) return bad(v, "seconds between 0 and 1"), r;
            o.frameTime = s;
            o.fixedFrameTime = true;
        } else if (a == "--record") {
            if (!value(o.record)) return r;
        } else if (a == "--scene") {
            if (!value(o.scene)) return r;
        } else if (a == "--save") {
            if (!value(o.save)) return r;
            if (o.save.empty()) return bad(o.save, "a file path or :memory:"), r;
        } else if (a == "--seed") {
            unsigned long long n = 0;
            if (!value(v)) return r;
            if (!parseNumber(v, n)) return bad(v, "a whole number"), r;
            o.seed = n;
        } else if (a == "--report") {
            if (!value(o.report)) return r;
        } else if (a == "--watch") {
            if (!value(v)) return r;
            o.watch.push_back(v);
        } else if (a == "--input-script") {
            if (!value(o.inputScript)) return r;
            // An empty path would count as no script in the check after the loop.
            if (o.inputScript.empty()) return bad(o.inputScript, "the path of an input script file"), r;
        } else if (a == "--analytics") {
            if (!value(v)) return r;
            if (v == "on") o.analytics = true;
            else if (v == "off") o.analytics = false;
            else return bad(v, "on or off"), r;
        } else if (a == "--size") {
            if (!value(v)) return r;
            const std::size_t x = v.find('x');
            int w = 0, h = 0;
            // "540x1170" splits at the first x into 540 and 1170. "540x" fails on its empty second
            // half and "64x64x64" on the x left in it.
            if (x == std::string::npos || !parseNumber(v.substr(0, x), w) || !parseNumber(v.substr(x + 1), h) || w < 64 ||
                h < 64 || w > 8192 || h > 8192)
                return bad(v, "WIDTHxHEIGHT in pixels, each 64 to 8192"), r;
            o.width = w;
            o.height = h;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
            if (o.screenshot.empty()) return bad(o.screenshot, "the path of a PNG file"), r;
        } else if (a == "--timeline") {
            if (!value(o.timeline)) return r;
        } else if (a == "--until-all-unlocked") {
            o.untilAllUnlocked = true;
        } else {
            r.error = "unknown option \"" + a + "\"";
            return r;
        }
    }
    // A headless run has no window to close, so it needs a limit, the autopilot or an input
    // script. The screenshot rule is reached only when this one passes, so one error is reported
    // at a time.
    if (o.headless && !o.frames && !o.gameSeconds && !o.autoplay && o.inputScript.empty())
        r.error = "--headless needs --frames N or --game-seconds S to know when to stop";
    else if (o.headless && !o.screenshot.empty())
        r.error = "--screenshot needs a window: a headless run renders nothing (run it under xvfb-run instead)";
    return r;
}

} // namespace isles
