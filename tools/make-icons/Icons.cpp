#include "Icons.h"

#include "Sdf.h"

namespace icons {

namespace {

const Colour kWhite = hex(0xFFFFFF);
const Colour kInk = hex(0x2B2B33);
const Colour kGold = hex(0xF2B632);
const Colour kGoldDark = hex(0x9A6A0E);

void wood(Pen& pen) {
    // A log lying at a slant: bark body, light end grain with growth rings.
    const Vec c{64, 64};
    const float tilt = -25;
    const Shape body = turned(box({54, 64}, {40, 22}, 10), c, tilt);
    const Shape end = turned(ellipse({94, 64}, {13, 22}), c, tilt);
    pen.outlined(unite(body, end), 4, hex(0x8B5A2B), hex(0x4A2C12));
    pen.fill(turned(segment({24, 54}, {70, 54}, 2.2f), c, tilt), hex(0x6B4220));
    pen.fill(turned(segment({34, 74}, {80, 74}, 2.2f), c, tilt), hex(0x6B4220));
    pen.fill(end, hex(0xE8C07A));
    pen.fill(cut(turned(ellipse({94, 64}, {9, 15}), c, tilt), turned(ellipse({94, 64}, {7, 12.5f}), c, tilt)),
             hex(0xC08A4E));
    pen.fill(turned(ellipse({94, 64}, {3.5f, 6}), c, tilt), hex(0xC08A4E));
    pen.fill(cut(grow(end, 4), end), hex(0x4A2C12));
}

void stone(Pen& pen) {
    const Shape rock = grow(polygon({{24, 92}, {32, 60}, {52, 36}, {80, 32}, {102, 52}, {106, 84}, {90, 100}, {42, 102}}), 3);
    pen.outlined(rock, 4, hex(0x9AA3AD), hex(0x4B5560));
    pen.fill(intersect(rock, polygon({{30, 64}, {52, 38}, {80, 34}, {70, 56}, {44, 72}})), hex(0xC3CAD2));
    pen.fill(intersect(rock, polygon({{40, 104}, {58, 80}, {94, 74}, {110, 86}, {92, 104}})), hex(0x7D8792));
}

void currency(Pen& pen) {
    const Vec c{64, 64};
    pen.outlined(circle(c, 52), 4, kGold, kGoldDark);
    pen.fill(ring(c, 40, 4), hex(0xD99A1E));
    pen.fill(grow(polygon(starPoints(c, 24, 11, 5)), 1.5f), hex(0xFFE08A));
    // A shine on the upper left of the rim.
    pen.fill(intersect(ring(c, 46, 3), intersect(above(40), [](Vec p) { return p.x - 52; })), hex(0xFFF1C4, 0.8f));
}

void joystickRing(Pen& pen) {
    const Vec c{64, 64};
    pen.fill(circle(c, 55), hex(0xFFFFFF, 0.18f));
    pen.fill(ring(c, 57, 6), hex(0xFFFFFF, 0.9f));
}

void joystickKnob(Pen& pen) {
    const Vec c{64, 64};
    pen.fill(circle(c, 58), hex(0x000000, 0.15f));
    pen.fill(circle(c, 55), vertical(kWhite, hex(0xDCE2EA), 10, 118));
}

void glow(Pen& pen) {
    const Vec c{64, 64};
    pen.fill(circle(c, 63), [c](Vec p) {
        const float t = std::clamp(1.0f - length(p - c) / 63.0f, 0.0f, 1.0f);
        return Colour{1, 1, 1, t * t};
    });
}

void tutorialHand(Pen& pen) {
    // A hand pointing up with its index finger: the finger tip is the hot spot at (56, 12).
    const Shape hand = unite({
        segment({56, 20}, {56, 66}, 9),
        box({70, 88}, {25, 22}, 14),
        segment({69, 64}, {69, 72}, 8.5f),
        segment({83, 66}, {83, 75}, 8),
        segment({95, 71}, {95, 80}, 7),
        segment({46, 92}, {35, 74}, 8),
    });
    pen.outlined(hand, 4, kWhite, kInk);
    pen.fill(segment({62, 62}, {62, 74}, 1.2f), hex(0x9AA0AA));
    pen.fill(segment({76, 66}, {76, 77}, 1.2f), hex(0x9AA0AA));
    pen.fill(segment({89, 70}, {89, 80}, 1.2f), hex(0x9AA0AA));
}

void pointerArrow(Pen& pen) {
    // Points up; the game turns it towards the target.
    const Shape arrow = unite(grow(polygon({{64, 14}, {106, 60}, {22, 60}}), 3), box({64, 84}, {17, 30}, 5));
    pen.outlined(arrow, 5, hex(0xFF8A1F), kWhite);
}

void checkMark(Pen& pen) {
    pen.outlined(circle({64, 64}, 56), 3, hex(0x3DBE5A), hex(0x1F7A35));
    pen.fill(unite(segment({36, 66}, {56, 86}, 8), segment({56, 86}, {94, 44}, 8)), kWhite);
}

void lock(Pen& pen) {
    const Shape shackle = unite(intersect(ring({64, 50}, 24, 10), above(52)),
                                unite(segment({40, 50}, {40, 64}, 5), segment({88, 50}, {88, 64}, 5)));
    pen.outlined(shackle, 3, hex(0xB8C0C8), hex(0x4B5560));
    pen.outlined(box({64, 86}, {38, 28}, 9), 3, kGold, kGoldDark);
    pen.fill(unite(circle({64, 80}, 7), box({64, 92}, {3.5f, 10}, 2)), hex(0x5A3A05));
}

void star(Pen& pen) {
    pen.outlined(grow(polygon(starPoints({64, 68}, 56, 25, 5)), 3), 4, hex(0xFFC83D), hex(0xB07A10));
}

void levelBadge(Pen& pen) {
    // A round badge for the level number, with a small star on top.
    const Vec c{64, 70};
    pen.outlined(circle(c, 48), 4, hex(0x3D7BFF), hex(0x1E3E8F));
    pen.fill(ring(c, 40, 3), hex(0xFFFFFF, 0.5f));
    pen.outlined(grow(polygon(starPoints({64, 22}, 20, 9, 5)), 1.5f), 3, hex(0xFFC83D), hex(0xB07A10));
}

void roundedRect(Pen& pen) {
    // 64 x 64 with 12 px corners, for bars and panels stretched at run time.
    pen.fill(box({64, 64}, {64, 64}, 24), kWhite);
}

void switchPill(Pen& pen, bool on) {
    // 128 x 64: the design space is 256 x 128.
    pen.fill(box({128, 64}, {124, 60}, 60), on ? hex(0x4CD964) : hex(0xB8BEC6));
    const Vec knob{on ? 192.0f : 64.0f, 64};
    pen.fill(circle(knob + Vec{0, 3}, 50), hex(0x000000, 0.18f));
    pen.fill(circle(knob, 50), kWhite);
}

void mapMarker(Pen& pen) {
    // A pin whose tip (64, 120) marks the spot.
    const Shape pin = unite(circle({64, 48}, 38), grow(polygon({{34, 66}, {94, 66}, {64, 116}}), 2));
    pen.outlined(pin, 3, hex(0xE8453C), hex(0x8A1F18));
    pen.fill(circle({64, 48}, 15), kWhite);
}

void newIsland(Pen& pen) {
    pen.fill(ellipse({64, 96}, {60, 22}), hex(0x4FB3E8));
    pen.fill(ellipse({64, 88}, {44, 15}), hex(0xF2D98D));
    pen.fill(ellipse({64, 83}, {36, 11}), hex(0x6CC24A));
    pen.fill(segment({66, 82}, {60, 40}, 3.5f), hex(0x8B5A2B));
    const Shape crown = unite({ellipse({46, 40}, {18, 7}), ellipse({76, 38}, {18, 7}), ellipse({60, 30}, {10, 12})});
    pen.fill(crown, hex(0x3E9B3A));
}

void convertWoodToCoins(Pen& pen) {
    // Wood top left, a coin bottom right and an arrow bending from one to the other.
    Pen woodPen = pen.inset({2, 6}, 0.55f);
    wood(woodPen);
    Pen coinPen = pen.inset({56, 56}, 0.55f);
    currency(coinPen);
    const Shape arrow = unite({segment({78, 22}, {100, 22}, 5), segment({100, 22}, {100, 44}, 5),
                               grow(polygon({{88, 42}, {112, 42}, {100, 58}}), 1.5f)});
    pen.outlined(arrow, 3, hex(0x3DBE5A), kWhite);
}

void worker(Pen& pen) {
    pen.outlined(circle({64, 36}, 19), 3, hex(0xF5C9A0), kInk);
    pen.outlined(intersect(box({64, 96}, {34, 36}, 26), above(118)), 3, hex(0x3D7BFF), kInk);
    pen.outlined(intersect(circle({64, 32}, 21), above(30)), 3, hex(0xFFC83D), kInk); // hard hat
    pen.fill(box({64, 30}, {26, 3}, 2), hex(0xE0A820));
}

// A brown backpack with a flap, a pocket and two straps: the carrying capacity.
void backpack(Pen& pen) {
    pen.outlined(unite(segment({46, 30}, {46, 14}, 6), segment({82, 30}, {82, 14}, 6)), 3, hex(0x7A4A22), kInk);
    pen.outlined(box({64, 72}, {38, 46}, 18), 3, hex(0xB8743A), kInk);
    pen.outlined(intersect(box({64, 50}, {38, 24}, 18), above(62)), 3, hex(0x9A5C2C), kInk); // the flap
    pen.outlined(box({64, 92}, {20, 14}, 6), 3, hex(0x9A5C2C), kInk);                        // the pocket
    pen.fill(box({64, 62}, {5, 5}, 2), kGold);                                                // the buckle
}

void gear(Pen& pen) {
    // The settings button: an eight-toothed cog with a hole.
    const Vec c{64, 64};
    std::vector<Shape> teeth;
    for (int i = 0; i < 8; ++i) teeth.push_back(turned(box({64, 18}, {11, 14}, 3), c, 45.0f * float(i)));
    teeth.push_back(circle(c, 40));
    pen.outlined(cut(unite(teeth), circle(c, 16)), 4, hex(0xE9EDF2), kInk);
}

void speaker(Pen& pen) {
    // Sound: a speaker with two waves.
    const Shape body = unite(box({34, 64}, {12, 16}, 3), polygon({{40, 48}, {70, 24}, {70, 104}, {40, 80}}));
    pen.outlined(body, 4, kWhite, kInk);
    const Vec c{70, 64};
    pen.outlined(intersect(ring(c, 22, 4.5f), [](Vec p) { return 80 - p.x; }), 2, kWhite, kInk);
    pen.outlined(intersect(ring(c, 38, 4.5f), [](Vec p) { return 84 - p.x; }), 2, kWhite, kInk);
}

void vibration(Pen& pen) {
    // Haptics: a phone between shake marks.
    pen.outlined(box({64, 64}, {22, 38}, 8), 4, kWhite, kInk);
    pen.fill(box({64, 64}, {14, 26}, 3), hex(0x8FD3FF));
    for (float side : {-1.0f, 1.0f}) {
        pen.outlined(segment({64 + side * 36, 44}, {64 + side * 36, 84}, 3.5f), 2, kWhite, kInk);
        pen.outlined(segment({64 + side * 48, 52}, {64 + side * 48, 76}, 3.5f), 2, kWhite, kInk);
    }
}

void rateArrow(Pen& pen) {
    // "gives": a fat arrow pointing right, for rates such as 2 wood -> 1 coin.
    const Shape arrow = unite(box({46, 64}, {30, 13}, 4), grow(polygon({{70, 30}, {112, 64}, {70, 98}}), 3));
    pen.outlined(arrow, 5, hex(0x3DBE5A), kWhite);
}

void timerRing(Pen& pen) {
    // The sweep of a refill timer: a thick white band (the game tints it), filled radially.
    pen.fill(ring({64, 64}, 50, 18), kWhite);
}

void timerFace(Pen& pen) {
    // Drawn over the sweep: a dark track under the band, a dark clock face with ticks and hands.
    const Vec c{64, 64};
    // The band's outer rim and its centre line show the whole dial before the sweep gets there.
    pen.fill(ring(c, 60, 3), hex(0x1B2A3A, 0.7f));
    pen.fill(ring(c, 50, 2.5f), hex(0xFFFFFF, 0.55f));
    pen.outlined(circle(c, 39), 3, hex(0x1B2A3A, 0.88f), hex(0xFFFFFF, 0.95f));
    for (int i = 0; i < 12; ++i) {
        const float r = i % 3 == 0 ? 26.0f : 29.0f;
        pen.fill(turned(segment({64, 64 - 33}, {64, 64 - r}, i % 3 == 0 ? 2.6f : 1.6f), c, 30.0f * float(i)),
                 hex(0xFFFFFF, 0.85f));
    }
    pen.fill(segment(c, {64, 38}, 3.5f), kWhite);
    pen.fill(segment(c, {82, 70}, 3.5f), kWhite);
    pen.fill(circle(c, 5), hex(0xFFC83D));
}

} // namespace

const std::vector<Icon>& allIcons() {
    static const std::vector<Icon> icons = {
        {"Wood", 128, 128, wood},
        {"Stone", 128, 128, stone},
        {"Currency", 128, 128, currency},
        {"JoystickRing", 128, 128, joystickRing},
        {"JoystickKnob", 128, 128, joystickKnob},
        {"Glow", 128, 128, glow},
        {"TutorialHand", 128, 128, tutorialHand},
        {"PointerArrow", 128, 128, pointerArrow},
        {"CheckMark", 128, 128, checkMark},
        {"Lock", 128, 128, lock},
        {"Star", 128, 128, star},
        {"LevelBadge", 128, 128, levelBadge},
        {"RoundedRect", 64, 64, roundedRect},
        {"SwitchOn", 128, 64, [](Pen& p) { switchPill(p, true); }},
        {"SwitchOff", 128, 64, [](Pen& p) { switchPill(p, false); }},
        {"MapMarker", 128, 128, mapMarker},
        {"NewIsland", 128, 128, newIsland},
        {"ConvertWoodToCoins", 128, 128, convertWoodToCoins},
        {"Worker", 128, 128, worker},
        {"Backpack", 128, 128, backpack},
        {"Gear", 128, 128, gear},
        {"Speaker", 128, 128, speaker},
        {"Vibration", 128, 128, vibration},
        {"RateArrow", 128, 128, rateArrow},
        {"TimerRing", 128, 128, timerRing},
        {"TimerFace", 128, 128, timerFace},
    };
    return icons;
}

} // namespace icons
