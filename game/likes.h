// Likes, the game's score: the total ever earned and the progress likes since the last
// level-up, which a conversion pays out one for one as coins.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/single_instance.h"

namespace Zorvikon::Store {
class Data_StoreItem;
class Manager_Store;
}

namespace Zorvikon::Glowpost {

// One row of the likes table: the likes per selfie once that upgrade item has been used.
struct LikesPerItem {
    std::shared_ptr<const Store::Data_StoreItem> item;  // only its id is read
    std::int32_t likes = 0;
};

class Manager_GLP_Likes : public Component {
public:
    // The most recently created likes manager of its engine; empty once it is destroyed.
    static inline SingleInstance<Manager_GLP_Likes> instance;

    static constexpr std::string_view TOTAL_SAVE_KEY = "GLP_Likes";
    static constexpr std::string_view PROGRESS_SAVE_KEY = "GLP_Likes_Progress";

    // Authored in the scene.
    bool _autoResetProgress = true;
    std::vector<LikesPerItem> _itemLikesSetup;
    std::shared_ptr<VoidChannel> OnConversionButtonDown;
    std::shared_ptr<FloatChannel> OnLikeButtomDown;
    std::shared_ptr<FloatChannel> OnAddLike;
    std::shared_ptr<FloatChannel> OnRemoveLike;
    std::shared_ptr<VoidChannel> OnConversionEnd;

    // Counts stop at the largest 32-bit value instead of wrapping around.
    void AddLike(std::int32_t amount);
    // The finished-selfie handler: the value is ignored, the likes per selfie are added.
    void AddLike(float amount);
    void AddLikesFromItem();
    // Nothing when the total is 0 or less; a count never goes below 0.
    void RemoveLike(std::int32_t amount);
    void ConvertLikesToMoney();
    void ResetProgressLikes();
    // The likes per selfie the item grants, 0 for an item without a row.
    std::int32_t GetLikeAmountFromItem(std::string_view itemID) const;

    std::int32_t totalLikes() const { return _totalLikes; }
    std::int32_t progressLikes() const { return _progressLikes; }
    std::int32_t likesOfItem() const { return _likesOfItem; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SubscribeToEvents();
    void UnsubscribeToEvents();
    void LoadLikesFromStore(const std::string& itemID);
    const LikesPerItem* FindRow(std::string_view itemID) const;
    void Save();
    void Load();

    std::int32_t _totalLikes = 0;
    std::int32_t _progressLikes = 0;
    std::int32_t _likesOfItem = 1;
};

}  // namespace Zorvikon::Glowpost
