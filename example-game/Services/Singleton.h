#pragma once

#include "EngineNames.h"
#include "engine/base/Slot.h"

namespace ExampleGame {

/// A component of which one lives at a time. Every scene may bring a copy, so that the game can start from any of
/// them; a copy that comes while another lives destroys its own object.
template <class T>
class Singleton : public Component {
public:
    /// Empty while there is none.
    static Ref<T> Instance() { return Slot<Seat>().instance; }

protected:
    /// The creation hook of the copy that stays.
    virtual void OnBecameInstance() {}

private:
    struct Seat {
        Ref<T> instance;
    };

    void OnCreate() final {
        if (Instance()) {
            Owner().Destroy();
            return;
        }
        Slot<Seat>().instance = static_cast<T*>(this);
        OnBecameInstance();
    }
};

} // namespace ExampleGame
