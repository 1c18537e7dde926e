#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <vector>

namespace Engine {

/// The running engine's "one per process" state: at most one object of each type, made on first use and destroyed
/// with the engine, the latest first. `Runtime` owns the table; everybody else goes through `Slot<T>()`.
class SlotTable {
public:
    /// Throws if another table exists: one engine runs at a time.
    SlotTable();
    SlotTable(const SlotTable&) = delete;
    ~SlotTable();

    /// Throws if no engine is running.
    static SlotTable& Current();
    static SlotTable* CurrentOrNull();

    template <class T>
    T* Find() const {
        return static_cast<T*>(values_[IndexOf<T>()].load(std::memory_order_acquire));
    }

    template <class T>
    T& Fill(std::shared_ptr<T> value) {
        T& filled = *value;
        Fill(IndexOf<T>(), std::move(value));
        return filled;
    }

    void Clear();

private:
    struct Entry {
        std::size_t index;
        std::shared_ptr<void> value;
    };

    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }
    static std::size_t NextIndex();
    void Fill(std::size_t index, std::shared_ptr<void> value);

    // A fixed size lets other threads read a filled slot while the main thread fills another.
    static constexpr std::size_t Capacity = 256;
    std::array<std::atomic<void*>, Capacity> values_{};
    std::vector<Entry> entries_;
};

/// The running engine's `T`, made now if this is its first use: by `T::CreateDefault()` where an interface has one,
/// else by the default constructor. Only the main thread may be the first.
template <class T>
T& Slot() {
    SlotTable& table = SlotTable::Current();
    if (T* value = table.Find<T>())
        return *value;
    if constexpr (requires { T::CreateDefault(); })
        return table.Fill<T>(T::CreateDefault());
    else
        return table.Fill(std::make_shared<T>());
}

/// The running engine's `T`; null if it has none, or if no engine is running. Safe in destructors.
template <class T>
T* FindSlot() {
    const SlotTable* table = SlotTable::CurrentOrNull();
    return table ? table->Find<T>() : nullptr;
}

/// Chooses the implementation of a slot. Throws if the slot has been used already.
///
///     auto& device = Provide<Device, FakeDevice>();
template <class T, class Implementation = T, class... Args>
Implementation& Provide(Args&&... args) {
    const auto value = std::make_shared<Implementation>(std::forward<Args>(args)...);
    SlotTable::Current().Fill<T>(value);
    return *value;
}

} // namespace Engine
