// The base a component class derives from to get its copy operation.
#pragma once

#include <memory>

#include "engine/Component.h"

namespace eng {

// Gives a component class its copy operation: class Foo : public Behaviour<Foo> { ... };
template <class Self, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace eng
