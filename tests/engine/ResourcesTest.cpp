// Sprites, clips and templates by path: what exists, and what a caller gets for what does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "support/Harness.h"
#include "support/Recorder.h"

namespace {

class ResourcesTest : public test::Harness {
protected:
    eng::Resources& res() { return engine().resources(); }

    // Counts the captured log lines that contain the text, so it needs a capture to have been
    // started.
    static int linesWith(const std::string& text) {
        const auto& lines = plat::Log::captured();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const plat::LogLine& l) { return l.text.find(text) != std::string::npos; }));
    }
};

TEST_F(ResourcesTest, SpritesAndClipsByExactPathAndPlaceholdersForMissingArt) {
    res().registerSprite("Restaurant1/clock3-empty", {64, 80});
    res().registerClip("Music/meat_burn", 2.5f);

    eng::Sprite known = res().sprite("Restaurant1/clock3-empty");
    EXPECT_TRUE(known.valid());
    EXPECT_EQ(known.nativeSize, (eng::Vec2{64, 80}));

    // Near misses must not match: an underscore for the hyphen, a lower-case first letter, and an
    // empty path.
    for (const char* missing : {"Restaurant1/clock3_empty", "restaurant1/clock3-empty", ""}) {
        SCOPED_TRACE(missing);
        eng::Sprite s = res().sprite(missing);
        EXPECT_FALSE(s.valid());
        EXPECT_TRUE(s.placeholder);
        EXPECT_EQ(s.path, missing) << "the placeholder says what is missing";
        EXPECT_EQ(s.nativeSize, eng::Resources::kPlaceholderSize);
    }

    ASSERT_NE(res().clip("Music/meat_burn"), nullptr);
    EXPECT_EQ(res().clip("Music/meat_burn")->duration, 2.5f);
    // The clip's name is the last part of its path.
    EXPECT_EQ(res().clip("Music/meat_burn")->name(), "meat_burn");
    // Unlike a sprite, a missing clip has no placeholder; callers get null and must check for it.
    EXPECT_EQ(res().clip("Music/hotdog_burn"), nullptr);
}

TEST_F(ResourcesTest, ATemplateIsBuiltByPathInsideTheCall) {
    auto journal = std::make_shared<test::Journal>();
    // The lambda keeps its own share of the journal and builds a new tree when it is called, so
    // instances do not share objects.
    res().registerTemplate("Prefab/Combo", [journal] {
        auto root = eng::GameObject::make("Combo");
        root->createChild("text");
        root->addComponent<test::Recorder>(journal, "combo");
        return root;
    });
    eng::GameObject* parent = make("Canvas");
    eng::GameObject* combo = res().instantiate("Prefab/Combo", parent);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->name(), "Combo(Clone)");
    EXPECT_EQ(combo->parent(), parent);
    EXPECT_NE(combo->find("text"), nullptr) << "children keep their names";
    // No frame has run yet, so awake and enable must have happened inside instantiate, in that
    // order.
    EXPECT_EQ(*journal, (test::Journal{"combo:awake", "combo:enable"}));

    // Moves the parent off the origin to tell world from local: the given position is a world one,
    // so the result is (5, 5, 0) and not (6, 7, 0).
    parent->transform().localPosition = {1, 2, 0};
    eng::GameObject* placed = res().instantiate("Prefab/Combo", eng::Vec3{5, 5, 0}, parent);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform().position(), (eng::Vec3{5, 5, 0}));
}

TEST_F(ResourcesTest, AMissingTemplateGivesNothingAndOneLogLine) {
    plat::Log::startCapture();
    // Drops lines captured earlier, so the counts below cover this test alone.
    plat::Log::clearCapture();
    EXPECT_EQ(res().instantiate("Prefab/Rating", make("Canvas")), nullptr);
    EXPECT_EQ(res().instantiate("Loading", eng::Vec3{1, 1, 1}), nullptr);
    EXPECT_EQ(linesWith("Template \"Prefab/Rating\" not found"), 1);
    EXPECT_EQ(linesWith("Template \"Loading\" not found"), 1);
    // Asked after the counts, so a log line from this lookup could not affect them.
    EXPECT_EQ(res().findTemplate("Prefab/Rating"), nullptr);
    plat::Log::stopCapture();

    // The caller goes on: the frame runs and nothing was added.
    frames(1);
    // The single root is the Canvas made above as a parent; the failed call without a parent left
    // no root behind.
    EXPECT_EQ(engine().activeScene().rootCount(), 1u);
}

}  // namespace
