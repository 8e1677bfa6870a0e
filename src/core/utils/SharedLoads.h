#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Utils {

// The bookkeeping of items loaded once per key and shared by a use count
// (the picture caches): requesters of a key being loaded wait for its one
// load; a finished load counts every waiter before the caller answers them,
// so a waiter that gives the item back at once brings the count to 0; the
// caller unloads an item when Release says its count reached 0, and a later
// request loads it again. The caller runs the loads and the callbacks.
// `Item` is a shared pointer; `Waiter` what the caller answers a waiter with.
template <class Item, class Waiter> class SharedLoads {
public:
    // The loaded item of `key` with its count raised, or null.
    Item Acquire(const std::string& key) {
        const auto loaded = _loaded.find(key);
        if (loaded == _loaded.end()) {
            return nullptr;
        }
        ++_uses.at(loaded->second.get());
        return loaded->second;
    }

    // Adds a waiter to the load of `key`; true when no load of it was under
    // way, so the caller starts one.
    bool Wait(const std::string& key, Waiter waiter) {
        const auto [loading, started] = _loading.try_emplace(key);
        loading->second.push_back(std::move(waiter));
        return started;
    }
    // A load nobody waits for yet (filling a file cache); false when one of
    // `key` is under way.
    bool StartUnwaited(const std::string& key) { return _loading.try_emplace(key).second; }
    bool IsLoading(const std::string& key) const { return _loading.contains(key); }
    bool IsLoaded(const std::string& key) const { return _loaded.contains(key); }
    // 0 also for a key not loading.
    std::size_t Waiting(const std::string& key) const {
        const auto loading = _loading.find(key);
        return loading == _loading.end() ? 0 : loading->second.size();
    }

    // Ends the load of `key` with `item`, counted once per waiter; the
    // waiters to answer with it.
    std::vector<Waiter> Complete(const std::string& key, const Item& item) {
        std::vector<Waiter> waiters = Fail(key);
        _loaded[key] = item;
        _uses[item.get()] += static_cast<std::int32_t>(waiters.size());
        return waiters;
    }
    // Ends the load of `key` without an item; the waiters to answer.
    std::vector<Waiter> Fail(const std::string& key) {
        const auto loading = _loading.find(key);
        if (loading == _loading.end()) {
            return {};
        }
        std::vector<Waiter> waiters = std::move(loading->second);
        _loading.erase(loading);
        return waiters;
    }

    // Lowers the count of `item`; true when this was its last use, so the
    // caller unloads it. An item not counted here is ignored.
    bool Release(const Item& item) {
        const auto use = item ? _uses.find(item.get()) : _uses.end();
        if (use == _uses.end()) {
            return false;
        }
        if (use->second > 1) {
            --use->second;
            return false;
        }
        _uses.erase(use);
        std::erase_if(_loaded, [&item](const auto& entry) { return entry.second == item; });
        return true;
    }
    // 0 for an item nobody holds.
    std::int32_t UseCount(const Item& item) const {
        const auto use = item ? _uses.find(item.get()) : _uses.end();
        return use == _uses.end() ? 0 : use->second;
    }

private:
    std::map<std::string, Item> _loaded;
    std::map<const typename Item::element_type*, std::int32_t> _uses;
    std::map<std::string, std::vector<Waiter>> _loading;
};

} // namespace Corvane::Utils
