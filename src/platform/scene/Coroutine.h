#pragma once
// The coroutine library under one name, `coro`: the standard <coroutine> where the library has it,
// else the older <experimental/coroutine> (the browser toolchain's libc++).
#if __has_include(<coroutine>)
#include <coroutine>
namespace isles::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
} // namespace isles::coro
#else
#include <experimental/coroutine>
namespace isles::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace isles::coro
#endif
