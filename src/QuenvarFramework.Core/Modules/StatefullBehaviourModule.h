#pragma once

#include "QuenvarFramework.Core/Application/IApp.h"
#include "QuenvarFramework.Core/Contracts/ISerializator.h"
#include "QuenvarFramework.Core/Modules/BehaviourModule.h"

namespace QuenvarFramework {

/// A component module whose state, a record `T`, lives in the local store. Use it only once the store exists.
template <class T>
class StatefullBehaviourModule : public BehaviourModule {
public:
    /// Read from the store on first use. If the store has none that it can read, the default state is stored.
    T& State() {
        if (!state_)
            state_ = GetApp()->Serializator()->template Deserialize<T>();
        if (!state_) {
            state_ = std::make_shared<T>(GetDefaultState());
            SaveState();
        }
        return *state_;
    }

    void SaveState() { GetApp()->Serializator()->Serialize(State(), true); }

protected:
    virtual T GetDefaultState() { return T{}; }

private:
    std::shared_ptr<T> state_;
};

} // namespace QuenvarFramework
