// Functions of a shared library that is loaded at their first use rather than at the program's start.
#pragma once

#include <optional>

namespace plat {

// Api derives from LazyLibrary<Api>, holds the function pointers and has a static load() that opens the library
// (through SharedLibrary), fills them and logs why when it cannot. One thread at a time: a first call on a second
// thread must be joined before the others.
template <class Api>
class LazyLibrary {
public:
    // The functions, loaded at the first call; null when the load failed (it is not tried again).
    static const Api* get() {
        State& s = state();
        if (!s.tried) {
            s.tried = true;
            s.api = Api::load();
        }
        return ifLoaded();
    }
    // The functions when get() has loaded them, without loading them.
    static const Api* ifLoaded() {
        State& s = state();
        return s.api ? &*s.api : nullptr;
    }

protected:
    // The next get() loads again (the library itself stays mapped).
    static void forget() { state() = {}; }

private:
    struct State {
        bool tried = false;
        std::optional<Api> api;
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace plat
