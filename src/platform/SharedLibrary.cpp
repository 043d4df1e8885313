// dlopen and dlsym behind SharedLibrary.
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace plat {

// Opens the library with all undefined symbols resolved at once, so an unresolvable one fails
// here; after that, lookups give null and keep the load error.
SharedLibrary::SharedLibrary(const std::string& file) {
    handle_ = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = ::dlerror();
        error_ = why ? why : "cannot open " + file;
    }
}

void* SharedLibrary::symbol(const char* name) {
    if (!handle_) return nullptr;
    void* found = ::dlsym(handle_, name);
    if (!found) error_ = std::string("no function ") + name;
    return found;
}

}  // namespace plat
