// Objects: transforms through parents, sibling order, look-ups, live copies, handles and messages by name.
#include <gtest/gtest.h>

#include "engine/MethodTable.h"
#include "support/Harness.h"
#include "support/Recorder.h"

namespace {

using eng::GameObject;
using eng::Ref;
using eng::Vec3;

// Compares with a tolerance because a turn by 90 degrees in floats does not give exact zeros.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A component with plain fields and references, inside and outside its own tree.
struct Plate : eng::Behaviour<Plate> {
    int code = 0;
    std::string art;
    // The names tell how the main test fills them, nothing more. Whether a handle moves to the
    // copy depends on its target lying in the copied tree.
    Ref<GameObject> inside, outside;
    Ref<Plate> partner;
    std::string gallery;
    // An ordinary field, so a copy starts from the original's count and then adds its own awake.
    int wakes = 0;

    // Finds a method by its text name and returns whether there was one. The table is static, so
    // it is built on the first call and shared by all Plates.
    bool call(std::string_view method, const eng::Arg& arg) override {
        static const eng::MethodTable<Plate> table{{"RefreshGallery", &Plate::RefreshGallery}};
        return table.call(*this, method, arg);
    }
    void RefreshGallery(const std::string& path) { gallery = path; }
    // A live copy passes its handles through here. Handles into the copied tree are turned to the
    // matching copy and others are left alone. A handle field not listed would keep pointing into
    // the original, so a new one must be added.
    void remapRefs(eng::RefRemap& r) override {
        r(inside);
        r(outside);
        r(partner);
    }

protected:
    void awake() override { ++wakes; }
};

// Has no content; the look-up tests need only its type.
struct PanController : eng::Behaviour<PanController> {};

class Objects : public test::Harness {
protected:
    // Moved, turned and scaled all at once, so a step left out or done in the wrong order shows in
    // the result. A child at (1, 2, 3) lands at (6, 2, 6).
    GameObject* placedParent() {
        GameObject* p = make("Parent");
        p->transform().localPosition = {10, 0, 0};
        p->transform().localEulerAngles.z = 90;
        p->transform().localScale = {2, 2, 2};
        return p;
    }
    static std::vector<std::string> names(const std::vector<GameObject*>& list) {
        std::vector<std::string> out;
        for (GameObject* o : list) out.push_back(o->name());
        return out;
    }
    // Goes by child index, so hidden children are listed too.
    static std::vector<std::string> childNames(const GameObject* o) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < o->childCount(); ++i) out.push_back(o->child(i)->name());
        return out;
    }
};

// --- transforms ------------------------------------------------------------

TEST_F(Objects, WorldPositionGoesThroughScaledAndTurnedParents) {
    // A point is scaled, then turned, then moved. For "turned and scaled", (1, 2, 3) doubles to
    // (2, 4, 6), a quarter turn makes it (-4, 2, 6), and adding 10 on x gives (6, 2, 6).
    const struct {
        const char* label;
        Vec3 parentPos;
        float parentTurn;
        Vec3 parentScale;
        Vec3 local;
        Vec3 world;
    } cases[] = {
        {"plain parent", {1, 2, 3}, 0, {1, 1, 1}, {1, 1, 1}, {2, 3, 4}},
        {"scaled", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 5}, {2, 3, 5}},
        {"turned", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {"turned and scaled", {10, 0, 0}, 90, {2, 2, 2}, {1, 2, 3}, {6, 2, 6}},
        {"canvas at 1/100", {0, 0, 0}, 0, {0.01f, 0.01f, 1}, {150, -300, 0}, {1.5f, -3, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject* p = make("P");
        p->transform().localPosition = c.parentPos;
        p->transform().localEulerAngles.z = c.parentTurn;
        p->transform().localScale = c.parentScale;
        GameObject* child = p->createChild("C");
        child->transform().localPosition = c.local;
        expectNear(child->transform().position(), c.world);
        // Has no offset, turn or scale of its own, so it must sit exactly where its parent does.
        GameObject* grandchild = child->createChild("G");
        expectNear(grandchild->transform().position(), c.world);
        // Setting a world position needs the reverse calculation through both ancestors. The last
        // check takes the resulting local position forward again and must arrive at the same
        // point.
        grandchild->transform().setPosition(c.parentPos);
        expectNear(grandchild->transform().position(), c.parentPos);
        expectNear(child->transform().transformPoint(grandchild->transform().localPosition), c.parentPos);
    }
}

TEST_F(Objects, SetParentKeepsTheWorldPlacementUnlessAskedNotTo) {
    GameObject* from = placedParent();
    GameObject* to = make("Other");
    to->transform().localPosition = {-5, 5, 0};
    to->transform().localEulerAngles.z = -30;
    to->transform().localScale = {0.5f, 0.5f, 1};
    GameObject* o = from->createChild("Food");
    o->transform().localPosition = {1, 2, 3};
    o->transform().localEulerAngles.z = 10;
    // Taken before the first move, as the reference for the later checks.
    const Vec3 world = o->transform().position();

    o->setParent(to);
    EXPECT_EQ(o->parent(), to);
    expectNear(o->transform().position(), world);
    // The world turn was 90 + 10 = 100, so under a parent turned by -30 the local turn has to
    // become 130.
    EXPECT_NEAR(o->transform().rotationZ(), 100, 1e-3f);
    // Under a parent scaled by (0.5, 0.5, 1) the local scale must become (4, 4, 2) to still give 2
    // on each axis.
    expectNear(o->transform().lossyScale(), {2, 2, 2});

    o->setParent(nullptr);
    EXPECT_EQ(o->parent(), nullptr);
    expectNear(o->transform().position(), world);
    EXPECT_EQ(engine().find("Food"), o) << "a root of the scene now";

    // As a root, its local position equals its world position. With false those numbers are kept
    // and now read relative to the parent, so the object moves in the world.
    o->setParent(from, false);
    expectNear(o->transform().localPosition, world);  // local values kept instead
}

TEST_F(Objects, SiblingOrderCanBeChangedAndFirstIsDrawnFirst) {
    GameObject* p = make("Background");
    for (const char* n : {"A", "B", "C", "D"}) p->createChild(n);
    p->find("C")->setAsFirstSibling();
    EXPECT_EQ(childNames(p), (std::vector<std::string>{"C", "A", "B", "D"}));
    // Indices count from 0 and follow the move at once: C, A, B puts B at 2.
    EXPECT_EQ(p->find("B")->siblingIndex(), 2);
    p->find("C")->setAsLastSibling();
    // From A, B, D, C the object is taken out and put in at index 1, which gives A, D, B, C.
    p->find("D")->setSiblingIndex(1);
    EXPECT_EQ(childNames(p), (std::vector<std::string>{"A", "D", "B", "C"}));
    // An index past the end is cut to the last place.
    p->find("A")->setSiblingIndex(99);
    EXPECT_EQ(childNames(p), (std::vector<std::string>{"D", "B", "C", "A"}));
}

// --- look-ups --------------------------------------------------------------

TEST_F(Objects, FindByNameOrPathSeesActiveObjectsOnly) {
    GameObject* canvas = make("Canvas");
    // Comes before the shown object of the same name, so the look-up must go on past a hidden
    // match instead of giving up there.
    GameObject* hiddenFirework = canvas->createChild("Firework");
    hiddenFirework->setActive(false);
    GameObject* firework = canvas->createChild("Firework");
    GameObject* panel = canvas->createChild("Panel");
    GameObject* deep = panel->createChild("Deep");
    GameObject* popup = canvas->createChild("Popup");
    popup->createChild("Inside");
    // "Inside" is still active by its own flag; it is the hidden parent that keeps it from being
    // found.
    popup->setActive(false);
    const struct {
        const char* query;
        GameObject* expected;
    } cases[] = {
        {"Canvas", canvas},
        {"Firework", firework},
        {"Canvas/Firework", firework},
        {"/Canvas/Firework", firework},
        {"Canvas/Panel/Deep", deep},
        {"Deep", deep},
        {"Popup", nullptr},
        {"Inside", nullptr},
        {"Canvas/Popup/Inside", nullptr},
        {"Panel/Deep", nullptr},  // a path starts at a root
        {"Nothing", nullptr},
    };
    // A single name matches at any depth, while a path is followed from a root, with or without
    // the leading slash. Hence "Deep" is found and "Panel/Deep" is not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(engine().find(c.query), c.expected);
    }
}

TEST_F(Objects, ChildByNameOrPathIncludesHiddenChildren) {
    GameObject* row = make("Row");
    GameObject* image = row->createChild("Image");
    GameObject* rank = image->createChild("rank");
    GameObject* ava = row->createChild("ava");
    GameObject* avaImage = ava->createChild("avaImage");
    // Unlike the engine's find, a search from an object also goes through hidden children, so
    // "Image/rank" still resolves.
    image->setActive(false);
    EXPECT_EQ(row->find("Image/rank"), rank);
    EXPECT_EQ(row->find("Image"), image);
    EXPECT_EQ(row->find("ava/avaImage"), avaImage);
    // A single name looks at direct children only; findDescendant goes deeper.
    EXPECT_EQ(row->find("rank"), nullptr) << "a child, not any descendant";
    EXPECT_EQ(row->find("Image/none"), nullptr);
    EXPECT_EQ(row->find(""), nullptr);
    EXPECT_EQ(row->findDescendant("rank"), rank);
    EXPECT_EQ(row->child(1), ava);
    EXPECT_EQ(row->childCount(), 2u);
    EXPECT_EQ(avaImage->root(), row);
}

TEST_F(Objects, TagLookUpsSeeRetaggingAtOnce) {
    GameObject* background = make("Background");
    std::vector<GameObject*> players;
    for (const char* n : {"P0", "P1", "P2", "P3"}) {
        players.push_back(background->createChild(n));
        players.back()->setTag("Player");
    }
    // Keeps its tag but is left out of the tag look-ups while hidden.
    players[3]->setActive(false);
    make("GameManage")->setTag("GameController");
    EXPECT_EQ(names(engine().findAllWithTag("Player")), (std::vector<std::string>{"P0", "P1", "P2"}));
    EXPECT_EQ(engine().findWithTag("GameController")->name(), "GameManage");
    EXPECT_EQ(engine().findWithTag("Player"), players[0]);

    // No frame passes before the checks. The new tag also begins with the old one, so only a
    // comparison of the whole tag drops P0 from the "Player" list.
    players[0]->setTag("PlayerDone");
    EXPECT_EQ(names(engine().findAllWithTag("Player")), (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(engine().findWithTag("Player"), players[1]);
    EXPECT_EQ(engine().findWithTag("PlayerDone"), players[0]);
    EXPECT_TRUE(players[0]->compareTag("PlayerDone"));
    EXPECT_EQ(engine().findWithTag("Nobody"), nullptr);
}

TEST_F(Objects, ComponentInParentIsTheNearestOne) {
    GameObject* stove = make("Stove");
    auto* outer = stove->addComponent<PanController>();
    GameObject* pan = stove->createChild("Pan");
    auto* nearest = pan->addComponent<PanController>();
    // The slot between has no such component and is passed over on the way up.
    GameObject* clock = pan->createChild("Slot")->createChild("Clock");
    EXPECT_EQ(clock->getComponentInParent<PanController>(), nearest);
    EXPECT_EQ(pan->getComponentInParent<PanController>(), nearest) << "its own counts first";
    EXPECT_EQ(stove->getComponentInParent<PanController>(), outer);
    EXPECT_EQ(make("Alone")->getComponentInParent<PanController>(), nullptr);
    // The plain look-up stays on the object itself and does not climb.
    EXPECT_EQ(clock->getComponent<PanController>(), nullptr);
}

TEST_F(Objects, AllComponentsOfATypeComeInHierarchyOrderActiveOnly) {
    auto add = [](GameObject* o) { return o->addComponent<PanController>(); };
    GameObject* r1 = make("R1");
    GameObject* c1 = r1->createChild("C1");
    GameObject* c11 = c1->createChild("C11");
    GameObject* c2 = r1->createChild("C2");
    GameObject* hidden = r1->createChild("Hidden");
    GameObject* r2 = make("R2");
    GameObject* kept = make("Kept");
    engine().dontDestroyOnLoad(kept);
    std::vector<PanController*> expected;
    // Depth first: C11 comes before its parent's sibling C2. The components are added in the order
    // in which they should be found.
    for (GameObject* o : {r1, c1, c11, c2}) expected.push_back(add(o));
    add(hidden);
    hidden->setActive(false);
    // Its object is shown, so it is the disabled component alone that keeps it out of the result.
    add(r2)->setEnabled(false);
    // Kept objects come after the roots of the active scene, so this one is expected last.
    expected.push_back(add(kept));
    EXPECT_EQ(engine().findObjectsOfType<PanController>(), expected);
    EXPECT_EQ(engine().findObjectOfType<PanController>(), expected.front());
    // R1, C1, C11 and C2 make four, the object itself included; passing true adds the hidden one.
    EXPECT_EQ(r1->getComponentsInChildren<PanController>().size(), 4u);
    EXPECT_EQ(r1->getComponentsInChildren<PanController>(true).size(), 5u);
}

// --- live copies -----------------------------------------------------------

TEST_F(Objects, ALiveCopyKeepsFieldsAndPointsInsideReferencesAtTheCopy) {
    GameObject* elsewhere = make("Elsewhere");
    GameObject* customer = placedParent();
    customer->setName("Customer");
    GameObject* bubble = customer->createChild("Bubble");
    GameObject* icon = bubble->createChild("Icon");
    GameObject* hat = customer->createChild("Hat");
    hat->setActive(false);
    auto* body = customer->addComponent<Plate>();
    auto* order = icon->addComponent<Plate>();
    order->setEnabled(false);
    body->code = 12;
    body->art = "Food12";
    // One handle for each situation: an object inside the tree, an object outside it, and a
    // component inside it. The icon's own handle points back up at the root.
    body->inside = icon;
    body->outside = elsewhere;
    body->partner = order;
    order->inside = customer;

    GameObject* copy = engine().instantiate(*customer);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Customer(Clone)");
    EXPECT_EQ(customer->name(), "Customer");
    EXPECT_EQ(childNames(copy), (std::vector<std::string>{"Bubble", "Hat"}));
    GameObject* copyIcon = copy->find("Bubble/Icon");
    ASSERT_NE(copyIcon, nullptr);
    EXPECT_FALSE(copy->find("Hat")->activeSelf());
    expectNear(copy->transform().position(), customer->transform().position());

    auto* copyBody = copy->getComponent<Plate>();
    auto* copyOrder = copyIcon->getComponent<Plate>();
    // Stops the test before the checks below follow a null pointer.
    ASSERT_TRUE(copyBody && copyOrder);
    EXPECT_NE(copyBody, body);
    // The original woke once, so the copy reads 2: the copied 1 plus its own awake.
    EXPECT_EQ(copyBody->wakes, body->wakes + 1) << "woke inside the call, counting on from the copied field";
    EXPECT_EQ(copyBody->code, 12);
    EXPECT_EQ(copyBody->art, "Food12");
    EXPECT_EQ(copyBody->inside.get(), copyIcon);
    EXPECT_EQ(copyBody->outside.get(), elsewhere);
    EXPECT_EQ(copyBody->partner.get(), copyOrder);
    EXPECT_EQ(copyOrder->inside.get(), copy);
    EXPECT_FALSE(copyOrder->enabled());
    EXPECT_EQ(body->inside.get(), icon) << "the original is untouched";

    // The same handle as before, but only the bubble is copied now. Its target, the customer, is
    // outside that tree, so the copy must still point at the original customer.
    GameObject* under = engine().instantiate(*bubble, elsewhere);
    EXPECT_EQ(under->parent(), elsewhere);
    EXPECT_EQ(under->name(), "Bubble(Clone)");
    EXPECT_EQ(under->find("Icon")->getComponent<Plate>()->inside.get(), customer) << "outside the copied tree";
}

// --- handles and messages --------------------------------------------------

TEST_F(Objects, HandlesReadAbsentOnceTheirTargetIsDestroyed) {
    GameObject* root = make("Root");
    GameObject* child = root->createChild("Child");
    GameObject* other = make("Other");
    Ref<GameObject> rootRef(root), childRef(child), otherRef(other);
    Ref<Plate> plateRef(child->addComponent<Plate>());
    Ref<Plate> otherPlate(other->addComponent<Plate>());
    // A handle converted to the base type, or copied from another, follows the same target and
    // must turn absent along with it.
    Ref<eng::Component> asBase = plateRef;
    Ref<GameObject> copied = childRef;

    // Destroys the component only; its object has to survive, which the last checks confirm.
    engine().destroy(otherPlate.get());
    engine().destroy(root);
    // Destruction waits for the end of the frame, so handles still resolve until then, also those
    // into the child.
    EXPECT_TRUE(childRef && plateRef) << "still there during the frame";
    frames(1);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(copied);
    EXPECT_EQ(plateRef.get(), nullptr);
    EXPECT_EQ(asBase.get(), nullptr);
    EXPECT_FALSE(otherPlate) << "a destroyed component on a live object";
    EXPECT_TRUE(otherRef);
    EXPECT_EQ(other->getComponent<Plate>(), nullptr);
}

TEST_F(Objects, SendMessageCallsTheNamedMethodOnEveryComponentWithItsArgument) {
    auto journal = std::make_shared<test::Journal>();
    GameObject* o = make("Downloader");
    o->addComponent<test::Recorder>(journal, "a");
    o->addComponent<test::Recorder>(journal, "b");
    auto* plate = o->addComponent<Plate>();
    // Drops the awake and enable entries written while attaching.
    journal->clear();
    // True once some component knows the method: both recorders answer, and the Plate without a
    // "Count" does not spoil the result.
    EXPECT_TRUE(o->sendMessage("Count", 3));
    EXPECT_EQ(*journal, (test::Journal{"a:Count 3", "b:Count 3"}));
    EXPECT_TRUE(o->sendMessage("RefreshGallery", std::string("/photos/shot.png")));
    EXPECT_EQ(plate->gallery, "/photos/shot.png");
    EXPECT_FALSE(o->sendMessage("NoSuchMethod"));

    o->setActive(false);
    // Cleared after hiding, because hiding itself writes disable entries.
    journal->clear();
    EXPECT_FALSE(o->sendMessage("Count", 4)) << "hidden objects get no messages";
    EXPECT_TRUE(journal->empty());
}

}  // namespace
