// A per-class table of public operations reachable by name, with at most one argument.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Arg.h"

namespace eng {

// Used in a component's call() override:
//   static const MethodTable<Foo> table{{"Bar", &Foo::Bar}, {"Baz", &Foo::Baz}};
//   return table.call(*this, method, arg) || Base::call(method, arg);
template <class T>
class MethodTable {
public:
    // Each constructor wraps a member pointer in a closure of one shared signature, so methods
    // with different parameters fit in one list. They take non-const methods that return void. The
    // name is a view, not a copy, so its text must outlive the table, as a string literal does.
    struct Entry {
        std::string_view name;
        std::function<void(T&, const Arg&)> fn;

        // The argument is ignored, so a call that passes one still runs the method.
        Entry(std::string_view n, void (T::*m)()) : name(n), fn([m](T& t, const Arg&) { (t.*m)(); }) {}
        Entry(std::string_view n, void (T::*m)(int)) : name(n), fn([m](T& t, const Arg& a) { (t.*m)(argAs<int>(a)); }) {}
        Entry(std::string_view n, void (T::*m)(float))
            : name(n), fn([m](T& t, const Arg& a) { (t.*m)(argAs<float>(a)); }) {}
        Entry(std::string_view n, void (T::*m)(bool)) : name(n), fn([m](T& t, const Arg& a) { (t.*m)(argAs<bool>(a)); }) {}
        Entry(std::string_view n, void (T::*m)(const std::string&))
            : name(n), fn([m](T& t, const Arg& a) { (t.*m)(argAs<std::string>(a)); }) {}
        Entry(std::string_view n, void (T::*m)(std::string))
            : name(n), fn([m](T& t, const Arg& a) { (t.*m)(argAs<std::string>(a)); }) {}
        // The view is sure to hold only while the method runs; a method that keeps the text must
        // copy it.
        Entry(std::string_view n, void (T::*m)(std::string_view))
            : name(n), fn([m](T& t, const Arg& a) { (t.*m)(argAs<std::string>(a)); }) {}
        Entry(std::string_view n, void (T::*m)(GameObject*))
            : name(n), fn([m](T& t, const Arg& a) { (t.*m)(argAs<GameObject*>(a)); }) {}
    };

    MethodTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    // Tries entries in list order and stops at the first exact match, so a repeated name never
    // reaches its second entry. False means that nothing ran, which lets the caller's || go on to
    // the base class.
    bool call(T& self, std::string_view name, const Arg& arg) const {
        for (const auto& e : entries_) {
            if (e.name == name) {
                e.fn(self, arg);
                return true;
            }
        }
        return false;
    }

    // Looks in this table only; names that a base class handles give false.
    bool has(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.name == name) return true;
        return false;
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace eng
