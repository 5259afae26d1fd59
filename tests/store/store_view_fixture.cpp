/*
 * Builds item views for store tests and finds them again by name. The template gives each view its
 * state objects, pictures and texts as named children, and the readers look up those same names,
 * so a rename has to be made on both sides. Views made by the store hang under one root object,
 * which is created on first use and must be in place before the store makes its views.
 */
#include "tests/store/store_view_fixture.h"

#include "engine/ui/rect_transform.h"

namespace Zorvikon::Store::Testing {

std::string ShownView::ActiveState() const
{
    std::string active = "none";
    for (const char* state : {"Lock", "Buyable", "Selectable", "Select"}) {
        const Object* object = view->object().FindChild(state);
        if (!object || !object->ActiveSelf()) continue;
        // A second active state turns the answer into "several", and it stays so: with Lock and
        // Select both active it goes from "none" to "Lock" to "several".
        active = active == "none" ? state : "several";
    }
    return active;
}

ObjectTemplate ViewTemplate()
{
    return ObjectTemplate("Item View", [](Object& root) {
        Engine& engine = root.engine();
        auto& view = root.AddComponent<View_StoreItem>();
        view._lockViewObj = engine.CreateObject("Lock", &root);
        view._buyableViewObj = engine.CreateObject("Buyable", &root);
        view._selectableViewObj = engine.CreateObject("Selectable", &root);
        view._selectViewObj = engine.CreateObject("Select", &root);
        view._itemImgFields = {engine.CreateObject("Picture", &root).AddComponent<Image>()};
        view._currencyImgFields = {engine.CreateObject("Currency", &root).AddComponent<Image>()};
        view._nameShowerTexts = {engine.CreateObject("Name", &root).AddComponent<Text>()};
        view._quantityShowerTexts = {engine.CreateObject("Quantity", &root).AddComponent<Text>()};
        Text& price = engine.CreateObject("Price", &root).AddComponent<Text>();
        // A known text in place before any refresh lets a test tell a price that was never written
        // from one that was.
        price.text = kAuthoredPrice;
        view._priceShowerTexts = {price};
    });
}

Object& StoreViewTest::Root()
{
    if (!root_) root_ = engine().CreateObject("Views");
    return *root_.Get();
}

Manager_Store& StoreViewTest::ViewedStore(std::vector<ItemDraft> items, float coins, float gems,
                                          Data_StoreSection::BuyMode buyMode)
{
    std::shared_ptr<Data_StoreSection> section = MakeSection("Shop", std::move(items), buyMode);
    section->viewTemplate = ViewTemplate();
    Object& root = Root();
    return CreateStore({section}, coins, gems, [&root](Manager_Store& store) {
        // Roots match sections by position, so this single entry serves the single section.
        store.sectionsInstanceRoot = {root};
        store.coinSprite = "coin";
        store.gemSprite = "gem";
        store.rewardedSprite = "ad";
    });
}

ShownView StoreViewTest::ViewOf(const std::string& itemName)
{
    // The object's name is the item's name, a space and the template's name, as in "hat Item
    // View". When there is none the view is null, and the readers that dereference it must not be
    // called.
    Object* object = Root().FindChild(itemName + " Item View");
    return {object ? object->GetComponent<View_StoreItem>() : nullptr};
}

}  // namespace Zorvikon::Store::Testing
