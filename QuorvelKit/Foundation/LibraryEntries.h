#pragma once

#include <dlfcn.h>

#include <optional>
#include <type_traits>

namespace quorvel {

// A library opened by name on first use rather than linked: `fill(library,
// find)` looks up each entry point with `find(library.entry, "symbol")`.
// Every entry point found, or nothing (also when the library is not
// installed). The handle stays open: closing a half-used library gains nothing.
template <typename Library, typename Fill>
std::optional<Library> openLibraryEntries(const char* soname, Fill fill)
{
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return std::nullopt;
    Library library;
    bool complete = true;
    const auto find = [&](auto& entry, const char* symbol) {
        entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(dlsym(handle, symbol));
        complete = complete && entry != nullptr;
    };
    fill(library, find);
    if (!complete)
        return std::nullopt;
    return library;
}

} // namespace quorvel
