// A boost slot of the level popup: locked until its level was opened, the owned count or a buy button, the
// selection for the next level, and the free first units with their opening star. The never-burn, double-profit
// and half-cooking-time slots are this behaviour over their keys.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/Text.h"

class BoostSlot : public eng::Component {
public:
    enum class Boost { NotFire, DoubleCoin, FastCook };
    // What tells the three boosts apart.
    struct Keys {
        std::string_view kindBoost;    // the name its buy popup carries
        std::string_view unlockKey;    // stored when its level was first opened
        std::string_view tutorialKey;  // stored when its map tutorial step is done
        int mapStep;                   // that step
        bool* flag;                    // the selection for the next level
        int (*stock)();
        void (*addStock)(int);
    };
    static const Keys& keys(Boost boost);
    static std::optional<Boost> named(std::string_view kindBoost);
    // The slot of that boost activated last, while its scene is loaded.
    static BoostSlot* published(Boost boost);

    static constexpr int freeUnits = 4;

    eng::Ref<eng::Image> imageLock;
    eng::Ref<eng::Image> itemBoost;
    eng::Ref<eng::Text> numberText;
    eng::Ref<eng::GameObject> UsedBoost;    // the count badge
    eng::Ref<eng::GameObject> btnBuyBoost;  // shown while none is owned
    eng::Ref<eng::GameObject> popUpBuyBoost;
    // Shown while the boost is selected, so that the choice reads at a glance; may be empty.
    eng::Ref<eng::GameObject> selectedMark;

    int numberBoost = 0;  // the stock as last read
    bool isUsed = false;

    Boost boost() const { return boost_; }

    void Refresh();
    void ClickUsed();
    void ClickBuy();
    void AnimationOpen();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    explicit BoostSlot(Boost boost) : boost_(boost) {}
    void onEnable() override;
    // Publishes this slot as its class's instance.
    virtual void publish() = 0;

private:
    // The slot of each boost activated last, as its class's instance is.
    static inline std::array<eng::Ref<BoostSlot>, 3> published_;
    void showStock(bool atOpening);
    eng::Sequence opening();

    Boost boost_;
};
