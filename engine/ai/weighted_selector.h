// Draws one key at random in proportion to its weight.
//
//   WeightedSelector<int> selector;
//   selector.Add(0, 10.0f); selector.Add(1, 50.0f);
//   std::optional<int> key = selector.Draw(engine().random());   // 1 five times in six
//
// A weight of 0 or less (or not a number) is kept but never drawn; with nothing to draw,
// Draw gives nothing. Draws are with replacement: the selector does not change.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/random.h"

namespace Zorvikon {

template <class Key>
class WeightedSelector {
public:
    void Add(Key key, float weight)
    {
        const double drawable = std::isfinite(weight) && weight > 0.0f ? static_cast<double>(weight) : 0.0;
        entries_.push_back({std::move(key), drawable});
        total_ += drawable;
    }
    void Clear()
    {
        entries_.clear();
        total_ = 0.0;
    }
    std::size_t Count() const { return entries_.size(); }
    // The sum of the weights that can be drawn.
    double TotalWeight() const { return total_; }

    std::optional<Key> Draw(Random& random) const
    {
        if (total_ <= 0.0) return std::nullopt;
        const double point = static_cast<double>(random.Value()) * total_;
        double reached = 0.0;
        const Entry* last = nullptr;
        for (const Entry& entry : entries_) {
            if (entry.weight <= 0.0) continue;
            reached += entry.weight;
            last = &entry;
            if (point < reached) return entry.key;
        }
        // Rounding can leave the point a hair past the sum: it belongs to the last weight.
        return last->key;
    }

private:
    struct Entry {
        Key key;
        double weight;
    };
    std::vector<Entry> entries_;
    double total_ = 0.0;
};

}  // namespace Zorvikon
