/*
 * Lets methods of different component types sit in one table and be called by name. Make stores
 * each method pointer as raw bytes beside a Call<T> thunk that knows its real type; Find picks an
 * entry, and Run passes the bytes and the target back to that thunk.
 */
#pragma once
// Operations a component type offers by name, for scheduled calls and
// messages sent by name. Each type lists them once:
//
//   BC_MESSAGES(Timer, {"TimerTickMS", &Timer::TimerTickMS}, {"InitHuury", &Timer::InitHuury})
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace bc {

class Component;

class MessageTable {
public:
    using Thunk = void (*)(Component&, const void* member);

    struct Entry {
        // Not a copy: the text must outlive the table, as string literals do.
        std::string_view name;
        Thunk thunk;
        alignas(void*) unsigned char member[sizeof(void(Component::*)())];
    };

    template <class T>
    static MessageTable Make(std::initializer_list<std::pair<std::string_view, void (T::*)()>> entries) {
        static_assert(sizeof(void(T::*)()) <= sizeof(void(Component::*)()));
        MessageTable table;
        for (const auto& [name, method] : entries) {
            Entry e{name, &Call<T>, {}};
            std::memcpy(e.member, &method, sizeof(method));
            table.entries_.push_back(e);
        }
        return table;
    }

    // Linear search; with duplicate names the first listed wins.
    const Entry* Find(std::string_view name) const {
        for (const Entry& e : entries_)
            if (e.name == name) return &e;
        return nullptr;
    }

    static void Run(const Entry& entry, Component& target) { entry.thunk(target, entry.member); }

private:
    // The cast is unchecked, so the target must be a T, the type whose table held the entry.
    template <class T>
    static void Call(Component& c, const void* member) {
        void (T::*method)();
        std::memcpy(&method, member, sizeof(method));
        (static_cast<T&>(c).*method)();
    }

    std::vector<Entry> entries_;
};

}  // namespace bc

// The static table is built once per type, on the first messages() call.
#define BC_MESSAGES(Type, ...)                                                                 \
    const ::bc::MessageTable* messages() const override {                                      \
        static const ::bc::MessageTable table = ::bc::MessageTable::Make<Type>({__VA_ARGS__}); \
        return &table;                                                                         \
    }
