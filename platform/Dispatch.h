#pragma once

#include <functional>

namespace platform {

class MessageBoxes;

// Runs one event handler. An error thrown by it is shown in the error box (its
// text and a period); the rest of the handler is skipped and the program goes
// on. Nothing thrown by a handler ever reaches Qt's event loop.
void Dispatch(MessageBoxes& boxes, const std::function<void()>& handler) noexcept;

} // namespace platform
