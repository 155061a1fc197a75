#pragma once

#include <memory>
#include <type_traits>

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

/// Owns a C library's handle: `Owned<SDL_Window*, SDL_DestroyWindow>`.
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;
