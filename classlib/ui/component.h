#pragma once
// Components: ownership, free notification and the loading state.
#include <cstddef>
#include <new>
#include <string>
#include <vector>

namespace classlib {

class TObject {
public:
    virtual ~TObject() = default;
};

enum TOperation { opInsert, opRemove };

enum TComponentStateFlag : unsigned {
    csLoading = 1u << 0,
    csDesigning = 1u << 1,
};

class TComponentState {
public:
    bool Contains(TComponentStateFlag flag) const { return (bits_ & flag) != 0; }
    void Include(TComponentStateFlag flag) { bits_ |= flag; }
    void Exclude(TComponentStateFlag flag) { bits_ &= ~static_cast<unsigned>(flag); }

private:
    unsigned bits_ = 0;
};

// An owner frees the components it owns when it is freed. Components are
// made with `new T(owner)` and freed with `delete`; the owner's list holds the
// only owning pointers.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    // `delete` tears the component down (Teardown) while it is still whole,
    // then runs the destructors.
    static void operator delete(TComponent* component, std::destroying_delete_t);
    // The memory of a component, and what frees it when the construction fails.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory);

    TComponent* Owner() const { return owner_; }
    const std::wstring& Name() const { return name_; }
    void SetName(std::wstring name) { name_ = std::move(name); }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_[index]; }

    TComponentState ComponentState() const { return state_; }
    // Puts this component and everything it owns into (or out of) design mode.
    void SetDesigning(bool designing);

    // Asks to be told (Notification with opRemove) when AComponent goes.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    virtual void Loaded();
    virtual void Notification(TComponent* AComponent, TOperation Operation);

protected:
    // The form-description reader marks the components it creates.
    void BeginLoading();
    friend class TCustomForm;

    // The first step of the teardown (a window control's window goes here).
    virtual void BeforeDestruction() {}
    // Freeing, done while every override is still reached: BeforeDestruction,
    // then those linked to the component hear of its end, then its components
    // are freed (DestroyComponents). `delete` calls it; a component that is
    // not freed with delete (the application object, on the stack) calls it
    // in its own destructor.
    void Teardown();

private:
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    // Frees the owned components, the newest first. Before each goes, the
    // owner and its other components are told (Notification, opRemove).
    void DestroyComponents();
    void NotifyLinkedOfEnd();

    TComponent* owner_ = nullptr;  // not owned
    std::wstring name_;
    std::vector<TComponent*> components_;    // owned
    std::vector<TComponent*> freeNotifies_;  // not owned, linked both ways
    TComponentState state_;
};

}  // namespace classlib
