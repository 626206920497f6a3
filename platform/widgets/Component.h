#pragma once

#include <string>
#include <vector>

enum class TOperation { opInsert, opRemove };

// Owns its components and destroys them with itself; tells those that asked for a free
// notification when it goes, so that nobody keeps a dangling reference.
class TComponent {
public:
    explicit TComponent(TComponent* owner);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return OwnerComponent; }
    const std::vector<TComponent*>& Components() const { return Owned; }

    std::string Name;

    // Set while the owner's layout is being built; Loaded runs once it is complete.
    bool Loading() const { return IsLoading; }
    bool Designing() const { return IsDesigning; }
    void BeginLoading();
    // Ends loading of this component and everything it owns, calling each one's Loaded.
    void EndLoading();

    // Links this component and other: whichever is destroyed first tells the other
    // through Notification.
    void FreeNotification(TComponent* other);
    void RemoveFreeNotification(TComponent* other);

protected:
    virtual void Loaded() {}
    virtual void Notification(TComponent* component, TOperation operation);

private:
    void Insert(TComponent* component);
    void Remove(TComponent* component);

    TComponent* OwnerComponent;
    std::vector<TComponent*> Owned;
    std::vector<TComponent*> FreeNotifies;
    bool IsLoading = false;
    bool IsDesigning = false;
};
