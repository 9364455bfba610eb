#pragma once

#include <vector>

#include "platform/world/service.h"

namespace orvane {

/// The enabled components of a class that has few of them, oldest first.
template <class T>
class ActiveList {
public:
    static const std::vector<T*>& All() { return Service<ActiveList>().members_; }
    static void Add(T& member) { Service<ActiveList>().members_.push_back(&member); }
    static void Remove(T& member) { std::erase(Service<ActiveList>().members_, &member); }

private:
    std::vector<T*> members_;
};

}  // namespace orvane
