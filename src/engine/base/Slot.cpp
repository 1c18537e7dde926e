/*
 * Keeps the running engine's shared objects, one per type. A type gets its index once per process,
 * and the index leads to its pointer in values_, while entries_ owns the objects in the order they
 * were filled.
 */
#include "engine/base/Slot.h"

#include "engine/base/Error.h"

namespace Engine {
namespace {

std::atomic<SlotTable*> current = nullptr;

} // namespace

SlotTable::SlotTable() {
    SlotTable* none = nullptr;
    // Compares and sets in one step, so two tables made at once cannot both succeed.
    if (!current.compare_exchange_strong(none, this))
        throw Error(ErrorKind::InvalidOperation, "An engine is already running");
}

SlotTable::~SlotTable() {
    // Comes before the table is withdrawn, so that destructors can still reach the slots that
    // remain.
    Clear();
    current = nullptr;
}

SlotTable& SlotTable::Current() {
    SlotTable* table = current;
    if (!table)
        throw Error(ErrorKind::InvalidOperation, "No engine is running");
    return *table;
}

SlotTable* SlotTable::CurrentOrNull() {
    return current;
}

void SlotTable::Clear() {
    // A destructor may use a slot that is gone already and so fill it again; the loop takes that one too.
    while (!entries_.empty()) {
        // Held until the end of the round: the slot already reads as empty when the object's
        // destructor runs.
        const Entry entry = std::move(entries_.back());
        entries_.pop_back();
        values_[entry.index] = nullptr;
    }
}

std::size_t SlotTable::NextIndex() {
    static std::atomic<std::size_t> next = 0;
    const std::size_t index = next++;
    if (index >= Capacity)
        throw Error(ErrorKind::OutOfRange, "The program has more slot types than SlotTable::Capacity");
    return index;
}

void SlotTable::Fill(std::size_t index, std::shared_ptr<void> value) {
    if (values_[index])
        throw Error(ErrorKind::InvalidOperation, "A slot must be provided before its first use");
    entries_.push_back({index, std::move(value)});
    // Pairs with the acquire in Find, so a thread that sees the pointer also sees the finished
    // object.
    values_[index].store(entries_.back().value.get(), std::memory_order_release);
}

} // namespace Engine
