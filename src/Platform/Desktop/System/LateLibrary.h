#pragma once

#include <memory>
#include <string>

#include "Platform/Result.h"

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
/// For filling such a table in the `findAll` of `LoadLate`.
#define ZORVAN_FIND_LATE(name) library.Find(table.name, #name);

/// The one table of its kind, which `LoadLate` fills.
template <class Table>
Table& LateTable() {
    static Table table;
    return table;
}

/// Fills `LateTable<Table>()` from `file` with `findAll`, the first time it is called, from any thread. Fails with the
/// loader's reason when the library or one of the functions is missing.
template <class Table>
const Result<>& LoadLate(const char* file, void (*findAll)(LateLibrary& library, Table& table)) {
    static const Result<> loaded = [&]() -> Result<> {
        LateLibrary library(file);
        findAll(library, LateTable<Table>());
        if (!library.Problem().empty()) return Failure{library.Problem()};
        return {};
    }();
    return loaded;
}

template <class Member>
struct LateMember;
template <class Table, class Function>
struct LateMember<Function Table::*> {
    using Of = Table;
};

/// Frees an object with the function that `Release`, a member of a late table, points to.
template <auto Release>
struct LateReleaser {
    template <class T>
    void operator()(T* object) const {
        (LateTable<typename LateMember<decltype(Release)>::Of>().*Release)(object);
    }
};

/// Sole ownership of an object of a late library.
template <class T, auto Release>
using LateOwned = std::unique_ptr<T, LateReleaser<Release>>;

}  // namespace zorvan::platform
