// The object that removes itself.
#include "map/TimerLife.h"

#include "engine/Engine.h"
#include "engine/MethodTable.h"

// Removes the object this component sits on. The timer set in start names "Destroy" as text, so
// the table's entry must keep that spelling.
void TimerLife::Destroy() { eng::Engine::get().destroy(gameObject()); }

bool TimerLife::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<TimerLife> table{{"Destroy", &TimerLife::Destroy}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
