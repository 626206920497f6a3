/*
 * Tests TComponent ownership and notification. An owner frees the components it owns when it is
 * destroyed, and a component deleted early leaves its owner's list. Free notifications are sent
 * once and can be withdrawn, and loading state spreads to owned components. Tracked records
 * destructions in Destroyed, removals it is told of in Gone, and Loaded calls in LoadedCalls.
 */
#include "platform/widgets/Component.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Shared by all tests, so each test that reads it clears it first.
std::vector<std::string> Destroyed;

class Tracked : public TComponent {
public:
    Tracked(TComponent* owner, std::string name) : TComponent(owner) { Name = std::move(name); }
    ~Tracked() override { Destroyed.push_back(Name); }

    void Loaded() override { LoadedCalls.push_back(Name); }
    void Notification(TComponent* component, TOperation operation) override {
        if (operation == TOperation::opRemove) Gone.push_back(component->Name);
    }

    std::vector<std::string> Gone;
    static inline std::vector<std::string> LoadedCalls;
};

TEST(Component, DestroysWhatItOwnsLastCreatedFirst) {
    Destroyed.clear();
    auto* owner = new Tracked(nullptr, "owner");
    new Tracked(owner, "a");
    auto* b = new Tracked(owner, "b");
    new Tracked(b, "b1");
    new Tracked(owner, "c");
    EXPECT_EQ(owner->Components().size(), 3u);
    delete owner;
    // Tracked's destructor body runs before the base destructor frees the owned components, so
    // "owner" comes first, then c, b and a. b frees b1 while it is destroyed.
    EXPECT_EQ(Destroyed, (std::vector<std::string>{"owner", "c", "b", "b1", "a"}));
}

TEST(Component, AComponentDestroyedEarlyLeavesItsOwner) {
    Tracked owner(nullptr, "owner");
    auto* a = new Tracked(&owner, "a");
    delete a;
    EXPECT_TRUE(owner.Components().empty());
}

TEST(Component, FreeNotificationTellsTheOtherSideOnce) {
    Tracked listener(nullptr, "listener");
    auto* menu = new Tracked(nullptr, "menu");
    menu->FreeNotification(&listener);
    // Registering the same listener twice still yields one notification.
    menu->FreeNotification(&listener);
    delete menu;
    EXPECT_EQ(listener.Gone, (std::vector<std::string>{"menu"}));

    auto* other = new Tracked(nullptr, "other");
    other->FreeNotification(&listener);
    other->RemoveFreeNotification(&listener);
    delete other;
    EXPECT_EQ(listener.Gone.size(), 1u);
}

TEST(Component, EndLoadingCallsLoadedOnEveryComponentAfterItsParts) {
    Tracked::LoadedCalls.clear();
    Tracked owner(nullptr, "owner");
    new Tracked(&owner, "a");
    owner.BeginLoading();
    // BeginLoading on the owner also puts its owned components into the loading state.
    EXPECT_TRUE(owner.Components()[0]->Loading());
    owner.EndLoading();
    EXPECT_FALSE(owner.Components()[0]->Loading());
    // Owned components get Loaded before their owner.
    EXPECT_EQ(Tracked::LoadedCalls, (std::vector<std::string>{"a", "owner"}));
}

} // namespace
