// The main camera look-up over the engine's kept cameras: hidden, destroyed, several, kept across scene loads.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "support/Harness.h"

namespace {

class Cameras : public test::Harness {
protected:
    Cameras() {
        addScene(0, "Start", [](eng::Scene& s) { s.createRoot("StartCamera")->addComponent<eng::Camera>(); });
        addScene(1, "Next", [](eng::Scene& s) { s.createRoot("Plain"); });
        loadScene(0);
    }
    eng::Camera* camera(const char* name, bool tagged = false, eng::GameObject* parent = nullptr) {
        eng::GameObject* o = parent ? parent->createChild(name) : make(name);
        if (tagged) o->setTag("MainCamera");
        return o->addComponent<eng::Camera>();
    }
    static const char* mainName() {
        eng::Camera* c = eng::Camera::main();
        return c ? c->gameObject()->name().c_str() : "none";
    }
};

TEST_F(Cameras, HiddenDisabledAndDestroyedCamerasLeaveTheLook) {
    eng::Camera* start = find("StartCamera")->getComponent<eng::Camera>();
    eng::Camera* tagged = camera("Tagged", true);
    EXPECT_STREQ(mainName(), "Tagged");

    tagged->gameObject()->setActive(false);
    EXPECT_STREQ(mainName(), "StartCamera");
    tagged->gameObject()->setActive(true);
    EXPECT_STREQ(mainName(), "Tagged");

    tagged->setEnabled(false);
    EXPECT_STREQ(mainName(), "StartCamera");
    tagged->setEnabled(true);

    // Hidden through a parent.
    eng::GameObject* rig = make("Rig");
    camera("Inner", true, rig);
    tagged->gameObject()->setTag("Untagged");
    EXPECT_STREQ(mainName(), "Inner");
    rig->setActive(false);
    EXPECT_STREQ(mainName(), "StartCamera");

    // Destruction at the end of the frame, then at once; an object's own camera component destroyed.
    engine().destroy(start->gameObject());
    EXPECT_STREQ(mainName(), "StartCamera");
    frames(1);
    EXPECT_STREQ(mainName(), "Tagged");
    engine().destroy(tagged);
    frames(1);
    EXPECT_STREQ(mainName(), "none");
    rig->setActive(true);
    EXPECT_STREQ(mainName(), "Inner");
    engine().destroyImmediate(rig);
    EXPECT_STREQ(mainName(), "none");
    EXPECT_TRUE(engine().cameras().empty());
    EXPECT_EQ(eng::Camera::mainView().position, (eng::Vec3{0, 0, -10}));
}

// Among several shown cameras the first in hierarchy order wins, whichever was shown first.
TEST_F(Cameras, TiesGoToTheFirstInHierarchyOrder) {
    eng::GameObject* a = make("A");
    eng::GameObject* b = make("B");
    eng::Camera* inB = camera("InB", true, b);
    eng::Camera* inA = camera("InA", true, a);
    EXPECT_STREQ(mainName(), "InA");
    b->setAsFirstSibling();
    EXPECT_STREQ(mainName(), "InB");
    inB->gameObject()->setParent(a);  // after InA among A's children
    EXPECT_STREQ(mainName(), "InA");
    inA->gameObject()->setTag("Untagged");
    EXPECT_STREQ(mainName(), "InB");

    // A parent before its children, an object's components in their order.
    a->setTag("MainCamera");
    eng::Camera* onA = a->addComponent<eng::Camera>();
    EXPECT_EQ(eng::Camera::main(), onA);
    eng::Camera* secondOnA = a->addComponent<eng::Camera>();
    onA->setEnabled(false);
    EXPECT_EQ(eng::Camera::main(), secondOnA);
    onA->setEnabled(true);
    EXPECT_EQ(eng::Camera::main(), onA);

    // Untagged ones only: the first of all.
    for (eng::GameObject* o : {a, inB->gameObject()}) o->setTag("Untagged");
    EXPECT_STREQ(mainName(), "StartCamera");
}

TEST_F(Cameras, ASceneLoadTakesItsCamerasAndKeepsTheKeptOnes) {
    eng::Camera* kept = camera("Kept");
    engine().dontDestroyOnLoad(kept->gameObject());
    // The active scene comes before the kept objects.
    EXPECT_STREQ(mainName(), "StartCamera");
    loadScene(1);
    EXPECT_STREQ(mainName(), "Kept");
    EXPECT_EQ(engine().cameras().size(), 1u);
    camera("Fresh");
    EXPECT_STREQ(mainName(), "Fresh");
    kept->gameObject()->setTag("MainCamera");
    EXPECT_STREQ(mainName(), "Kept");
    loadScene(0);
    EXPECT_EQ(engine().cameras().size(), 2u);
    kept->gameObject()->setTag("Untagged");
    EXPECT_STREQ(mainName(), "StartCamera");
}

}  // namespace
