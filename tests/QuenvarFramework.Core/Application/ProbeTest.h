/*
 * Supplies modules whose start-up a test can script, together with the fixture that registers
 * them. AddProbe stores a role for a letter in the shared ProbeScript slot and adds the matching
 * module. When the application runs, the probe reads its role from that slot to pick its
 * dependencies and outcome, and notes its letter in started or unloaded. A test reads those
 * strings back for the order of events, and calls Finish to settle a probe that waits.
 */
#pragma once

#include "QuenvarFramework.Core/Modules/Module.h"
#include "support/app/AppTest.h"

#include <gmock/gmock.h>

#include <map>

namespace QuenvarFramework {

/// How the probes of the running test behave, and what they have been asked.
struct ProbeScript {
    enum class Outcome { Resolve, Reject, Throw, Wait, ThrowInSetUp };

    struct Role {
        std::string dependencies; ///< The letters of other probes.
        Outcome outcome = Outcome::Resolve;
        // Settles a probe whose outcome is Wait. AddProbe assigns a whole new Role and so a new
        // gate, which means Finish has to come after AddProbe.
        Promise<> gate = Promise<>::Create();
    };

    std::map<char, Role> roles;
    std::string started;
    std::string unloaded;
};

class IProbe : public virtual IModule {
public:
    virtual char Letter() const = 0;
};

template <char L>
class IProbeOf : public IProbe {
public:
    static void Describe(TypeBuilder<IProbeOf>& type) { type.Name(std::string("IProbe") + L).Interface(); }
};

/// A module that does as the script says. It is registered as "ProbeA", behind "IProbeA", and so on.
template <char L>
class Probe : public Module, public IProbeOf<L> {
public:
    static void Describe(TypeBuilder<Probe>& type) {
        type.Name(std::string("Probe") + L).template Base<Module>().template Implements<IProbeOf<L>>();
    }

    char Letter() const override { return L; }
    void Unload() override { Slot<ProbeScript>().unloaded += L; }

    std::vector<ModuleLink> GetDependencies() const override {
        std::vector<ModuleLink> links;
        // Indexing the map creates a default role for a letter that has none, with no dependencies
        // and the outcome Resolve. The string "BC" gives links to IProbeB and IProbeC in that
        // order, and each letter must belong to a registered probe because the result of Find is
        // dereferenced.
        for (const char letter : Slot<ProbeScript>().roles[L].dependencies)
            links.push_back(GetApp()->GetModuleLink(*TypeRegistry::Find(std::string("IProbe") + letter)));
        return links;
    }

private:
    using Outcome = ProbeScript::Outcome;

    void OnSetUp(IApp&) override {
        if (Slot<ProbeScript>().roles[L].outcome == Outcome::ThrowInSetUp)
            throw Error("cannot set up");
    }

    IPromise<> GetInitPromise() override {
        // Noted before the outcome is looked at, so a probe that throws or rejects here still
        // appears in started.
        Slot<ProbeScript>().started += L;
        const ProbeScript::Role& role = Slot<ProbeScript>().roles[L];
        if (role.outcome == Outcome::Throw)
            throw Error("broken");
        if (role.outcome == Outcome::Reject)
            return Promise<>::Rejected(MakeError("broken"));
        return role.outcome == Outcome::Wait ? IPromise<>(role.gate) : Promise<>::Resolved();
    }
};

/// An application with the default services and up to four probes, A to D.
class ProbeTest : public Support::AppTest {
protected:
    using Outcome = ProbeScript::Outcome;

    ProbeTest() { Register<'A', 'B', 'C', 'D'>(); }

    void AddProbe(char letter, const std::string& dependencies = "", Outcome outcome = Outcome::Resolve) {
        Script().roles[letter] = {dependencies, outcome};
        AddModule(std::string("Probe") + letter, std::string("IProbe") + letter);
    }

    static ProbeScript& Script() { return Slot<ProbeScript>(); }
    static void Finish(char letter) { Script().roles[letter].gate.Resolve(); }

private:
    template <char... Letters>
    static void Register() {
        // The two packs expand one after the other: the four interfaces come first, then the four
        // probes that implement them.
        TypeRegistry::Add<IProbeOf<Letters>..., Probe<Letters>...>("Tests");
    }
};

} // namespace QuenvarFramework
