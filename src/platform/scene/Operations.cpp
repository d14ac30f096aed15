/*
 * Looks up a component's callbacks by name, using a table that the component fills afresh for each
 * query and that is dropped afterwards.
 */
#include "platform/scene/Operations.h"

#include <charconv>

#include "platform/log/Log.h"
#include "platform/scene/Component.h"

namespace isles {

void Operations::operator()(const char* name, std::function<void(int)> fn) {
    entries_.push_back({name, [name, fn = std::move(fn)](std::string_view argument) {
                            int value = 0;
                            const char* end = argument.data() + argument.size();
                            const auto r = std::from_chars(argument.data(), end, value);
                            // The whole argument must parse: "12" calls fn(12), while "12a", an
                            // empty text or a number too large for int is logged instead.
                            if (r.ec == std::errc() && r.ptr == end && !argument.empty()) fn(value);
                            else
                                Log::get().error(std::string(name) + ": the argument \"" + std::string(argument) +
                                                 "\" is not a whole number");
                        }});
}

// With duplicate names the first one added wins. The pointer is valid only while the table lives
// and gains no entries.
const Operations::Call* Operations::find(std::string_view name) const {
    for (auto& e : entries_)
        if (name == e.name) return &e.call;
    return nullptr;
}

std::vector<std::string> Operations::names() const {
    std::vector<std::string> out;
    for (auto& e : entries_) out.emplace_back(e.name);
    return out;
}

bool invokeOperation(Component& component, std::string_view name, std::string_view argument) {
    Operations ops;
    component.operations(ops);
    const Operations::Call* call = ops.find(name);
    // False means an unknown name only; a known operation that refuses its argument still yields
    // true.
    if (!call) return false;
    (*call)(argument);
    return true;
}

bool hasOperation(Component& component, std::string_view name) {
    Operations ops;
    component.operations(ops);
    return ops.find(name) != nullptr;
}

} // namespace isles
