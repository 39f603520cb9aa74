#include "classlib/ui/component.h"

#include <algorithm>

namespace classlib {

namespace {

void EraseFrom(std::vector<TComponent*>& list, TComponent* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner != nullptr) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Torn down already: what is left is to leave the owner, which is told.
    // The links are gone too, unless the component lived on the stack.
    NotifyLinkedOfEnd();
    if (owner_ != nullptr) owner_->RemoveComponent(this);
}

void TComponent::operator delete(TComponent* component, std::destroying_delete_t) {
    // Here, unlike in a destructor, the component is still whole: its own
    // Notification hears of each component it frees.
    component->Teardown();
    void* memory = dynamic_cast<void*>(component);
    component->~TComponent();
    ::operator delete(memory);
}

void* TComponent::operator new(std::size_t size) { return ::operator new(size); }

void TComponent::operator delete(void* memory) { ::operator delete(memory); }

void TComponent::Teardown() {
    BeforeDestruction();
    NotifyLinkedOfEnd();
    DestroyComponents();
}

void TComponent::NotifyLinkedOfEnd() {
    while (!freeNotifies_.empty()) {
        TComponent* other = freeNotifies_.back();
        freeNotifies_.pop_back();
        EraseFrom(other->freeNotifies_, this);
        other->Notification(this, opRemove);
    }
}

void TComponent::SetDesigning(bool designing) {
    if (designing)
        state_.Include(csDesigning);
    else
        state_.Exclude(csDesigning);
    for (TComponent* component : components_) component->SetDesigning(designing);
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (AComponent == nullptr || AComponent == this) return;
    // Components of one owner hear of each other's removal through that owner.
    if (owner_ != nullptr && AComponent->owner_ == owner_) return;
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), AComponent) == freeNotifies_.end())
        freeNotifies_.push_back(AComponent);
    if (std::find(AComponent->freeNotifies_.begin(), AComponent->freeNotifies_.end(), this) ==
        AComponent->freeNotifies_.end())
        AComponent->freeNotifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (AComponent == nullptr) return;
    EraseFrom(freeNotifies_, AComponent);
    EraseFrom(AComponent->freeNotifies_, this);
}

void TComponent::Loaded() { state_.Exclude(csLoading); }

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove) RemoveFreeNotification(AComponent);
    // Walk a copy: a component may free others while it is told.
    const std::vector<TComponent*> owned = components_;
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        if (std::find(components_.begin(), components_.end(), *it) != components_.end())
            (*it)->Notification(AComponent, Operation);
    }
}

void TComponent::BeginLoading() { state_.Include(csLoading); }

void TComponent::InsertComponent(TComponent* component) {
    components_.push_back(component);
    component->owner_ = this;
    if (state_.Contains(csLoading)) component->state_.Include(csLoading);
    if (state_.Contains(csDesigning)) component->state_.Include(csDesigning);
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    Notification(component, opRemove);
    EraseFrom(components_, component);
    component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* component = components_.back();
        components_.pop_back();
        component->owner_ = nullptr;
        // Components of one owner are not linked to each other (FreeNotification),
        // so the others hear of this one's end here, while it is still whole.
        Notification(component, opRemove);
        delete component;
    }
}

}  // namespace classlib
