#pragma once
// The three roots of the library and their change notification: a source tells its
// listeners, in the order they registered, when it changed and when it is destroyed.
#include <functional>
#include <string>
#include <vector>

namespace zarn {

using Extended = long double;

inline constexpr const char* ZarnVersion = "1.0.0 (Beta 8)";

// Root of plain objects (conversions, resource tables, formatters, the calculator engine).
class TZarnBaseClass {
public:
    TZarnBaseClass() = default;
    virtual ~TZarnBaseClass();
    TZarnBaseClass(const TZarnBaseClass&) = delete;
    TZarnBaseClass& operator=(const TZarnBaseClass&) = delete;

    virtual void SourceDestroyed(TZarnBaseClass& Source);
    virtual void SourceChanged(TZarnBaseClass& Source);
    virtual void Reset();

    std::string GetVersion() const { return ZarnVersion; }

    void RegisterForNotification(TZarnBaseClass* GivenClass);
    void UnregisterForNotification(TZarnBaseClass* GivenClass);
    bool IsListener(const TZarnBaseClass* GivenClass) const;

protected:
    void NotifyListeners();
    // Tells every listener that this object goes away and empties the list. A class whose
    // identity listeners test (dynamic_cast) calls it first thing in its own destructor.
    void NotifyDestroyed();

private:
    std::vector<TZarnBaseClass*> FNotificationList;
};

// The toolkit-free component model: a name, free notification (a component asks to be told
// when another is removed) and the loading state of published settings. Ownership is by
// std::unique_ptr in whoever creates the component.
class TComponent;
enum class TOperation { opInsert, opRemove };

class TComponent {
public:
    TComponent() = default;
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& GetName() const { return FName; }
    void SetName(const std::string& Value) { FName = Value; }

    // AComponent will receive Notification(this, opRemove) when this component is destroyed.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);
    virtual void Notification(TComponent* AComponent, TOperation Operation);

    // Published state being loaded: no events in between, one Loaded() at the end.
    void BeginLoading() { ++FLoading; }
    void EndLoading();
    bool IsLoading() const { return FLoading > 0; }

protected:
    virtual void Loaded() {}
    // Sends the removal notices now; a derived class whose identity matters calls it first in
    // its destructor. Idempotent.
    void NotifyRemoval();

private:
    std::string FName;
    std::vector<TComponent*> FFreeNotifies;
    int FLoading = 0;
};

class TZarnBaseComponent;

// What a component listener implements to be told by a TZarnBaseComponent source.
class IZarnComponent {
public:
    virtual ~IZarnComponent() = default;
    virtual void SourceDestroyed(TComponent& Source) = 0;
    virtual void SourceChanged(TComponent& Source) = 0;
    virtual std::string GetVersion() const = 0;
};

// Root of components (unit conversion, formatter, calculator, edits).
class TZarnBaseComponent : public TComponent, public IZarnComponent {
public:
    TZarnBaseComponent() = default;
    ~TZarnBaseComponent() override;

    void SourceDestroyed(TComponent& Source) override;
    void SourceChanged(TComponent& Source) override;
    virtual void Reset();
    std::string GetVersion() const override { return ZarnVersion; }

    void RegisterForNotification(TComponent* GivenComponent);
    void UnregisterForNotification(TComponent* GivenComponent);
    bool IsListener(const TComponent* GivenComponent) const;

protected:
    void NotifyListeners();
    void NotifyDestroyed();

private:
    std::vector<TComponent*> FNotificationList;
};

// Moves Self's link to another component: the old one stops telling Self of its changes and its
// end, the new one starts. False when the link already points there.
template <typename T> bool Relink(T*& Link, T* Value, TZarnBaseComponent* Self) {
    if (Value == Link) return false;
    if (Link) {
        Link->UnregisterForNotification(Self);
        Link->RemoveFreeNotification(Self);
    }
    Link = Value;
    if (Link) {
        Link->RegisterForNotification(Self);
        Link->FreeNotification(Self);
    }
    return true;
}

// Root of sections: a group of published settings exposed by a component as one sub-object.
class TZarnBaseSection {
public:
    using TNotifyEvent = std::function<void(TZarnBaseSection& Sender)>;

    TZarnBaseSection() = default;
    virtual ~TZarnBaseSection() = default;
    TZarnBaseSection(const TZarnBaseSection&) = delete;
    TZarnBaseSection& operator=(const TZarnBaseSection&) = delete;

    bool GetActive() const { return FActive; }
    virtual void SetActive(bool Value);
    virtual void SetAllDefaults(bool Value);
    virtual bool GetAllDefaults() const;
    virtual void Reset();

    TNotifyEvent OnChange;

protected:
    // Fires OnChange when the section is active; setters call it after a real change.
    void Changed();

    bool FActive = true;
};

} // namespace zarn
