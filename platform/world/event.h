#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/world/ref.h"

namespace orvane {

/// Handlers that run in the order of subscription. A handler whose owner is gone is never called.
/// A handler may subscribe, unsubscribe or destroy the event: a raise walks the list as it was when it began.
template <class... Args>
class Event {
public:
    void Subscribe(const Tracked& owner, std::function<void(Args...)> handler) {
        List& list = Edit();
        // Sweeping only when the list is about to grow keeps subscribing constant time on average.
        if (list.size() == list.capacity()) std::erase_if(list, [](const Entry& entry) { return !entry.owner; });
        list.push_back({owner, std::move(handler)});
    }

    /// Removes the owner's newest subscription, if it has one.
    void Unsubscribe(const Tracked& owner) {
        List& list = Edit();
        const auto newest =
            std::find_if(list.rbegin(), list.rend(), [&](const Entry& entry) { return entry.owner == &owner; });
        if (newest != list.rend()) list.erase(std::next(newest).base());
    }

    void Clear() { list_.reset(); }

    /// The subscriptions whose owners are alive.
    std::size_t Count() const {
        if (!list_) return 0;
        return std::count_if(list_->begin(), list_->end(), [](const Entry& entry) { return bool(entry.owner); });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> list = list_;
        if (!list) return;
        for (const Entry& entry : *list)
            if (entry.owner) entry.handler(args...);
    }

private:
    struct Entry {
        Ref<const Tracked> owner;
        std::function<void(Args...)> handler;
    };
    using List = std::vector<Entry>;

    List& Edit() {
        if (list_.use_count() != 1) list_ = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        return *list_;
    }

    std::shared_ptr<List> list_;
};

}  // namespace orvane
