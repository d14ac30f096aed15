// The guidance on the real worlds: the quest check, the tutorial texts and the pointer arrow in a
// frame where nothing changed since the last (their labels laid out again only when their text
// changed), the same frame when a count moves (one relayout), and a rebuild of the world map.
//
// Goals: BM_GuidanceFrame under 5 us median; BM_MapRebuild under 2 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/Game.h"
#include "economy/GathererFinishCheck.h"
#include "economy/HeldResources.h"
#include "platform/log/Log.h"
#include "platform/richtext/FontAtlas.h"
#include "platform/richtext/RichTextLayout.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RichTextLabel.h"
#include "progression/MapOperator.h"
#include "progression/OnboardingQuests.h"
#include "progression/OnboardingTutorial.h"
#include "progression/PlayerDestinationPointer.h"

using namespace isles;

namespace {

std::unique_ptr<Game> started(const std::string& scene) {
    Options o;
    o.headless = true;
    o.analytics = false;
    o.save = ":memory:";
    o.scene = scene;
    auto game = std::make_unique<Game>(o);
    if (game->start() != 0) std::abort();
    for (int i = 0; i < 10; ++i) game->frame(o.frameTime);
    return game;
}

const FontAtlas& atlas() {
    static const FontAtlas a = [] {
        FontAtlas f;
        if (!f.loadDefault()) std::abort();
        return f;
    }();
    return a;
}

// A label laid out again only when its text changed, as a renderer that keeps its layouts would.
struct Relayout {
    const RichTextLabel* label;
    std::string laidOut;
    RichTextLayout layout;
    LayoutParams params;
    void operator()() {
        if (label->text == laidOut) return;
        laidOut = label->text;
        params.fontSize = label->fontSize;
        params.boxWidth = 460;
        layoutRichText(atlas(), laidOut, params, layout);
    }
};

struct Guidance {
    LogCapture quiet;
    std::unique_ptr<Game> main = started("scenes/Main.json");
    std::unique_ptr<Game> tutorialGame = started("scenes/Tutorial.json");
    OnboardingQuests* quests = main->scene().findFirst<OnboardingQuests>();
    PlayerDestinationPointer* pointer = main->scene().findFirst<PlayerDestinationPointer>();
    OnboardingTutorial* tutorial = tutorialGame->scene().findFirst<OnboardingTutorial>();
    Relayout texts[3] = {{quests->QuestInfoText, {}, {}, {}}, {quests->ProgressbarAmount, {}, {}, {}},
                         {tutorial->QuestInfoText, {}, {}, {}}};

    void frame() {
        quests->onFrame();
        tutorial->onFrame();
        pointer->onFrame();
        for (auto& t : texts) t();
    }
};

void BM_GuidanceFrame(benchmark::State& state) {
    Guidance g;
    g.frame();
    for (auto _ : state) g.frame();
    state.counters["questText"] = double(g.quests->QuestInfoText->text.size());
}
BENCHMARK(BM_GuidanceFrame)->Repetitions(5)->ReportAggregatesOnly(true);

// A piece arrives every frame: both counts change, so both labels are laid out again.
void BM_GuidanceFrameCountMoves(benchmark::State& state) {
    Guidance g;
    HeldResources* a = g.quests->playerHeldResources;
    HeldResources* b = g.tutorial->playerHeldResources;
    int wood = 0;
    for (auto _ : state) {
        wood = (wood + 1) % 8;
        a->resources[0].amount = wood;
        b->resources[0].amount = wood;
        g.frame();
    }
}
BENCHMARK(BM_GuidanceFrameCountMoves)->Repetitions(5)->ReportAggregatesOnly(true);

// The map of the default world with every second build site completed: its tiles, markers and share.
void BM_MapRebuild(benchmark::State& state) {
    LogCapture quiet;
    auto game = started("scenes/Main.json");
    MapOperator* map = game->scene().findFirst<MapOperator>(true);
    for (std::size_t i = 0; i < map->gathererFinishChecks.size(); i += 2) map->gathererFinishChecks[i]->unlocked = true;
    for (auto _ : state) {
        map->UpdateMap();
        game->scene().flushDestroyed();  // the last opening's tiles go at the end of the frame
    }
    state.counters["tiles"] = double(map->MapElements->childCount());
}
BENCHMARK(BM_MapRebuild)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
