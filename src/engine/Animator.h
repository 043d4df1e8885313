// Named parameters (bool, int, float, trigger) and a small table from them to the sprite the renderer shows.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace eng {

class Animator : public Behaviour<Animator> {
public:
    enum class ParamType { Bool, Int, Float, Trigger };

    struct Condition {
        enum class Op { IsTrue, IsFalse, Equals, NotEquals, Greater, Less, Trigger };
        std::string parameter;
        Op op = Op::IsTrue;
        double value = 0;

        static Condition isTrue(std::string p) { return {std::move(p), Op::IsTrue}; }
        static Condition isFalse(std::string p) { return {std::move(p), Op::IsFalse}; }
        static Condition equals(std::string p, double v) { return {std::move(p), Op::Equals, v}; }
        static Condition notEquals(std::string p, double v) { return {std::move(p), Op::NotEquals, v}; }
        static Condition greater(std::string p, double v) { return {std::move(p), Op::Greater, v}; }
        static Condition less(std::string p, double v) { return {std::move(p), Op::Less, v}; }
        static Condition trigger(std::string p) { return {std::move(p), Op::Trigger}; }
    };

    // "When all of these hold, show this sprite." A rule with a trigger fires once per trigger and then
    // keeps its sprite for `hold` seconds of game time, over every other rule.
    struct Rule {
        std::vector<Condition> when;
        std::string sprite;
        float hold = 0;
    };

    // The table, set by scene data. Rules without triggers: the first that holds gives the sprite, else
    // `defaultSprite`. Rules with triggers are read once a frame in table order; the first that holds fires.
    std::vector<Rule> rules;
    std::string defaultSprite;

    void setBool(std::string_view name, bool value) { set(name, ParamType::Bool, value ? 1 : 0); }
    void setInteger(std::string_view name, int value) { set(name, ParamType::Int, value); }
    void setFloat(std::string_view name, float value) { set(name, ParamType::Float, value); }
    // Pending until the table reads it in the animator's next frame; one that no rule uses is dropped
    // then. Ignored while the animator is off or its object hidden, and dropped when it is hidden.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);

    // Unknown names read as false or 0.
    bool getBool(std::string_view name) const { return value(name) != 0; }
    int getInteger(std::string_view name) const { return static_cast<int>(value(name)); }
    float getFloat(std::string_view name) const { return static_cast<float>(value(name)); }
    bool isTriggerSet(std::string_view name) const;
    bool hasParameter(std::string_view name) const { return find(name) != params_.end(); }

    // The sprite path the renderer shows for this object; empty when the animator is off, hidden or has
    // nothing to say (the image then shows its own sprite).
    std::string currentSprite() const;

protected:
    void awake() override;
    void update() override;
    void onDisable() override;

private:
    struct Param {
        ParamType type;
        double value;
    };
    void set(std::string_view name, ParamType type, double value);
    double value(std::string_view name) const;
    bool holds(const Condition& c) const;
    bool holdsAll(const Rule& r) const;
    bool shown() const;
    static bool hasTrigger(const Rule& r);
    void clearTriggers();

    // Few, with short names: a flat list, with room made on wake, so that a parameter set for the first time
    // in play (a customer's next mood) allocates nothing.
    using Params = std::vector<std::pair<std::string, Param>>;
    Params params_;
    Params::const_iterator find(std::string_view name) const;
    Params::iterator find(std::string_view name);
    std::string held_;
    float holdLeft_ = 0;
    bool heldFrame_ = false;
};

}  // namespace eng
