// A topping dragged by the pointer: it follows, the plate under it takes the drop first, and it springs back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "engine/CanvasGroup.h"
#include "stations/DragFood.h"

namespace {

// Notes the name a plate is handed and whether the topping was still being dragged then.
class DropNote : public eng::Behaviour<DropNote>, public eng::DropHandler {
public:
    std::vector<std::string> names;
    bool whileDragged = false;
    void onDrop(const eng::PointerEvent& e) override {
        names.push_back(e.dragged ? e.dragged->name() : "");
        whileDragged = DragFood::itemBeingDragged.get() != nullptr;
    }
};

class DragFoodTest : public test::KitchenFixture {};

TEST_F(DragFoodTest, ThePlateUnderTheFingerTakesTheDropAndTheToppingSpringsBack) {
    startKitchen();
    supply("Bun1").press();
    auto* note = manage().ListDish_Bugger[0]->addComponent<DropNote>();
    eng::GameObject* tomato = kitchen_->find("Supplies/btnTomato");
    const eng::Vec3 home = tomato->transform().position();

    ASSERT_TRUE(press("Canvas/GameController/Supplies/btnTomato"));
    ASSERT_TRUE(moveTo("Canvas/GameController/Plates/btnDish1"));
    EXPECT_NE(tomato->transform().position(), home);
    EXPECT_FALSE(tomato->getComponent<eng::CanvasGroup>()->blocksRaycasts);
    release();

    EXPECT_EQ(note->names, std::vector<std::string>{"btnTomato"});
    EXPECT_TRUE(note->whileDragged);
    EXPECT_EQ(tomato->transform().position(), home);
    EXPECT_TRUE(tomato->getComponent<eng::CanvasGroup>()->blocksRaycasts);
    EXPECT_EQ(DragFood::itemBeingDragged.get(), nullptr);
}

TEST_F(DragFoodTest, ADragEndingOverNothingOnlySpringsBack) {
    startKitchen();
    auto* note = manage().ListDish_Bugger[0]->addComponent<DropNote>();
    eng::GameObject* lettuce = kitchen_->find("Supplies/btnLectuce");
    const eng::Vec3 home = lettuce->transform().position();
    ASSERT_TRUE(press("Canvas/GameController/Supplies/btnLectuce"));
    moveTo(eng::Vec2{960, 900});
    release();
    EXPECT_TRUE(note->names.empty());
    EXPECT_EQ(lettuce->transform().position(), home);
    // It takes the next drag again.
    ASSERT_TRUE(drag("Canvas/GameController/Supplies/btnLectuce", "Canvas/GameController/Plates/btnDish1"));
    EXPECT_EQ(note->names, std::vector<std::string>{"btnLectuce"});
}

}  // namespace
