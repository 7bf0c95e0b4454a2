// What a large inventory costs to open and to scroll: updates, layout and the draw list, without the drawing.
#include "core/definitions/game_database.h"
#include "core/records/player_item.h"
#include "core/ui_library/ui_base.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "figures.h"
#include "player/scripted_player.h"

namespace quarn {
namespace {

/// The shipped game at home, with so many heroes, a third of whom wear something.
class Collector {
public:
    explicit Collector(int heroes) : player(OptionsFor(folder)) {
        player.Until(5, "Tap to Start");
        player.Tap("Tap to Start");
        player.Tap("Play as Guest");
        player.Until(5, "Enter your name");
        player.Type("Ada");
        player.Tap("OK");
        player.Until(5, "Got it");
        player.Tap("Got it");

        const auto& kinds = Database().startCharacters;
        for (int i = 0; i < heroes; ++i) {
            const auto hero = Own(*kinds[i % kinds.size()], "hero" + std::to_string(i), i % 10);
            if (i % 3 == 0) {
                const auto piece = Own(*Database().Items().Find("iron_sword"), "piece" + std::to_string(i), 1);
                piece->equipItemId = hero->id;
                piece->equipPosition = "Weapon";
            }
        }
        page = World::Current().Find("HeroesPage")->Get<UIBase>();
    }

    void Frame() {
        player.RunFrames();
        BuildDrawList(drawList);
    }

    const ScratchFolder folder;
    ScriptedPlayer player;
    UIBase* page = nullptr;

private:
    static PlayerOptions OptionsFor(const ScratchFolder& folder) {
        PlayerOptions options;
        options.values["dataDir"] = folder.path;
        return options;
    }

    static std::shared_ptr<PlayerItem> Own(const BaseItem& kind, std::string id, int level) {
        auto item = PlayerItem::CreateActorItemWithLevel(dynamic_cast<const BaseActorItem&>(kind), level);
        item->id = std::move(id);
        item->playerId = CurrentPlayerId();
        PlayerItem::SetData(item);
        return item;
    }

    DrawList drawList;
};

void InventoryOpen(benchmark::State& state, int heroes) {
    Collector collector(heroes);
    for (auto _ : state) {
        collector.page->Show();
        collector.Frame();
        state.PauseTiming();
        collector.page->Hide();
        collector.Frame();
        state.ResumeTiming();
    }
}

void InventoryScroll(benchmark::State& state) {
    Collector collector(1000);
    collector.page->Show();
    collector.player.Wait(1);
    ScrollView& view = *collector.page->Self().Find("Stock")->Get<ScrollView>();
    for (auto _ : state) {
        view.SetOffset(view.Offset() + 40);
        collector.Frame();
    }
}

BENCHMARK_CAPTURE(InventoryOpen, 1000, 1000)->Iterations(2);
BENCHMARK_CAPTURE(InventoryOpen, 5000, 5000)->Iterations(2);
BENCHMARK(InventoryScroll)->Iterations(300);

const Limit limits[] = {
    {"InventoryOpen/1000", 100},
    // n log n: five times the items, times log 5000 / log 1000.
    {"InventoryOpen/5000", 6.2, "InventoryOpen/1000"},
    {"InventoryScroll", 2},
};

}  // namespace
}  // namespace quarn
