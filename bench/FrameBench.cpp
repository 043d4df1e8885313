// Cost of one frame step of a busy scene: objects, per-frame components, tweens that end and start again, delayed
// calls that come due and are made again, as in play.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/MethodTable.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kTweens = 500;
constexpr int kCalls = 1000;

class Spinner : public eng::Behaviour<Spinner> {
protected:
    void update() override { transform().localEulerAngles.z += eng::Engine::get().time().deltaTime; }
};

// A component with no per-frame call, as most of a scene's are.
class Idle : public eng::Behaviour<Idle> {};

// Calls itself again when its delayed call comes due, after between 0.25 and 2 s.
class Ticker : public eng::Behaviour<Ticker> {
public:
    bool call(std::string_view method, const eng::Arg& arg) override {
        static const eng::MethodTable<Ticker> table{{"Tick", &Ticker::Tick}};
        return table.call(*this, method, arg);
    }
    void Tick() {
        ++ticks;
        invoke("Tick", eng::Engine::get().random().range(0.25f, 2.0f));
    }
    static inline long ticks = 0;
};

// Moves up and down for ever, each leg 0.5 to 1.5 s.
void bounce(eng::GameObject* o, float y) {
    const float duration = eng::Engine::get().random().range(0.5f, 1.5f);
    eng::Tween::moveLocalY(o, y, duration).setOnComplete([o, y] { bounce(o, -y); });
}

void buildBusyScene(eng::Engine& engine) {
    engine.scenes().add(0, "Busy", [](eng::Scene& scene) {
        eng::GameObject* canvas = scene.createRoot("Canvas");
        for (int i = 0; i < kObjects; ++i) {
            // Twenty groups of a hundred, so the tree has some depth.
            eng::GameObject* group = i % 100 == 0 ? canvas->createChild("Group") : canvas->child(canvas->childCount() - 1);
            eng::GameObject* o = group->createChild("Item");
            if (i % 10 == 0) o->addComponent<Spinner>();
            else o->addComponent<Idle>();
            if (i % 2 == 0) o->addComponent<Ticker>();
        }
    });
    engine.loadSceneNow(0);
    engine.step(1.0f / 60);
    eng::GameObject* canvas = engine.find("Canvas");
    int tweens = 0, calls = 0;
    for (std::size_t g = 0; g < canvas->childCount(); ++g) {
        eng::GameObject* group = canvas->child(g);
        for (std::size_t k = 0; k < group->childCount(); ++k) {
            eng::GameObject* o = group->child(k);
            if (tweens < kTweens && k % 4 == 0) {
                bounce(o, 100);
                ++tweens;
            }
            if (calls < kCalls)
                if (auto* t = o->getComponent<Ticker>()) {
                    t->invoke("Tick", engine.random().range(0.0f, 2.0f));
                    ++calls;
                }
        }
    }
    // Into the steady state: every tween and call has come due at least once.
    for (int i = 0; i < 180; ++i) engine.step(1.0f / 60);
}

void BM_FrameStep(benchmark::State& state) {
    eng::Engine engine(1);
    buildBusyScene(engine);
    const long ticksBefore = Ticker::ticks;
    long frames = 0;
    for (auto _ : state) {
        engine.step(1.0f / 60);
        ++frames;
    }
    state.counters["tweens"] = static_cast<double>(engine.tweens().count());
    state.counters["delayed"] = static_cast<double>(engine.scheduler().pendingCount());
    state.counters["callsPerFrame"] = static_cast<double>(Ticker::ticks - ticksBefore) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
