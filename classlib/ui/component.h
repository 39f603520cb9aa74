#pragma once
// Components: ownership, free notification and the loading state.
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

// An owner frees the components it owns when it is destroyed. Components are
// made with `new T(owner)`; the owner's list holds the only owning pointers.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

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

private:
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    void DestroyComponents();

    TComponent* owner_ = nullptr;  // not owned
    std::wstring name_;
    std::vector<TComponent*> components_;    // owned
    std::vector<TComponent*> freeNotifies_;  // not owned, linked both ways
    TComponentState state_;
};

}  // namespace classlib
