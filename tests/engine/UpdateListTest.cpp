// The per-frame calls the engine keeps between frames: in hierarchy order through every change of the tree.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/Harness.h"

namespace {

using Order = std::vector<std::string>;

// Notes its object's name in the shared order on every per-frame call.
struct Ticker : eng::Behaviour<Ticker> {
    // Has to be set before the first frame, since update writes through it without a check.
    Order* order = nullptr;
    std::function<void(Ticker&)> onUpdate;
    // Lets the expected order leave out tickers that the engine has not started yet.
    bool started = false;

protected:
    void start() override { started = true; }
    void update() override {
        order->push_back(gameObject()->name());
        // Runs after the name is noted, so a ticker is in the order even when its own hook changes
        // the tree.
        if (onUpdate) onUpdate(*this);
    }
};

// Overrides no per-frame call.
struct Still : eng::Behaviour<Still> {};

class UpdateList : public test::Harness {
protected:
    Order order;
    // References instead of plain pointers, because objects are destroyed during the test and pick
    // must be able to skip those that are gone.
    std::vector<eng::Ref<eng::GameObject>> objects;
    int made = 0;

    eng::GameObject* add(eng::GameObject* parent) {
        std::string name = "o" + std::to_string(made++);
        eng::GameObject* o = parent ? parent->createChild(name) : make(name);
        // The counter has already moved on, so these rules see 1 for "o0". At 3 an object gets no
        // component, at 6 only a Still, and at 5 two tickers, whose name must then appear twice in
        // the order.
        if (made % 3 != 0) o->addComponent<Ticker>()->order = &order;
        if (made % 2 == 0) o->addComponent<Still>();
        if (made % 5 == 0) o->addComponent<Ticker>()->order = &order;
        objects.emplace_back(o);
        return o;
    }

    // What a walk of the tree gives: the started, shown tickers of the loaded scenes in hierarchy order.
    static void walk(eng::GameObject* o, Order& out) {
        // A hidden object ends the walk for its whole branch, since its children are not shown
        // either.
        if (!o->activeSelf() || o->destroyed()) return;
        for (const auto& c : o->components())
            if (auto* t = dynamic_cast<Ticker*>(c.get()); t && t->isActiveAndEnabled() && t->started)
                out.push_back(o->name());
        for (std::size_t i = 0; i < o->childCount(); ++i) walk(o->child(i), out);
    }
    Order expected() {
        Order out;
        // Objects kept across loads live in the persistent scene and are expected after those of
        // the active one.
        for (eng::Scene* s : {&engine().activeScene(), &engine().persistentScene()})
            for (std::size_t i = 0; i < s->rootCount(); ++i) walk(s->root(i), out);
        return out;
    }
    eng::GameObject* pick(std::mt19937& gen) {
        std::vector<eng::GameObject*> alive;
        for (const auto& r : objects)
            if (r) alive.push_back(r.get());
        // Needed before the draw below, where a size of 0 minus 1 would wrap round to a huge
        // index. Callers get null, which add takes as a request for a new root.
        if (alive.empty()) return nullptr;
        return alive[std::uniform_int_distribution<std::size_t>(0, alive.size() - 1)(gen)];
    }
};

TEST_F(UpdateList, FollowsTheTreeThroughShowingHidingDestroyingAndMoving) {
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* root = add(nullptr);
        // Three chains of two under each root make 7 objects, 28 in all.
        for (int k = 0; k < 3; ++k) add(add(root));
    }
    const struct {
        const char* label;
        std::function<void(std::mt19937&)> apply;
    } operations[] = {
        {"hide or show", [this](std::mt19937& g) {
             if (auto* o = pick(g)) o->setActive(!o->activeSelf());
         }},
        {"reparent", [this](std::mt19937& g) {
             auto* o = pick(g);
             auto* p = pick(g);
             // An object must not go under itself or its own descendant, which would close a loop
             // in the tree.
             if (o && p && p != o && !p->isChildOf(o)) o->setParent(p);
         }},
        {"make a root", [this](std::mt19937& g) {
             if (auto* o = pick(g)) o->setParent(nullptr);
         }},
        {"move first", [this](std::mt19937& g) {
             if (auto* o = pick(g)) o->setAsFirstSibling();
         }},
        {"move last", [this](std::mt19937& g) {
             if (auto* o = pick(g)) o->setAsLastSibling();
         }},
        {"destroy", [this](std::mt19937& g) {
             if (auto* o = pick(g)) engine().destroy(o);
         }},
        {"destroy at once", [this](std::mt19937& g) {
             if (auto* o = pick(g)) engine().destroyImmediate(o);
         }},
        {"add", [this](std::mt19937& g) { add(pick(g)); }},
        {"copy", [this](std::mt19937& g) {
             // The copy joins the pool so that later rounds can change it too, but the children
             // copied with it do not.
             if (auto* o = pick(g)) objects.emplace_back(engine().instantiate(*o, o->parent()));
         }},
        {"disable or enable a component", [this](std::mt19937& g) {
             // Some objects carry no component, so the list is checked before its front is used.
             if (auto* o = pick(g); o && !o->components().empty())
                 o->components().front()->setEnabled(!o->components().front()->enabled());
         }},
        {"keep across loads", [this](std::mt19937& g) {
             if (auto* o = pick(g)) engine().dontDestroyOnLoad(o);
         }},
    };
    std::mt19937 gen(20261227);
    std::uniform_int_distribution<std::size_t> which(0, std::size(operations) - 1);
    for (int round = 0; round < 600; ++round) {
        const auto& op = operations[which(gen)];
        op.apply(gen);
        // Makes up for destroyed objects. The counter never goes down, so this stops once 60 have
        // been made, however few are left.
        if (made < 60 && round % 4 == 0) add(pick(gen));
        order.clear();
        frames(1);
        // The tickers change nothing in this test, so the tree walked after the frame is the one
        // the frame ran on. Stopping at the first difference names the operation that caused it.
        ASSERT_EQ(order, expected()) << "after " << op.label << " in round " << round;
    }
}

TEST_F(UpdateList, ChangesMadeByAPerFrameCallCountFromTheNextCheck) {
    eng::GameObject *a = make("a"), *b = make("b"), *c = make("c");
    for (eng::GameObject* o : {a, b, c}) o->addComponent<Ticker>()->order = &order;
    // Lets all three start and take their places before the tree changes.
    frames(1);
    // a hides c in its per-frame call.
    a->getComponent<Ticker>()->onUpdate = [&](Ticker& self) {
        c->setActive(false);
        // The hook works once; otherwise it would hide c again in the last frame, which expects c
        // back.
        self.onUpdate = nullptr;
    };
    order.clear();
    frames(1);
    EXPECT_EQ(order, (Order{"a", "b"})) << "a ticker hidden earlier in the frame is skipped";
    c->setActive(true);
    order.clear();
    frames(1);
    EXPECT_EQ(order, (Order{"a", "b", "c"}));
}

TEST_F(UpdateList, ComponentsWithNoPerFrameCallLeaveTheList) {
    for (int i = 0; i < 20; ++i) make("Still")->addComponent<Still>();
    make("Ticker")->addComponent<Ticker>()->order = &order;
    frames(2);
    // Of the 21 components only the one ticker may remain.
    EXPECT_EQ(engine().updatingCount(), 1u);
}

}  // namespace
