// The two garage locks on a real engine and store: keys, free items,
// permanent unlocks, and purchases that the balance must cover.
#include <gtest/gtest.h>

#include <climits>

#include "garage/ItemsLockController.h"
#include "garage/LockController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/EngineTest.h"

namespace bc {
namespace {

class ItemLocksTest : public test::StoreEngineTest {
protected:
    // Makes a button with a padlock child and a lock on it. The button is off while the fields are
    // filled in and goes on last, because the lock settles its state when shown: a free item must
    // already have its key and price by then. The scene owns the objects; the caller only borrows
    // the reference.
    ItemsLockController& Item(int price, const char* prefix = "Wheel", int id = 3) {
        GameObject& button = engine.activeScene().CreateObject("Item");
        padlock_ = &button.CreateChild("Lock");
        button.SetActive(false);
        auto& lock = button.AddComponent<ItemsLockController>();
        lock.prefix = prefix;
        lock.id = id;
        lock.Price = price;
        lock.LockObj = padlock_;
        button.SetActive(true);
        return lock;
    }

    // The padlock of the latest Item() call; a second call replaces it.
    GameObject* padlock_ = nullptr;
};

TEST_F(ItemLocksTest, TheKeyIsThePrefixFollowedByTheId) {
    EXPECT_EQ(Item(300).key(), "Wheel3");
    // Needs no game object, as the key is made from the two fields alone.
    LockController vehicle;
    vehicle.prefix = "VehicleLock";
    vehicle.id = 12;
    EXPECT_EQ(vehicle.key(), "VehicleLock12");
}

TEST_F(ItemLocksTest, AFreeItemUnlocksItselfTheFirstTimeItIsShown) {
    ItemsLockController& lock = Item(0);
    EXPECT_FALSE(lock.islocked);
    EXPECT_FALSE(padlock_->activeSelf());
    // The free unlock is stored under the same key as a bought one, with the value 1.
    EXPECT_EQ(PlayerPrefs::GetInt("Wheel3"), 1);
}

TEST_F(ItemLocksTest, ABoughtItemStaysTheirsAndIsNeverChargedAgain) {
    PlayerPrefs::SetInt("TotalCoins", 1000);
    ItemsLockController& lock = Item(300);
    EXPECT_TRUE(lock.islocked);
    EXPECT_TRUE(padlock_->activeSelf());
    EXPECT_TRUE(lock.Purchase());
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 700);
    EXPECT_EQ(PlayerPrefs::GetInt("Wheel3"), 1);
    EXPECT_FALSE(padlock_->activeSelf());
    // True here means the item is theirs, not that coins were taken: the balance went from 1000 to
    // 700 once and stays there.
    EXPECT_TRUE(lock.Purchase());
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 700) << "a second purchase charges nothing";
    lock.gameObject().SetActive(false);
    lock.gameObject().SetActive(true);
    EXPECT_FALSE(lock.islocked) << "switched off and on, still unlocked";
}

TEST_F(ItemLocksTest, APurchaseTheBalanceDoesNotCoverChangesNothing) {
    // 299 is one coin short of the price; the negative balances must be refused too, down to the
    // lowest int, where subtracting the price would overflow.
    for (const int balance : {299, 0, -5, INT_MIN}) {
        PlayerPrefs::SetInt("TotalCoins", balance);
        // The id is the balance's low eight bits: 299 gives 43 and -5 gives 251. Both 0 and
        // INT_MIN give 0 and share a key, which works because a refused purchase leaves no key
        // behind.
        ItemsLockController& lock = Item(300, "Color", balance & 0xff);
        EXPECT_FALSE(lock.Purchase()) << balance;
        EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), balance);
        EXPECT_FALSE(PlayerPrefs::HasKey(lock.key())) << balance;
        EXPECT_TRUE(lock.islocked);
    }
}

TEST_F(ItemLocksTest, AVehicleUnlocksForGoodOnceEnoughLevelsAreUnlocked) {
    GameObject& vehicle = engine.activeScene().CreateObject("Vehicle");
    vehicle.SetActive(false);
    auto& lock = vehicle.AddComponent<LockController>();
    lock.prefix = "VehicleLock";
    lock.id = 1;
    lock.LevelRequired = 4;
    // Stores the count, then switches the vehicle off and on, since the lock looks at the count
    // when shown and not when it changes.
    auto show = [&](int unlocked) {
        PlayerPrefs::SetInt("UnlockedLevelsCount", unlocked);
        vehicle.SetActive(false);
        vehicle.SetActive(true);
        return lock.islocked;
    };
    // Four levels are required, so 3 keeps it locked and exactly 4 opens it.
    EXPECT_TRUE(show(3));
    EXPECT_FALSE(show(4));
    EXPECT_FALSE(show(2)) << "a lower count later does not lock it again";
}

TEST_F(ItemLocksTest, AFreshInstallCountsOneUnlockedLevelWithoutWritingIt) {
    GameObject& vehicle = engine.activeScene().CreateObject("Vehicle");
    auto& lock = vehicle.AddComponent<LockController>();
    lock.prefix = "VehicleLock";
    lock.LevelRequired = 1;
    // The object was already on when its lock was added, so it is shown again for the lock to see
    // the fields set above.
    vehicle.SetActive(false);
    vehicle.SetActive(true);
    EXPECT_FALSE(lock.islocked) << "the first vehicle of a fresh install is playable";
    EXPECT_FALSE(PlayerPrefs::HasKey("UnlockedLevelsCount"));
}

}  // namespace
}  // namespace bc
