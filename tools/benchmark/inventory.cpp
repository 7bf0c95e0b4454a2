// What a large inventory costs to open for the first time, and to scroll.
#include "core/definitions/game_database.h"
#include "core/records/player_item.h"
#include "core/ui_library/ui_base.h"
#include "engine/render/frame_list.h"
#include "engine/ui/scroll_view.h"
#include "figures.h"
#include "guest_game.h"

namespace quarn {
namespace {

/// The shipped game at home, with so many heroes, a third of whom wear something.
class Collector {
public:
    explicit Collector(int heroes) {
        game.GoHome();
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

    /// The game's own work: the step, the layout and the draw lists.
    void Frame() {
        game.player.RunFrames();
        frame.Build();
    }

    GuestGame game;
    UIBase* page = nullptr;

private:
    static std::shared_ptr<PlayerItem> Own(const BaseItem& kind, std::string id, int level) {
        auto item = PlayerItem::CreateActorItemWithLevel(dynamic_cast<const BaseActorItem&>(kind), level);
        item->id = std::move(id);
        item->playerId = CurrentPlayerId();
        PlayerItem::SetData(item);
        return item;
    }

    FrameList frame;
};

/// Until its first frame is in the window.
void InventoryOpen(benchmark::State& state) {
    Collector collector(1000);
    collector.game.OpenWindow();
    collector.game.player.RunFrames(3);
    for (auto _ : state) {
        collector.page->Show();
        collector.game.player.RunFrames();
    }
}

/// Without the drawing, whose fixed cost would hide the growth.
void InventoryOpenWork(benchmark::State& state, int heroes) {
    Collector collector(heroes);
    for (auto _ : state) {
        collector.page->Show();
        collector.Frame();
    }
}

void InventoryScrollWork(benchmark::State& state) {
    Collector collector(1000);
    collector.page->Show();
    collector.game.player.Wait(1);
    ScrollView& view = *collector.page->Self().Find("Stock")->Get<ScrollView>();
    for (auto _ : state) {
        view.SetOffset(view.Offset() + 40);
        collector.Frame();
    }
}

BENCHMARK(InventoryOpen)->Iterations(1);
BENCHMARK_CAPTURE(InventoryOpenWork, 1000, 1000)->Iterations(1);
BENCHMARK_CAPTURE(InventoryOpenWork, 5000, 5000)->Iterations(1);
BENCHMARK(InventoryScrollWork)->Iterations(300);

const Limit limits[] = {
    {"InventoryOpen", AtMost{100}},
    // n log n: five times the items, times log 5000 / log 1000.
    {"InventoryOpenWork/5000", TimesFloor{6.2, "InventoryOpenWork/1000"}},
    {"InventoryScrollWork", AtMost{2}},
};

}  // namespace
}  // namespace quarn
