/// Restarts a level twenty times, then plays it with random keys for half an hour, and prints how memory and the
/// slowest frames fare. It ends with status 1 when an error was logged or memory did not stay level.
///
///     orvane_soak [SEED [MINUTES [RESTARTS]]]
#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <random>

#include <malloc.h>
#include <unistd.h>

#include "app/components.h"
#include "app/level/city_level.h"
#include "game/combat/damage_manager.h"
#include "game/level/global_scripts.h"
#include "game/level/scene_names.h"
#include "game/level/tags.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/world/heap.h"
#include "platform/world/scenes.h"
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

constexpr int kFramesPerMinute = 3600;
constexpr int kMinutesPerReport = 3;
constexpr int kFramesPerDrawing = 1200;
/// Memory is level when the later half of a run needs no more than so many MiB over the most of the earlier half.
/// What a software GL holds varies by almost as much with the last view that it drew.
constexpr double kLevelMebibytes = 16;
constexpr double kMebibyte = 1 << 20;

/// A key, and the mean seconds for which it is down and up.
struct Habit {
    const char* key;
    double down;
    double up;
};

/// Return presses the default button of whatever dialog shows.
constexpr std::array kHabits{
    Habit{"W", 3, 1.5},         Habit{"A", 0.7, 4},     Habit{"S", 1, 8},     Habit{"D", 0.7, 4},
    Habit{"Left", 0.6, 4},      Habit{"Right", 1, 3},   Habit{"Up", 0.3, 20}, Habit{"Down", 0.3, 20},
    Habit{"Left Shift", 1, 12}, Habit{"Space", 0.1, 6}, Habit{"E", 2, 2},     Habit{"F", 0.3, 3},
    Habit{"Q", 0.1, 0.3},       Habit{"R", 0.5, 6},     Habit{"C", 0.1, 20},  Habit{"1", 0.1, 12},
    Habit{"2", 0.1, 20},        Habit{"3", 0.1, 20},    Habit{"T", 0.1, 25},  Habit{"G", 0.1, 25},
    Habit{"P", 0.1, 120},       Habit{"Return", 0.1, 1}};

class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed) : random_(seed) {}

    void PlayFrame() {
        for (std::size_t i = 0; i < kHabits.size(); ++i) {
            const Habit& habit = kHabits[i];
            const bool toggles =
                std::bernoulli_distribution(Application::kHeadlessFrame / (down_[i] ? habit.down : habit.up))(random_);
            // In a dialog, the other keys would choose a button that leaves the level.
            const bool mayPress = Time().timeScale > 0 || habit.key == std::string_view("Return");
            const bool down = mayPress && down_[i] != toggles;
            if (std::exchange(down_[i], down) != down) Input().Post(KeyEvent{habit.key, down});
        }
    }

private:
    std::mt19937 random_;
    std::array<bool, kHabits.size()> down_{};
};

/// Prints a row of figures at a time, and remembers the heap's.
class MemoryTable {
public:
    void Add(std::string_view when, std::string_view remark = {}) {
        const struct mallinfo2 heap = mallinfo2();
        heap_.push_back(static_cast<double>(heap.uordblks + heap.hblkhd) / kMebibyte);
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages >> pages;
        std::size_t objects = 0;
        for (SceneObject* root : RootObjects()) objects += root->Subtree().size();
        fmt::print("{:<11} heap {:6.1f} MiB  resident {:4.0f} MiB  {:6} objects  {}\n", when, heap_.back(),
                   static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / kMebibyte, objects, remark);
        std::fflush(stdout);
    }

    bool IsLevel() const {
        if (heap_.size() < 2) return true;
        const auto middle = heap_.begin() + std::ssize(heap_) / 2;
        return *std::max_element(middle, heap_.end()) <= *std::max_element(heap_.begin(), middle) + kLevelMebibytes;
    }

private:
    std::vector<double> heap_;
};

/// This thread's own time, which other programs cannot add to.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Loads the level for at most so many frames, and says how many it took.
int LoadLevel(int mostFrames = std::numeric_limits<int>::max()) {
    LoadSceneNow(game::kLevelScene);
    const app::CityLevel& city = *FindComponents<app::CityLevel>().at(0);
    int frames = 0;
    for (; frames < mostFrames && !city.IsReady() && !App().HasFailed(); ++frames) App().Step();
    return frames;
}

/// The renderer keeps things too.
void Draw() {
    Service<Display>().Capture(Quality::Fast);
}

/// Every other restart comes in the middle of generation, each one later than the last.
bool RestartsLeaveMemoryLevel(int restarts, RandomPlayer& player) {
    MemoryTable table;
    const int framesToLoad = LoadLevel();
    for (int restart = 2; restart <= restarts; restart += 2) {
        LoadLevel(framesToLoad * (restart - 1) / restarts);
        Draw();
        LoadLevel();
        for (int frame = 0; frame < kFramesPerMinute / 4; ++frame) {
            player.PlayFrame();
            App().Step();
        }
        Draw();
        table.Add(fmt::format("restart {}", restart));
    }
    return table.IsLevel();
}

/// One unbroken level, which can be neither lost nor won.
bool PlayLeavesMemoryLevel(int minutes, RandomPlayer& player) {
    MemoryTable table;
    LoadLevel();
    std::vector<Ref<game::DamageManager>> forms;
    for (auto* health : FindObject("Game")->GetComponentsInChildren<game::DamageManager>(Inactive::Include))
        if (health->Object().Tag() == game::tags::kPlayer) forms.emplace_back(health);

    game::GlobalScripts& state = game::GlobalScripts::Instance();
    std::vector<double> times;
    for (int frame = 1; frame <= minutes * kFramesPerMinute; ++frame) {
        for (const Ref<game::DamageManager>& form : forms) form->hp = form->HP;
        state.totalenemy = std::numeric_limits<int>::max();
        player.PlayFrame();
        const double startedAt = ThreadMilliseconds();
        App().Step();
        times.push_back(ThreadMilliseconds() - startedAt);
        if (frame % kFramesPerDrawing == 0) Draw();
        if (frame % (kMinutesPerReport * kFramesPerMinute) != 0) continue;

        std::ranges::sort(times);
        table.Add(
            fmt::format("minute {}", frame / kFramesPerMinute),
            fmt::format("{:4} kills  frames: median {:.2f} ms, 99.9% {:.2f} ms, slowest {:.1f} ms", state.enemycount,
                        times[times.size() / 2], times[times.size() * 999 / 1000], times.back()));
        times.clear();
    }
    return table.IsLevel();
}

bool Soak(std::uint32_t seed, int minutes, int restarts) {
    int errors = 0;
    RedirectLog([&errors](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) fmt::print("error {}: {}\n", ++errors, text);
    });
    const TempFolder folder;
    const Application application({.dataFolder = folder.Path(), .seed = seed, .width = 640, .height = 360});
    app::RegisterAllComponents();

    RandomPlayer player(seed);
    const bool afterRestarts = RestartsLeaveMemoryLevel(restarts, player);
    const bool level = PlayLeavesMemoryLevel(minutes, player) && afterRestarts;
    RedirectLog({});
    fmt::print("{} errors; memory {}\n", errors, level ? "stayed level" : "grew");
    return level && errors == 0 && !application.HasFailed();
}

}  // namespace
}  // namespace orvane::test

int main(int argc, char** argv) {
    orvane::PreferHugePagesForHeap();
    const auto number = [&](int index, int usual) { return index < argc ? std::atoi(argv[index]) : usual; };
    return orvane::test::Soak(number(1, 1), number(2, 30), number(3, 20)) ? 0 : 1;
}
