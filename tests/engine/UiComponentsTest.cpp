// UI components: fill clamping, native size, buttons and sliders with bound calls, live copies of bindings.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/MethodTable.h"
#include "engine/Slider.h"
#include "platform/Log.h"
#include "support/Harness.h"

namespace {

// A target for bound calls: "Add" with an amount, "SetVolume" with a slider's value.
class Tally : public eng::Behaviour<Tally> {
public:
    int total = 0;
    std::vector<float> volumes;
    void Add(int n) { total += n; }
    void SetVolume(float v) { volumes.push_back(v); }
    // Bindings reach a component by method name. The table is static, so it is built on the first
    // call and shared by all tallies, and its result is passed back unchanged so the caller learns
    // whether the name was found.
    bool call(std::string_view method, const eng::Arg& arg) override {
        static const eng::MethodTable<Tally> table{{"Add", &Tally::Add}, {"SetVolume", &Tally::SetVolume}};
        return table.call(*this, method, arg);
    }
};

class UiComponents : public test::Harness {
protected:
    eng::GameObject* canvas = nullptr;

    // The canvas sits at the root, which is why the paths given to tap and find start with
    // "Canvas/".
    UiComponents() {
        canvas = make("Canvas");
        canvas->addComponent<eng::Canvas>();
    }
    eng::GameObject* picture(eng::GameObject* parent, std::string name, eng::Vec2 size) {
        eng::GameObject* o = parent->createChild(std::move(name));
        o->transform().size = size;
        o->addComponent<eng::Image>();
        return o;
    }
};

TEST_F(UiComponents, FillAmountIsClampedToZeroToOne) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float in, out;
    } cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {1.5f, 1}, {inf, 1}, {-inf, 0},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    eng::Image* image = picture(canvas, "Bar", {100, 10})->getComponent<eng::Image>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // Starts each case from 0.5, a value no case expects, so a call that merely ignored its
        // input, NaN for example, would fail instead of passing on the previous result.
        image->setFillAmount(0.5f);
        image->setFillAmount(c.in);
        EXPECT_EQ(image->fillAmount(), c.out);
    }
}

TEST_F(UiComponents, NativeSizeIsThePartOfTheSpriteShown) {
    const struct {
        eng::Sprite sprite;
        // The expected size after setNativeSize. Where the sprite has a part rectangle, that
        // rectangle counts and not the whole picture: a 128 by 128 part of a 512 by 512 picture
        // gives 128 by 128.
        eng::Vec2 size;
    } cases[] = {
        {{"Order/done_order", {64, 32}}, {64, 32}},
        {{"friends/ava", {512, 512}, false, eng::Rect{0, 0, 128, 128}}, {128, 128}},
        {{"", {64, 32}}, {7, 9}},                // no sprite: unchanged
        {{"Order/unknown", {0, 0}}, {7, 9}},     // size not known: unchanged
        {{"Order/missing", {64, 64}, true}, {7, 9}},  // a placeholder for missing art: unchanged
    };
    eng::Image* image = picture(canvas, "Pic", {7, 9})->getComponent<eng::Image>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite.path);
        // The size is put back for each case, since the rows that expect no change compare against
        // 7 by 9 and would otherwise see the size left by the row before.
        image->transform().size = {7, 9};
        image->sprite = c.sprite;
        image->setNativeSize();
        EXPECT_EQ(image->transform().size, c.size);
    }
}

TEST_F(UiComponents, ButtonRunsBindingsAndListenersOnlyWhileInteractable) {
    const struct {
        const char* name;
        bool interactable, groupInteractable, buttonEnabled;
        int clicks;
    } cases[] = {
        {"interactable", true, true, true, 1},
        {"not interactable", false, true, true, 0},
        {"in a group that is not interactable", true, false, true, 0},
        {"button component disabled", true, true, false, 0},
    };
    auto* tally = make("Tally")->addComponent<Tally>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* panel = canvas->createChild("Panel");
        // The group sits on the parent, so this setting has to reach the button from above, while
        // the next two are on the button itself.
        panel->addComponent<eng::CanvasGroup>()->interactable = c.groupInteractable;
        auto* button = picture(panel, "Buy", {200, 80})->addComponent<eng::Button>();
        button->interactable = c.interactable;
        button->setEnabled(c.buttonEnabled);
        // The bound call adds 2 and the listener below adds 1, so one click must give a total of 2
        // and a heard count of 1. That shows the stored argument was passed and that both ran
        // once.
        button->onClick.bind(tally, "Add", 2);
        int heard = 0;
        button->onClick.addListener([&] { ++heard; });
        // The tally outlives the cases, so its total is cleared here, while heard starts anew with
        // each case.
        tally->total = 0;
        // The tap must land in the blocked cases too. Its result tells only that the press found a
        // target, not that the button clicked.
        ASSERT_TRUE(tap("Canvas/Panel/Buy"));
        EXPECT_EQ(tally->total, 2 * c.clicks);
        EXPECT_EQ(heard, c.clicks);
        // Removes the panel so that the same path finds the next case's button, and so that the
        // listener is gone before the local counter it refers to.
        engine().destroyImmediate(panel);
    }
}

// Closes on a pointer down anywhere on its object.
class CloseOnPress : public eng::Behaviour<CloseOnPress>, public eng::PointerDownHandler {
public:
    int presses = 0;
    void onPointerDown(const eng::PointerEvent&) override { ++presses; }
};

TEST_F(UiComponents, ControlsKeepPressesFromHandlersAboveThem) {
    eng::GameObject* popup = picture(canvas, "Popup", {800, 600});
    auto* closer = popup->addComponent<CloseOnPress>();
    auto* button = picture(popup, "Ok", {200, 80})->addComponent<eng::Button>();
    button->interactable = false;  // a greyed-out button still keeps the press
    // The popup spans 560 to 1360 across and 240 to 840 up. The slider, centred at 960, 340, lies
    // inside it and clear of the button in the middle.
    picture(popup, "Volume", {300, 40})->transform().localPosition = {0, -200};
    find("Canvas/Popup/Volume")->addComponent<eng::Slider>();
    ASSERT_TRUE(tap("Canvas/Popup/Ok"));
    ASSERT_TRUE(tap("Canvas/Popup/Volume"));
    EXPECT_EQ(closer->presses, 0);
    // The counter-check: 1260, 540 is on the popup but right of both controls, so this press must
    // reach the closer. Without it, a closer that never heard anything would pass the check above.
    tap(eng::Vec2{960 + 300, 540});
    EXPECT_EQ(closer->presses, 1);
}

TEST_F(UiComponents, SliderClampsAndReportsChangesOnly) {
    auto* tally = make("Tally")->addComponent<Tally>();
    auto* slider = picture(canvas, "Slider", {400, 40})->addComponent<eng::Slider>();
    slider->minValue = 0;
    slider->maxValue = 2;
    // No argument is given here, so the bound method receives the slider's new value.
    slider->onValueChanged.bind(tally, "SetVolume");
    std::vector<float> heard;
    slider->onValueChanged.addListener([&](float v) { heard.push_back(v); });
    // The first 0.5 is a change and is reported, the second is not. 3 becomes 2 and -1 becomes 0,
    // both reported, and NaN on top of 0 reports nothing, which leaves three values.
    for (float v : {0.5f, 0.5f, 3.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) slider->setValue(v);
    EXPECT_EQ(tally->volumes, (std::vector<float>{0.5f, 2.0f, 0.0f}));
    EXPECT_EQ(heard, tally->volumes);
    slider->setValueWithoutNotify(1.5f);
    EXPECT_EQ(slider->value(), 1.5f);
    // Still three reports, although the value has moved from 0 to 1.5.
    EXPECT_EQ(heard.size(), 3u);

    // A range given upside down still clamps into it.
    slider->minValue = 1;
    slider->maxValue = 0;
    // 5 lies above both ends, so the result is the larger of the two, 1, even though that is the
    // one stored as minValue.
    slider->setValue(5);
    EXPECT_EQ(slider->value(), 1);
}

TEST_F(UiComponents, SliderFollowsThePointerAlongItsWidth) {
    auto* slider = picture(canvas, "Slider", {400, 40})->addComponent<eng::Slider>();
    slider->maxValue = 10;
    // The slider is 400 wide and centred at 960, so it starts at 760. The press gives (1060 - 760)
    // / 400 = 0.75 of the range up to 10, which is 7.5.
    press(eng::Vec2{960 + 100, 540});  // three quarters along
    EXPECT_NEAR(slider->value(), 7.5f, 1e-4);
    // The press is still held, so the slider keeps following outside its own rectangle, and the
    // value stops at the maximum.
    moveTo(eng::Vec2{960 + 500, 540});  // past the right end
    release();
    EXPECT_EQ(slider->value(), 10);
    slider->interactable = false;
    // 760 is the left end, which would set 0 if the slider still took input.
    tap(eng::Vec2{960 - 200, 540});
    EXPECT_EQ(slider->value(), 10);
}

TEST_F(UiComponents, BindingToAMissingOperationOrAGoneTargetRunsNothing) {
    // Capture has to start before the failing call, or its message could not be looked up
    // afterwards.
    plat::Log::startCapture();
    auto* tally = make("Tally")->addComponent<Tally>();
    eng::Binding missing{eng::Ref<eng::Component>(tally), "Subtract", 1};
    EXPECT_FALSE(missing.invoke());
    EXPECT_TRUE(plat::Log::contains("Subtract"));

    eng::Binding gone{eng::Ref<eng::Component>(tally), "Add", 1};
    // "Add" does exist, so only the loss of the target can make this binding fail. The plain tally
    // pointer must not be used after this line.
    engine().destroyImmediate(tally->gameObject());
    EXPECT_FALSE(gone.invoke());
}

TEST_F(UiComponents, LiveCopyOfAButtonCallsTheCopyAndKeepsNoListenersOfTheOriginal) {
    // The tally and the button share one parent, so the target of the binding lies inside the tree
    // that is copied and has a counterpart in the copy.
    eng::GameObject* slot = canvas->createChild("Slot");
    auto* tally = slot->addComponent<Tally>();
    auto* button = picture(slot, "Buy", {100, 100})->addComponent<eng::Button>();
    button->onClick.bind(tally, "Add", 1);
    int heard = 0;
    button->onClick.addListener([&] { ++heard; });

    eng::GameObject* copy = engine().instantiate(*slot, canvas);
    copy->setName("Copy");
    // Moves the copy 300 aside so that the two buttons, each 100 wide, do not overlap and the tap
    // can land on one only.
    copy->transform().localPosition = {300, 0};
    ASSERT_TRUE(tap("Canvas/Copy/Buy"));
    EXPECT_EQ(copy->getComponent<Tally>()->total, 1);
    EXPECT_EQ(tally->total, 0);
    EXPECT_EQ(heard, 0);
}

}  // namespace
