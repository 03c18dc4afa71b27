/*
 * Keeps the faults that tests ask for and holds stalled requests. Meet finds the fault for a path
 * and marks the path as held if it is a stall; Hold then waits until Clear empties the held set
 * and wakes the waiters. One mutex guards both collections.
 */
#include "sandbox/faults.h"

#include <algorithm>

namespace sandbox {

void Faults::Add(Fault fault) {
    std::lock_guard lock(mutex_);
    faults_.insert(faults_.begin(), std::move(fault));
}

void Faults::Clear() {
    std::lock_guard lock(mutex_);
    faults_.clear();
    held_.clear();
    cleared_.notify_all();
}

std::optional<Fault> Faults::Meet(const std::string& path) {
    std::lock_guard lock(mutex_);
    const auto found = Find(path);
    if (found == faults_.end()) return std::nullopt;
    // Copied before the erase, which would leave the iterator invalid.
    Fault fault = *found;
    if (fault.repeat == Repeat::Once) faults_.erase(found);
    if (fault.kind == Fault::Kind::Stall) held_.insert(path);
    return fault;
}

void Faults::Hold(const std::string& path) {
    std::unique_lock lock(mutex_);
    cleared_.wait(lock, [&] { return !held_.contains(path); });
}

bool Faults::IsStalling(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto found = Find(path);
    // The held set covers a stall meant for one request, which Meet has already taken off the
    // list.
    return held_.contains(path) || (found != faults_.end() && found->kind == Fault::Kind::Stall);
}

// Takes no lock itself, so the caller must hold mutex_ for as long as it uses the iterator.
std::vector<Fault>::const_iterator Faults::Find(std::string_view path) const {
    return std::ranges::find_if(faults_, [&](const Fault& fault) { return path.ends_with(fault.suffix); });
}

}  // namespace sandbox
