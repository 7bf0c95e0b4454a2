// A list of listeners. Each is tied to an owner and is dropped with it.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/fault.h"
#include "engine/scene/ref.h"

namespace quarn {

struct ActionInfo;

/// A listener written in content, such as `History.Next(Shop)`.
struct Wire {
    AnyRef target;
    const ActionInfo* action = nullptr;
    std::string text;  ///< The argument, when it is a value.
    AnyRef reference;  ///< The argument, when it is an object or a component.
};

class EventBase {
public:
    /// Content's listeners run before those added by code.
    std::vector<Wire> wires;

protected:
    using Key = std::array<char, 2 * sizeof(void*)>;

    template <class Method>
    static Key KeyOf(Method method) {
        Key key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }
    static void RunWires(std::vector<Wire> wires);
};

template <class... Args>
class Event : public EventBase {
public:
    /// Adding the same owner and method again changes nothing. The method may leave out the event's arguments.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        if (Find(owner, KeyOf(method)) != listeners.end())
            return;
        Push(owner, KeyOf(method), [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>)
                (owner->*method)(args...);
            else
                (owner->*method)();
        });
    }

    /// Every call adds one more listener; it lasts as long as its owner.
    void Add(const Tracked* owner, std::function<void(Args...)> call) { Push(owner, {}, std::move(call)); }

    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        if (auto found = Find(owner, KeyOf(method)); found != listeners.end())
            (*found)->owner = {};
    }

    void RemoveAll(const Tracked* owner) {
        for (auto& listener : listeners)
            if (listener->owner.Target() == owner)
                listener->owner = {};
    }

    /// A listener removed meanwhile is not called; one added meanwhile waits for the next time.
    void Raise(Args... args) const {
        const auto present = listeners;
        if (!wires.empty())
            RunWires(wires);
        for (const auto& listener : present)
            if (listener->owner)
                Guarded("a listener", [&] { listener->call(args...); });
    }

private:
    struct Listener {
        AnyRef owner;
        Key key;
        std::function<void(Args...)> call;
    };

    auto Find(const Tracked* owner, const Key& key) {
        auto at = listeners.begin();
        while (at != listeners.end() && ((*at)->owner.Target() != owner || (*at)->key != key))
            ++at;
        return at;
    }

    void Push(const Tracked* owner, const Key& key, std::function<void(Args...)> call) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
        listeners.push_back(std::make_shared<Listener>(Listener{owner, key, std::move(call)}));
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

/// A callback that does nothing once `owner` is gone, for answers that may arrive after their screen has closed.
template <class Call>
auto TiedTo(const Tracked* owner, Call call) {
    return [life = AnyRef(owner), call = std::move(call)](auto&&... args) mutable {
        if (life)
            call(std::forward<decltype(args)>(args)...);
    };
}

template <class Owner, class Class, class... Args>
auto TiedTo(Owner* owner, void (Class::*method)(Args...)) {
    return TiedTo(owner, [owner, method](Args... args) { (owner->*method)(args...); });
}

}  // namespace quarn
