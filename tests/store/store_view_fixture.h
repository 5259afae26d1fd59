// Store tests with item views: a view template whose state objects, pictures and texts can be
// read back, and a store that makes the views of its first section under a root.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "store/view_store_item.h"
#include "tests/store/store_fixture.h"

namespace Zorvikon::Store::Testing {

// What a view made from ViewTemplate() shows.
struct ShownView {
    View_StoreItem* view = nullptr;

    // The one active state object's name ("Lock", "Buyable", "Selectable", "Select"), or
    // "none" / "several".
    std::string ActiveState() const;
    const std::string& Price() const { return Widget<Text>("Price").text; }
    const std::string& Quantity() const { return Widget<Text>("Quantity").text; }
    const std::string& Name() const { return Widget<Text>("Name").text; }
    const Image& Picture() const { return Widget<Image>("Picture"); }
    const Image& CurrencyIcon() const { return Widget<Image>("Currency"); }

    template <class T>
    const T& Widget(const char* name) const
    {
        return *view->object().FindChild(name)->GetComponent<T>();
    }
};

inline constexpr const char* kAuthoredPrice = "price?";

// A root object with the four state objects as children, a picture, a currency icon and
// three texts (the price reads kAuthoredPrice until a refresh writes it).
ObjectTemplate ViewTemplate();

class StoreViewTest : public StoreTest {
protected:
    // A store whose first section (with the view template) makes its views under `root`.
    Manager_Store& ViewedStore(std::vector<ItemDraft> items, float coins = 0, float gems = 0,
                               Data_StoreSection::BuyMode buyMode = Data_StoreSection::BuyMode::NonConsumable);
    // The view made for the item, by its object's name.
    ShownView ViewOf(const std::string& itemName);
    // Where the views are made (made again after a restart).
    Object& Root();

private:
    Handle<Object> root_;
};

}  // namespace Zorvikon::Store::Testing
