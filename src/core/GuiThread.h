#pragma once

#include <functional>

namespace zelor {

// Runs the work on the user-interface thread and waits for it: directly when already there,
// otherwise through a blocking queued call. An exception thrown by the work reaches the caller.
void runOnGuiThread(const std::function<void()>& work);

}  // namespace zelor
