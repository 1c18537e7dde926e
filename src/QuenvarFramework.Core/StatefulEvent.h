#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/base/Format.h"

namespace QuenvarFramework {

template <class T>
using ValueHanlder = Action<const T&>;

/// Takes the old value, then the new one.
template <class T>
using ValueDeltaHadnler = Action<const T&, const T&>;

template <class T>
class StatefulEvent;

/// The view of an observable value that its owner hands out. Subscribing does not call the handler; read `Value()`.
/// Keep a `Ref` to it, not a reference.
///
///     wallet->Balance().OnValueChanged().Subscribe(Bind(this, &WalletView::Show));
template <class T>
class IStatefulEvent : public Object {
public:
    const T& Value() const { return value_; }

    Event<const T&>& OnValueChanged() const { return changed_; }
    Event<const T&, const T&>& OnValueChangedDelta() const { return changedDelta_; }

private:
    friend class StatefulEvent<T>;

    explicit IStatefulEvent(T value) : value_(std::move(value)) {}

    T value_;
    mutable Event<const T&> changed_;
    mutable Event<const T&, const T&> changedDelta_;
};

/// A value that tells its listeners each time it is set, also when it has not changed. For the main thread.
template <class T>
class StatefulEvent final : public IStatefulEvent<T> {
public:
    StatefulEvent() : StatefulEvent(T{}) {}
    explicit StatefulEvent(T defaultValue) : IStatefulEvent<T>(std::move(defaultValue)) {}

    /// Raises `OnValueChanged`, then `OnValueChangedDelta`. What a handler throws reaches the caller.
    void SetValue(T newValue) {
        const T oldValue = std::exchange(this->value_, newValue);
        const Lifetime lifetime = this->GetLifetime();
        this->changed_.Raise(newValue);
        if (!lifetime.IsOver())
            this->changedDelta_.Raise(oldValue, newValue);
    }

    void SetValueWithoutNotify(T newValue) { this->value_ = std::move(newValue); }

    bool operator==(const StatefulEvent& other) const { return this->value_ == other.value_; }
    std::size_t GetHashCode() const { return std::hash<T>()(this->value_); }
    std::string ToString() const { return FormatArgument(this->value_).Text(); }
};

} // namespace QuenvarFramework
