// In-app purchases of store items: the request, the matching success and one grant each.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "services/zorvik_analytics.h"
#include "services/zorvik_iap.h"
#include "tests/store/store_fixture.h"

namespace Zorvikon::Store::Testing {
namespace {

using IAP::ZorvikIAP;
using BuyMode = Data_StoreSection::BuyMode;

// Fixture that records both halves of a purchase: requests holds the product ids raised by
// PurchaseAction, buys counts OnBuyItemEvents. The tests play the payment side themselves by
// calling PurchaseSucess.
class StoreInAppTest : public StoreTest {
protected:
    Manager_Store& Store(BuyMode buyMode, std::vector<ItemDraft> items)
    {
        Manager_Store& store = CreateStore({MakeSection("Packs", std::move(items), buyMode)}, 5, 5);
        ZorvikIAP::PurchaseAction() += [this](const std::string& product) { requests.push_back(product); };
        store.OnBuyItemEvents += [this] { ++buys; };
        return store;
    }
    // A product id is the bundle identifier, a dot and the item's short id; requests and successes
    // both use this form.
    std::string Full(const std::string& shortId) { return engine().application().BundleIdentifier() + "." + shortId; }

    std::vector<std::string> requests;
    int buys = 0;
};

TEST_F(StoreInAppTest, AnOwnedItemIsAskedForAndOnlyItsOwnSuccessCompletesIt)
{
    Manager_Store& store = Store(BuyMode::NonConsumable, {Draft("pack").Currency(Currencies::IAP).Price(100).Quantity(1),
                                                          Draft("other").Currency(Currencies::IAP)});
    std::vector<std::string> events;
    Analytics::ZorvikAnalytics::OnRegisterEvent() += [&](const std::string& event) { events.push_back(event); };
    auto pack = store.GetItem("pack");
    store.BuyItem(pack);
    // Buying just sends the request, so the unit already owned stays at 1 until a success arrives.
    EXPECT_EQ(requests, std::vector<std::string>{Full("pack")});
    EXPECT_EQ(pack->quantity, 1.0f);

    // Three near misses: another item's product, the short id without its prefix, and the full id
    // with one letter added. The id has to match as a whole, so none of them grants a unit.
    ZorvikIAP::PurchaseSucess(Full("other"));
    ZorvikIAP::PurchaseSucess("pack");
    ZorvikIAP::PurchaseSucess(Full("pack") + "s");
    EXPECT_EQ(pack->quantity, 1.0f);
    EXPECT_EQ(buys, 0);

    ZorvikIAP::PurchaseSucess(Full("pack"));
    EXPECT_EQ(pack->quantity, 2.0f);
    EXPECT_EQ(buys, 1);
    // The price of 100 is not taken from the coins, which still read 5.
    EXPECT_EQ(gameManager().coins, 5.0f);
    EXPECT_EQ(events, std::vector<std::string>{"PurchaseItem:pack"});
    EXPECT_EQ(store.GetItem("other")->quantity, 0.0f);
}

TEST_F(StoreInAppTest, EachRequestIsGrantedOnceHoweverOftenItWasAskedFor)
{
    Manager_Store& store = Store(BuyMode::Consumable, {Draft("pack").Currency(Currencies::IAP)});
    auto pack = store.GetItem("pack");
    store.BuyItem(pack);
    store.BuyItem(pack);
    EXPECT_EQ(requests.size(), 2u);
    // One success settles both requests: the quantity goes from 0 to 1, and the second success
    // finds nothing open and leaves it there.
    ZorvikIAP::PurchaseSucess(Full("pack"));
    EXPECT_EQ(pack->quantity, 1.0f);
    ZorvikIAP::PurchaseSucess(Full("pack"));
    EXPECT_EQ(pack->quantity, 1.0f);

    // A new request makes the item grantable again, which gives 2 units and 2 buy events in total.
    store.BuyItem(pack);
    ZorvikIAP::PurchaseSucess(Full("pack"));
    EXPECT_EQ(pack->quantity, 2.0f);
    EXPECT_EQ(buys, 2);
}

TEST_F(StoreInAppTest, ASuccessAfterTheStoreIsGoneGrantsNothing)
{
    Manager_Store& store = Store(BuyMode::Consumable, {Draft("pack").Currency(Currencies::IAP)});
    // Holding the item here keeps it readable after the store object is destroyed.
    auto pack = store.GetItem("pack");
    store.BuyItem(pack);
    engine().Destroy(store.object());
    Frames(1);
    ZorvikIAP::PurchaseSucess(Full("pack"));
    EXPECT_EQ(pack->quantity, 0.0f);
    EXPECT_EQ(buys, 0);
}

}  // namespace
}  // namespace Zorvikon::Store::Testing
