// The loading overlay's animation: hides what must not show through it, slides its pieces in, blinks its caption.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Text.h"

class LoadingAnimation : public eng::Behaviour<LoadingAnimation> {
public:
    // Pieces that drop into place one after another.
    std::vector<eng::Ref<eng::GameObject>> item;
    // The piece that slides in from the left.
    eng::Ref<eng::GameObject> disk;
    // Progress bar (its image's fill), used only by the progress animation.
    eng::Ref<eng::GameObject> slider;
    // The object whose text shows the blinking caption.
    eng::Ref<eng::GameObject> sliderText;
    // The text of sliderText, looked up every frame.
    eng::Ref<eng::Text> loadingTxt;
    eng::Ref<eng::GameObject> levelScene;
    // Duration of the progress animation in seconds.
    float timeLoad = 0;
    static inline eng::Ref<eng::GameObject> gameObj;

    // The loading sound, which the level's own loading screen plays too.
    static constexpr std::string_view sound = "Music/loading_screen";

    // The entrance: loading sound, the disk slides in, the items drop one after another.
    void Animation();
    // Called as each item's drop ends.
    void completeAnimation() {}

    // The progress animation, which nothing starts: Animation again every 3 s and a bar filling to 97 %.
    void beginAnimLoading();
    void animSlider();
    void changeVals(float val);

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
    void update() override;
};
