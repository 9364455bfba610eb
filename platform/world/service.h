/// Whatever is one per process (a singleton, a static counter) is a service, so it ends with the `Application`.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace orvane {

class ServiceTable {
public:
    template <class T>
    T* Find() const {
        const std::size_t slot = kSlot<T>;
        return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
    }

    template <class T>
    T& Get() {
        if (T* service = Find<T>()) [[likely]]
            return *service;
        return *static_cast<T*>(Add(kSlot<T>, {new T(), [](void* service) { delete static_cast<T*>(service); }}));
    }

    /// Destroys the services, newest first: one that a constructor asked for outlives the asker.
    void Clear();

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;

    static std::size_t NextSlot();
    template <class T>
    static inline const std::size_t kSlot = NextSlot();

    void* Add(std::size_t slot, Owned service);

    std::vector<void*> bySlot_;
    std::vector<std::pair<std::size_t, Owned>> byAge_;
};

/// The running application's table.
ServiceTable& Services();

/// The application's one `T`, made on first use. The scene and its routines are gone before any service is.
template <class T>
T& Service() {
    return Services().Get<T>();
}

/// Null when nothing has asked for the service yet.
template <class T>
T* FindService() {
    return Services().Find<T>();
}

}  // namespace orvane
