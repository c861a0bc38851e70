/*
 * Implements the change and destruction notices of the library's roots, the components'
 * free-notification list and loading counter, and the sections' OnChange gate. Each source keeps
 * raw listener pointers in registration order, at most once each, and ignores null. Change notices
 * walk a copy and skip anyone removed meanwhile. Destruction notices first move the list out, so
 * it is empty while listeners react and a repeated call sends nothing.
 */
#include "foundation/Classes.h"

#include <algorithm>

namespace zarn {

namespace {

// Linear search by pointer identity, so every register, unregister and notice check costs the
// length of the list.
template <typename T> bool Contains(const std::vector<T*>& List, const T* Item) {
    return std::find(List.begin(), List.end(), Item) != List.end();
}

// A second registration is a no-op, so a listener gets one notice per change however often it
// registered.
template <typename T> void AddUnique(std::vector<T*>& List, T* Item) {
    if (Item && !Contains(List, Item)) List.push_back(Item);
}

// Erase-remove drops every copy of the item; an unknown or null item leaves the list unchanged.
template <typename T> void Remove(std::vector<T*>& List, const T* Item) {
    if (Item) List.erase(std::remove(List.begin(), List.end(), Item), List.end());
}

} // namespace

// --- TZarnBaseClass ---

TZarnBaseClass::~TZarnBaseClass() {
    NotifyDestroyed();
}

void TZarnBaseClass::SourceDestroyed(TZarnBaseClass&) {}
void TZarnBaseClass::SourceChanged(TZarnBaseClass&) {}
void TZarnBaseClass::Reset() {}

void TZarnBaseClass::RegisterForNotification(TZarnBaseClass* GivenClass) {
    AddUnique(FNotificationList, GivenClass);
}

void TZarnBaseClass::UnregisterForNotification(TZarnBaseClass* GivenClass) {
    Remove(FNotificationList, GivenClass);
}

bool TZarnBaseClass::IsListener(const TZarnBaseClass* GivenClass) const {
    return Contains(FNotificationList, GivenClass);
}

void TZarnBaseClass::NotifyListeners() {
    // A listener may unregister (itself or others) while being told: walk a snapshot and
    // skip whoever left meanwhile.
    const auto Snapshot = FNotificationList;
    // A listener registered during the walk is not in the snapshot and hears only the next change.
    for (TZarnBaseClass* Listener : Snapshot)
        if (Contains(FNotificationList, Listener)) Listener->SourceChanged(*this);
}

void TZarnBaseClass::NotifyDestroyed() {
    // Moving out and clearing leaves the list empty before any callback. Unregistering from inside
    // SourceDestroyed then finds nothing, and a later call from a base destructor tells nobody
    // twice.
    const auto Listeners = std::move(FNotificationList);
    FNotificationList.clear();
    for (TZarnBaseClass* Listener : Listeners)
        Listener->SourceDestroyed(*this);
}

// --- TComponent ---

TComponent::~TComponent() {
    NotifyRemoval();
}

void TComponent::FreeNotification(TComponent* AComponent) {
    // A component is never put on its own removal list.
    if (AComponent != this) AddUnique(FFreeNotifies, AComponent);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    Remove(FFreeNotifies, AComponent);
}

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::EndLoading() {
    // Only the outermost EndLoading calls Loaded. Begin, Begin, End leaves 1, and the next End
    // reaches 0 and loads. An End at 0 does nothing.
    if (FLoading > 0 && --FLoading == 0) Loaded();
}

void TComponent::NotifyRemoval() {
    const auto Targets = std::move(FFreeNotifies);
    FFreeNotifies.clear();
    for (TComponent* Target : Targets)
        Target->Notification(this, TOperation::opRemove);
}

// --- TZarnBaseComponent ---

TZarnBaseComponent::~TZarnBaseComponent() {
    NotifyDestroyed();
}

void TZarnBaseComponent::SourceDestroyed(TComponent&) {}
void TZarnBaseComponent::SourceChanged(TComponent&) {}
void TZarnBaseComponent::Reset() {}

void TZarnBaseComponent::RegisterForNotification(TComponent* GivenComponent) {
    AddUnique(FNotificationList, GivenComponent);
}

void TZarnBaseComponent::UnregisterForNotification(TComponent* GivenComponent) {
    Remove(FNotificationList, GivenComponent);
}

bool TZarnBaseComponent::IsListener(const TComponent* GivenComponent) const {
    return Contains(FNotificationList, GivenComponent);
}

void TZarnBaseComponent::NotifyListeners() {
    const auto Snapshot = FNotificationList;
    for (TComponent* Listener : Snapshot) {
        if (!Contains(FNotificationList, Listener)) continue;
        // Listeners without IZarnComponent stay registered but are never told.
        if (auto* Intf = dynamic_cast<IZarnComponent*>(Listener)) Intf->SourceChanged(*this);
    }
}

void TZarnBaseComponent::NotifyDestroyed() {
    const auto Listeners = std::move(FNotificationList);
    FNotificationList.clear();
    for (TComponent* Listener : Listeners)
        if (auto* Intf = dynamic_cast<IZarnComponent*>(Listener)) Intf->SourceDestroyed(*this);
}

// --- TZarnBaseSection ---

void TZarnBaseSection::SetActive(bool Value) {
    if (Value == FActive) return;
    FActive = Value;
    // Unlike Changed, this fires when switching to inactive too.
    if (OnChange) OnChange(*this);
}

void TZarnBaseSection::SetAllDefaults(bool Value) {
    if (Value) Reset();
}

bool TZarnBaseSection::GetAllDefaults() const {
    return true;
}

void TZarnBaseSection::Reset() {}

void TZarnBaseSection::Changed() {
    // Changes made while inactive are dropped and are not replayed when the section becomes active
    // again.
    if (FActive && OnChange) OnChange(*this);
}

} // namespace zarn
