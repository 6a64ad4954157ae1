#pragma once
// The machine stack that nested procedure calls and nested change events run on. The runtime
// ends a chain that would run out of it with error 28 ("Out of stack space") instead of letting
// the process crash, and the program runs a person's session on a thread whose stack is large
// enough for the deepest chains the add-in makes.

#include <cstddef>
#include <functional>

namespace vb {

/// Stack reserved for a session's thread: room for the deepest nesting the interpreter allows
/// (its frame limit), several times over for builds whose frames are larger.
inline constexpr std::size_t kSessionStackBytes = std::size_t{256} << 20;

/// What a nested call or event leaves free of the stack, whatever thread it runs on: enough for
/// the deepest expression and block nesting the macro parser takes, the host's work below it and
/// the error's own way out.
inline constexpr std::size_t kStackReserveBytes = std::size_t{1} << 20;

/// Bytes of the calling thread's stack still free below the caller's frame.
std::size_t stackLeft();

/// Error 28 ("Out of stack space") when less than kStackReserveBytes of the stack is left: the
/// runtime's end of a chain of nested calls or events that would otherwise crash the process.
void checkStackLeft();

/// Runs `work` on a thread of its own whose stack has `stackBytes`, and waits for it; whatever
/// `work` throws is thrown again here. Falls back to the calling thread when no thread can be
/// made (stackLeft still keeps the runtime from crashing there).
void runWithStack(std::size_t stackBytes, const std::function<void()>& work);

} // namespace vb
