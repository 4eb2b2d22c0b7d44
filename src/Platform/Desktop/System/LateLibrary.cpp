#include "Platform/Desktop/System/LateLibrary.h"

#include <dlfcn.h>

namespace zorvan::platform {

// Its symbols stay its own, so that the libraries loaded after it have no more to search.
LateLibrary::LateLibrary(const char* file) : file_(file), handle_(::dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) problem_ = "cannot load " + file_ + ": " + ::dlerror();
}

void* LateLibrary::Find(const char* name) {
    void* function = handle_ ? ::dlsym(handle_, name) : nullptr;
    if (!function && problem_.empty()) problem_ = file_ + " has no " + name;
    return function;
}

}  // namespace zorvan::platform
