// One cell of the merge grid: where it is, and which block occupies it. The cell points at
// its block without owning it: a cell whose block was destroyed is free again.
#pragma once

#include <glm/glm.hpp>

#include "engine/handle.h"
#include "gridmerge/mergeable.h"

namespace Zorvikon::GridMerge {

class GridCell {
public:
    explicit GridCell(glm::ivec3 gridPosition, Behaviour_Mergeable* block = nullptr)
        : _gridPosition(gridPosition), _block(block)
    {
    }

    glm::ivec3 gridPosition() const { return _gridPosition; }
    void SetGridPosition(glm::ivec3 gridPosition) { _gridPosition = gridPosition; }
    // nullptr when free.
    Behaviour_Mergeable* block() const { return _block.Get(); }
    void SetBlock(Behaviour_Mergeable* block) { _block = block; }
    // Frees the cell when it holds that block (and only then).
    void ClearBlock(const Behaviour_Mergeable* block)
    {
        if (block && _block.Get() == block) _block.Reset();
    }

    bool IsAvailable() const { return !_block; }

private:
    glm::ivec3 _gridPosition;
    Handle<Behaviour_Mergeable> _block;
};

}  // namespace Zorvikon::GridMerge
