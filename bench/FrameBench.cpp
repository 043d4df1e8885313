// Cost of one frame step of a busy scene: objects, per-frame components, running tweens, pending delayed calls.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

class Spinner : public eng::Behaviour<Spinner> {
protected:
    void update() override { transform().localEulerAngles.z += eng::Engine::get().time().deltaTime; }
};

class Idle : public eng::Behaviour<Idle> {};

void buildBusyScene(eng::Engine& engine) {
    engine.scenes().add(0, "Busy", [](eng::Scene& scene) {
        eng::GameObject* canvas = scene.createRoot("Canvas");
        for (int i = 0; i < 2000; ++i) {
            // Twenty groups of a hundred, so the tree has some depth.
            eng::GameObject* group = i % 100 == 0 ? canvas->createChild("Group") : canvas->child(canvas->childCount() - 1);
            eng::GameObject* o = group->createChild("Item");
            if (i % 10 == 0) o->addComponent<Spinner>();
            else o->addComponent<Idle>();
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
            if (tweens < 500 && k % 4 == 0) {
                eng::Tween::moveLocalY(o, 1000, 1e6f);
                ++tweens;
            }
            if (calls < 1000 && k % 2 == 0) {
                o->components().front()->invoke("Nothing", 1e6f);
                ++calls;
            }
        }
    }
}

void BM_FrameStep(benchmark::State& state) {
    eng::Engine engine(1);
    buildBusyScene(engine);
    for (auto _ : state) engine.step(1.0f / 60);
    state.counters["tweens"] = static_cast<double>(engine.tweens().count());
    state.counters["delayed"] = static_cast<double>(engine.scheduler().pendingCount());
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
