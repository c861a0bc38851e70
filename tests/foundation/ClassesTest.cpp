/*
 * Checks the listener machinery of the base class, base component and base section through small
 * test doubles. A source calls NotifyListeners to tell each registered listener of a change, and
 * its destruction tells each listener once more. Recorder appends its name and the event to a
 * shared log so the order of calls can be compared, ComponentListener counts calls, and
 * PlainComponent is a component without the listener callbacks. The tests cover registration
 * order, duplicate and null registration, leaving during a notice, free notification on removal,
 * and a section's change event and reset hook.
 */
#include "foundation/Classes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zarn;

namespace {

// Writes "name:event" into a log owned by the test, so recorders sharing one log show the order in
// which the source told them; the log must outlive every recorder that points at it.
struct Recorder : TZarnBaseClass {
    std::vector<std::string>* Log;
    std::string Name;
    Recorder(std::vector<std::string>* L, std::string N) : Log(L), Name(std::move(N)) {}
    void SourceChanged(TZarnBaseClass&) override { Log->push_back(Name + ":changed"); }
    void SourceDestroyed(TZarnBaseClass&) override { Log->push_back(Name + ":destroyed"); }
};

// Change lets a test call NotifyListeners directly, standing in for a real change of state.
struct Source : TZarnBaseClass {
    void Change() { NotifyListeners(); }
};

struct ComponentSource : TZarnBaseComponent {
    void Change() { NotifyListeners(); }
};

struct ComponentListener : TZarnBaseComponent {
    int Changed = 0, Destroyed = 0;
    void SourceChanged(TComponent&) override { ++Changed; }
    void SourceDestroyed(TComponent&) override { ++Destroyed; }
};

// Derives from TComponent only, so it has no SourceChanged or SourceDestroyed override and is a
// listener the source must pass over.
struct PlainComponent : TComponent {};

struct CountingSection : TZarnBaseSection {
    int Resets = 0;
    void Reset() override { ++Resets; }
};

} // namespace

TEST(BaseClass, ListenersAreToldInRegistrationOrderOnceEach) {
    std::vector<std::string> Log;
    Recorder A(&Log, "a"), B(&Log, "b");
    {
        // S lives in an inner scope so that its destruction, which tells the listeners, runs
        // before the final check; clearing the log first leaves only the destruction entries.
        Source S;
        S.RegisterForNotification(&B);
        S.RegisterForNotification(&A);
        S.RegisterForNotification(&B); // duplicate ignored
        S.RegisterForNotification(nullptr);
        S.Change();
        EXPECT_EQ(Log, (std::vector<std::string>{"b:changed", "a:changed"}));
        Log.clear();
    }
    EXPECT_EQ(Log, (std::vector<std::string>{"b:destroyed", "a:destroyed"}));
}

TEST(BaseClass, UnregisteringUnknownOrNullChangesNothing) {
    std::vector<std::string> Log;
    Recorder A(&Log, "a"), B(&Log, "b");
    Source S;
    S.RegisterForNotification(&A);
    S.UnregisterForNotification(&B);
    S.UnregisterForNotification(nullptr);
    S.Change();
    S.UnregisterForNotification(&A);
    S.Change();
    EXPECT_EQ(Log, (std::vector<std::string>{"a:changed"}));
    EXPECT_EQ(S.GetVersion(), "1.0.0 (Beta 8)");
}

TEST(BaseClass, ListenerMayUnregisterWhileBeingTold) {
    struct Leaver : TZarnBaseClass {
        Source* From = nullptr;
        int Told = 0;
        // Unregisters itself from inside the callback: L2 must still be told once although L1 left
        // the list while it was being walked, and the second Change must reach neither.
        void SourceChanged(TZarnBaseClass&) override {
            ++Told;
            From->UnregisterForNotification(this);
        }
    };
    Source S;
    Leaver L1, L2;
    L1.From = L2.From = &S;
    S.RegisterForNotification(&L1);
    S.RegisterForNotification(&L2);
    S.Change();
    S.Change();
    EXPECT_EQ(L1.Told, 1);
    EXPECT_EQ(L2.Told, 1);
}

TEST(BaseComponent, OnlyListenersImplementingTheInterfaceAreCalled) {
    ComponentListener L;
    PlainComponent P;
    {
        ComponentSource S;
        S.RegisterForNotification(&P);
        S.RegisterForNotification(&L);
        S.Change();
        EXPECT_EQ(L.Changed, 1);
        // P stays registered although it was never called, so registration does not depend on the
        // listener interface.
        EXPECT_TRUE(S.IsListener(&P));
    }
    EXPECT_EQ(L.Destroyed, 1);
}

TEST(BaseComponent, FreeNotificationReportsRemoval) {
    struct Watcher : TComponent {
        TComponent* Removed = nullptr;
        void Notification(TComponent* C, TOperation Op) override {
            if (Op == TOperation::opRemove) Removed = C;
        }
    } W;
    TComponent* Address = nullptr;
    {
        PlainComponent P;
        Address = &P;
        // When P leaves scope, W must receive opRemove with P's address; the address is only
        // compared as a pointer, because P no longer exists.
        P.FreeNotification(&W);
    }
    EXPECT_EQ(W.Removed, Address);
}

TEST(BaseSection, ActiveFiresOnlyOnChangeAndAllDefaultsResetsOnTrue) {
    CountingSection S;
    int Fired = 0;
    S.OnChange = [&](TZarnBaseSection&) { ++Fired; };
    // A section starts active, and setting the same value does not fire OnChange; only a real
    // change does. SetAllDefaults(false) calls no Reset, while true calls it once and then reads
    // back true.
    EXPECT_TRUE(S.GetActive());
    S.SetActive(true);
    EXPECT_EQ(Fired, 0);
    S.SetActive(false);
    EXPECT_EQ(Fired, 1); // fires although the section is now inactive
    S.SetAllDefaults(false);
    EXPECT_EQ(S.Resets, 0);
    S.SetAllDefaults(true);
    EXPECT_EQ(S.Resets, 1);
    EXPECT_TRUE(S.GetAllDefaults());
}
