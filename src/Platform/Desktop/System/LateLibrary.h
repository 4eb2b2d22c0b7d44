#pragma once

#include <string>

namespace zorvan::platform {

/// A shared library that is opened when the game first needs it, rather than linked: linked in, it and all that it
/// brings would be loaded before the window could open. It stays loaded until the game ends.
class LateLibrary {
public:
    explicit LateLibrary(const char* file);

    /// Points `function` to the library's function of that name, or to null.
    template <class Function>
    void Find(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(Find(name));
    }

    /// Why the library, or a function that was asked of it, is missing. Empty when nothing is.
    const std::string& Problem() const { return problem_; }

private:
    void* Find(const char* name);

    std::string file_;
    void* handle_;
    std::string problem_;
};

/// For a table of a library's functions: a pointer named as the function that it points to.
#define ZORVAN_LATE_FUNCTION(name) decltype(&::name) name = nullptr;

}  // namespace zorvan::platform
