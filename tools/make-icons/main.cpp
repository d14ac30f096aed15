// make_icons [output-dir] [name...]: paints the game's icons as RGBA PNG files named <Name>.png.
// Without names it paints all of them; the default folder is the project's assets/icons.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "Icons.h"

int main(int argc, char** argv) {
    const std::string dir = std::filesystem::path(argc > 1 ? argv[1] : ICONS_DIR).lexically_normal().string();
    const std::set<std::string> only(argv + std::min(argc, 2), argv + argc);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int written = 0;
    for (const icons::Icon& icon : icons::allIcons()) {
        if (!only.empty() && !only.count(icon.name)) continue;
        icons::Canvas canvas(icon.width, icon.height);
        icons::Pen pen(canvas);
        icon.paint(pen);
        const std::string path = dir + "/" + icon.name + ".png";
        if (!canvas.writePng(path)) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", path.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("make_icons: wrote %d icons to %s\n", written, dir.c_str());
    return 0;
}
