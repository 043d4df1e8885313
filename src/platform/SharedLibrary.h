// A shared library opened by file name while the program runs, for what the game loads only when it needs it.
#pragma once

#include <string>

namespace plat {

class SharedLibrary {
public:
    // Opens the file; loaded() tells whether that worked. It is never closed: what a library starts (threads,
    // handlers at exit) may outlive any owner here.
    explicit SharedLibrary(const std::string& file);

    bool loaded() const { return handle_ != nullptr; }
    // Why the library did not load, or which function it lacks.
    const std::string& error() const { return error_; }

    // Looks a function up by its name into `function`; false, with error() set, when the library lacks it.
    template <class F>
    bool find(const char* name, F& function) {
        function = reinterpret_cast<F>(symbol(name));
        return function != nullptr;
    }

private:
    void* symbol(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace plat
