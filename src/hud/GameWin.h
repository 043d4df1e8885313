// The won screen: stars counted, progress stored, the star bonus with its jingle, the stars dropping in, the
// count-ups and, after 2.7 s (3.2 s for three stars), the continue button.
#pragma once

#include <array>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Sequence.h"
#include "engine/Text.h"

class GameWin : public eng::Behaviour<GameWin> {
public:
    eng::Ref<eng::Text> txtCoins;  // "+" and the level's coins, counted up
    eng::Ref<eng::Text> txtXP;     // the second counter (happy customers or dishes)
    eng::Ref<eng::Text> bon1_txt, bon2_txt, bon3_txt;  // gem bonus, 3-star coins, 2-star coins
    std::array<eng::Ref<eng::Image>, 3> imgStar;        // slots; each one's first child is the star that drops
    eng::Prefab particalStar;                           // the burst where a star lands
    eng::Ref<eng::Image> XPicon;                        // its parent is the second counter's row
    eng::Ref<eng::GameObject> xpRound, littleStar;
    // The continue button, bound to the level controller's GameWin.
    eng::Ref<eng::GameObject> btnGreat;
    eng::Ref<eng::GameObject> bonus0, bonus1, bonus2, bonus3;  // none, gems, 3-star coins, 2-star coins
    eng::Ref<eng::GameObject> fireWorkAnimation;

    int i = 0;            // stars landed so far
    int star = 0;         // stars earned
    int score = 0;        // the level's coins
    int numberScore = 0;  // the second counter; 0 on coin goals

    // Stars for a goal counter against the level's thresholds: 1 below STAR2, 2 below STAR3, else 3.
    static int starsFor(int counter);
    // The star bonus of a level: 2-star coins, 3-star coins and 3-star gems by level band.
    static int twoStarCoins(int level);
    static int threeStarCoins(int level);
    static int threeStarGems(int level);
    // Writes the progress keys of a won level (see the progress rules in the cpp).
    static void storeProgress(int level, int stars, int coins);

    // The jingle of one, two and three stars.
    static constexpr std::array<std::string_view, 3> kStarJingles{"Music/gamewin_1", "Music/gamewin_2",
                                                                  "Music/gamewin_3"};

    void SoundGameWin();
    void beginAnimationWin();
    void sparkleStar();
    void animText();
    void animRunValues();
    void onCompletedAnim();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
    void start() override;

private:
    eng::Sequence starStep(int target);
    void dropStar(int slot);
    void showGreat();
};
