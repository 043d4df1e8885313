// The video reward popup: shows and pays the gem of the one-gem video or the life of the buy-life popup's video.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "map/CloseOnce.h"

class watchVideoForEarn : public eng::Behaviour<watchVideoForEarn> {
public:
    // The amount shown, 1 once a video set a reward.
    static inline int numberReward = 0;

    eng::Ref<eng::Text> textNumber;
    eng::Ref<eng::GameObject> iconGem;
    eng::Ref<eng::GameObject> iconHeart;

    // The close button: pays the life or the gem the video set, once, then closes.
    void ClosedPopup();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;

private:
    void showReward(bool heart);
    CloseOnce close_;
};
