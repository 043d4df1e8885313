// The headless test harness: a fresh engine with a fixed seed, a temporary save folder, time stepping and look-ups.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Key.h"
#include "support/TempFolder.h"

namespace test {

class Harness : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr std::uint64_t kSeed = 20261227;

    Harness();
    ~Harness() override;

    eng::Engine& engine() { return *engine_; }
    eng::Time& time() { return engine_->time(); }
    const std::filesystem::path& saveDir() const { return saveFolder_.path(); }

    // Steps whole 1/60 s frames covering the given seconds.
    void step(double seconds);
    void frames(int n);
    // Steps frames until `done` holds or `limit` seconds have passed; the seconds it took, or -1.
    template <class Done>
    double secondsUntil(Done done, double limit) {
        for (double t = 0; t < limit; t += kFrame) {
            if (done()) return t;
            frames(1);
        }
        return -1;
    }
    // Registers a scene under a build index and name.
    void addScene(int buildIndex, std::string name, eng::SceneManager::Builder build);
    // Builds a registered scene at once, as the start-up does.
    void loadScene(int buildIndex);
    // An active object by name or by a path of names from a root ("Canvas/Firework").
    eng::GameObject* find(std::string_view path) const;
    // Any object by path from a root, hidden ones included.
    eng::GameObject* findAny(std::string_view path) const;
    // A new live root object in the active scene.
    eng::GameObject* make(std::string name) { return engine_->createObject(std::move(name)); }

    // Pointer gestures through the real event routing: raw events are queued at the screen centre of a shown
    // object (by path) or at a screen position, and frames are stepped. Path versions fail the test and return
    // false when no shown object has that path.
    eng::Input& input() { return engine_->input(); }
    bool centreOf(std::string_view path, eng::Vec2& out);
    bool press(std::string_view path);  // down, then a frame
    void press(eng::Vec2 at);
    bool moveTo(std::string_view path);  // moves the pointer there in a few steps, a frame each
    void moveTo(eng::Vec2 at);
    void release();  // up where the pointer is, then a frame
    bool tap(std::string_view path);  // press and release
    void tap(eng::Vec2 at);
    bool drag(std::string_view from, std::string_view to);  // press, move, release
    void drag(eng::Vec2 from, eng::Vec2 to);
    bool dropOn(std::string_view path);  // moves the held pointer onto the object and releases there
    void pressKey(eng::Key key);  // pressed in the next frame, which is stepped

private:
    TempFolder saveFolder_;  // removed after the engine, whose last hooks may still write into it
    std::unique_ptr<eng::Engine> engine_;
};

}  // namespace test
