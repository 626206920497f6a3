/*
 * Keeps the ownership tree and the two-way free-notification links between components. A component
 * joins its owner's Owned list when constructed and leaves it when destroyed. Destruction first
 * notifies linked components, then deletes owned ones newest first, then leaves the owner. Loading
 * flags pass down the tree, and EndLoading runs the children's Loaded before the parent's own.
 */
#include "platform/widgets/Component.h"

#include <algorithm>

namespace {

void Erase(std::vector<TComponent*>& list, TComponent* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

TComponent::TComponent(TComponent* owner) : OwnerComponent(owner) {
    if (owner) owner->Insert(this);
}

TComponent::~TComponent() {
    // Tell the others first, while this component is still whole.
    const std::vector<TComponent*> toTell = FreeNotifies;
    for (TComponent* other : toTell) {
        Erase(other->FreeNotifies, this);
        other->Notification(this, TOperation::opRemove);
    }
    // The last created goes first.
    while (!Owned.empty()) {
        TComponent* last = Owned.back();
        Owned.pop_back();
        // Cleared before the delete, so the child's destructor does not call Remove on the list
        // being emptied here.
        last->OwnerComponent = nullptr;
        delete last;
    }
    if (OwnerComponent) OwnerComponent->Remove(this);
}

void TComponent::BeginLoading() {
    IsLoading = true;
    for (TComponent* component : Owned)
        component->BeginLoading();
}

void TComponent::EndLoading() {
    IsLoading = false;
    for (TComponent* component : Owned)
        component->EndLoading();
    Loaded();
}

void TComponent::FreeNotification(TComponent* other) {
    if (!other || other == this) return;
    // Links are kept on both sides and without duplicates, so linking the same pair twice adds
    // nothing.
    if (std::find(FreeNotifies.begin(), FreeNotifies.end(), other) == FreeNotifies.end())
        FreeNotifies.push_back(other);
    if (std::find(other->FreeNotifies.begin(), other->FreeNotifies.end(), this) ==
        other->FreeNotifies.end())
        other->FreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* other) {
    if (!other) return;
    Erase(FreeNotifies, other);
    Erase(other->FreeNotifies, this);
}

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::Insert(TComponent* component) {
    Owned.push_back(component);
}

void TComponent::Remove(TComponent* component) {
    Erase(Owned, component);
    Erase(FreeNotifies, component);
}
