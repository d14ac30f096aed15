#pragma once
// The public operations of a component that scene data may bind by name (UI buttons, for example):
//
//     void operations(Operations& o) override {
//         o("SellAll", [this] { SellAll(); });
//         o("Sell", [this](std::string_view type) { Sell(std::string(type)); });
//     }
//
// An operation takes no argument, one string argument given by the binding, or one whole number
// written in the binding's argument (a binding whose argument is not a whole number logs an error
// and calls nothing).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace isles {

class Component;

class Operations {
public:
    using Call = std::function<void(std::string_view argument)>;

    void operator()(const char* name, std::function<void()> fn) {
        entries_.push_back({name, [fn = std::move(fn)](std::string_view) { fn(); }});
    }
    void operator()(const char* name, Call fn) { entries_.push_back({name, std::move(fn)}); }
    void operator()(const char* name, std::function<void(int)> fn);
    template <class F> void operator()(const char* name, F fn) {
        if constexpr (std::is_invocable_v<F>) (*this)(name, std::function<void()>(std::move(fn)));
        else if constexpr (std::is_invocable_v<F, std::string_view>) (*this)(name, Call(std::move(fn)));
        else (*this)(name, std::function<void(int)>(std::move(fn)));
    }

    const Call* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    struct Entry {
        const char* name;
        Call call;
    };
    std::vector<Entry> entries_;
};

// Runs the named operation of the component; false when it has none of that name.
bool invokeOperation(Component& component, std::string_view name, std::string_view argument = {});
bool hasOperation(Component& component, std::string_view name);

} // namespace isles
