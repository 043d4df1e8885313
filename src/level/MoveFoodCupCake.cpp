// The cupcake's half-second flight to where the customer stood.
#include "level/MoveFoodCupCake.h"

#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "engine/Tween.h"

// Flies the cupcake by wrapping it in a new holder object and moving the holder, then destroys
// both on landing. start builds the holder at the cupcake's own position and starts the tween,
// which calls onComplete by name through the method table.
void MoveFoodCupCake::start() {
    eng::GameObject* cake = gameObject();
    eng::GameObject* holder = eng::Engine::get().createObject("Parent", cake->parent());
    holder->transform().localScale = eng::Vec3::one();
    holder->transform().setPosition(cake->transform().position());
    cake->setParent(holder, true);
    cake->transform().localScale = eng::Vec3::one();
    const eng::GameObject* target = _target.get();
    // With no target the flight ends where it began, but still runs its half second, so the
    // cleanup happens either way.
    const eng::Vec3 to = target ? target->transform().position() : holder->transform().position();
    eng::Tween::move(holder, to, 0.5f).setOnComplete(this, "onComplete");
}

void MoveFoodCupCake::onComplete() {
    // The empty holder goes with the cupcake.
    eng::GameObject* cake = gameObject();
    eng::GameObject* holder = cake->parent();
    // The name check keeps an unrelated parent from being destroyed when the cupcake does not sit
    // in a holder.
    eng::Engine::get().destroy(holder && holder->name() == "Parent" ? holder : cake);
}

bool MoveFoodCupCake::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<MoveFoodCupCake> table{{"onComplete", &MoveFoodCupCake::onComplete}};
    return table.call(*this, method, arg) || Component::call(method, arg);
}
