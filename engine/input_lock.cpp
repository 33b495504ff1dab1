/*
 * Lists the clips that hold the lock and keeps the mouse off the locked clip until the list is
 * empty. Each change ends in refresh, which sets the mouse state from the list.
 */
#include "engine/input_lock.h"

namespace engine {

void InputLock::hold(Clip& owner) {
    if (std::ranges::none_of(owners_, [&](const display::ClipRef& each) { return each.get() == &owner; }))
        owners_.emplace_back(&owner);
    refresh();
}

void InputLock::letGo(const Clip& owner) {
    std::erase_if(owners_, [&](const display::ClipRef& each) { return each.get() == &owner; });
    refresh();
}

void InputLock::letGoAll() {
    owners_.clear();
    refresh();
}

void InputLock::refresh() {
    std::erase_if(owners_, [](const display::ClipRef& each) { return !each; });
    locked_.mouseEnabled = locked_.mouseChildren = owners_.empty();
    if (owners_.empty()) {
        locked_.cancel(watch_);
    } else if (watch_ == display::Timer::None) {
        // Removing an owner calls nothing here, so the watch has to notice it. The test above
        // keeps a second hold from starting a second watch.
        watch_ = locked_.everyFrame([this] { refresh(); });
    }
}

}  // namespace engine
