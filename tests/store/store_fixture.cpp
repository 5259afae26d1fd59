/*
 * Turns short drafts into authored items and sections, and starts a store over them inside a test
 * engine. CreateStore writes the balances to the settings, opens a build scope, adds the game
 * manager and lets AddStore add the store in the same scope, so both are fully configured before
 * they start. Tests that need saved state call UseSettingsFile first and RestartKeepingSettings
 * later; both open the same file in a folder private to the test.
 */
#include "tests/store/store_fixture.h"

#include <unistd.h>

#include <atomic>

#include "engine/engine.h"

namespace Zorvikon::Store::Testing {

std::shared_ptr<Data_StoreItem> MakeItem(const ItemDraft& draft)
{
    auto item = std::make_shared<Data_StoreItem>();
    item->_name = draft.name;
    item->exhibitionName = draft.name + " shown";
    item->id = draft.id.empty() ? draft.name : draft.id;
    item->sprite = draft.name + ".png";
    item->price = draft.price;
    item->currency = draft.currency;
    item->quantity = draft.quantity;
    item->isSelected = draft.isSelected;
    item->isUnlock = draft.isUnlock;
    return item;
}

std::shared_ptr<Data_StoreSection> MakeSection(std::string name, std::vector<ItemDraft> items,
                                               Data_StoreSection::BuyMode buyMode, Data_StoreSection::UseMode useMode)
{
    auto section = std::make_shared<Data_StoreSection>();
    // The id is built before the name is moved from on the next line.
    section->id = name + "Id";
    section->_name = std::move(name);
    section->buyMode = buyMode;
    section->useMode = useMode;
    for (const ItemDraft& draft : items) section->items.push_back(MakeItem(draft));
    return section;
}

StoreTest::StoreTest()
{
    // The process id and this counter keep folders apart between parallel processes and between
    // tests of one process.
    static std::atomic<int> serial{0};
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("store_test_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
}

StoreTest::~StoreTest()
{
    // Restarting first lets go of the settings file before its folder is deleted. The error code
    // keeps remove_all from throwing out of a destructor.
    Restart();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

Manager_Store& StoreTest::CreateStore(std::vector<std::shared_ptr<Data_StoreSection>> catalogue, float coins,
                                      float gems, const std::function<void(Manager_Store&)>& configure)
{
    // These overwrite balances kept from an earlier run, so a restarted test has the coins passed
    // here.
    engine().settings().SetFloat(GameManager::COINS_KEY, coins);
    engine().settings().SetFloat(GameManager::GEMS_KEY, gems);
    Engine::BuildScope build(engine());
    engine().CreateObject("GameManager").AddComponent<GameManager>();
    return AddStore(std::move(catalogue), configure);
}

Manager_Store& StoreTest::AddStore(std::vector<std::shared_ptr<Data_StoreSection>> catalogue,
                                   const std::function<void(Manager_Store&)>& configure)
{
    Engine::BuildScope build(engine());
    Manager_Store& store = engine().CreateObject("Store").AddComponent<Manager_Store>();
    store.sections = std::move(catalogue);
    if (configure) configure(store);
    return store;
}

void StoreTest::UseSettingsFile()
{
    std::filesystem::create_directories(folder_);
    Restart(SettingsStore::OpenFile(folder_ / "settings.db"));
}

void StoreTest::RestartKeepingSettings() { Restart(SettingsStore::OpenFile(folder_ / "settings.db")); }

}  // namespace Zorvikon::Store::Testing
