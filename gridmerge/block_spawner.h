// Fills the merge grid with blocks: an authored starting layout (or a number of random
// blocks) on the first frame, then rounds of random blocks at a fixed rate while the game
// is played.
//
// Spawning follows the game manager: OnPlay starts the spawn routine, OnWin and OnLose stop
// it at once. One routine runs at a time: a new OnPlay (a resume after a pause, a second
// PlayGame) replaces the running one, so the authored rate holds however often play
// starts. The routine tests for play before each wait, so a round that was waiting when
// the game left play still comes, and then the routine ends. A spawn rate that is not a
// positive number spawns no rounds at all (with a warning).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/callback_list.h"
#include "engine/color.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "engine/routine.h"
#include "gridmerge/behaviour_mergeable_block.h"
#include "gridmerge/grid_cell.h"

namespace Zorvikon {
class GameManager;
}

namespace Zorvikon::GridMerge {

struct BlockSpawnSetup {
    glm::ivec2 _gridSpawnPosition{0};  // grid x, then grid z; y is 0
    std::string _blockID;

    glm::ivec2 gridSpawnPosition() const { return _gridSpawnPosition; }
    const std::string& blockID() const { return _blockID; }
};

class Behaviour_BlockSpawner : public Component {
public:
    std::vector<BlockSpawnSetup> _setups;  // empty: random blocks instead
    std::vector<MergeableBlockTemplate> _blocks;
    Color _gizmoColor = Color::Yellow();
    int _startBlocksNumber = 0;
    float _spawnRate = 1.0f;  // seconds of game time between rounds
    int _numberOfBlockToSpawn = 1;
    std::string _gridManagerObjectName;
    ObjectTemplate _blockTemplate;  // every random block
    WiredEvent<> onBlockSpawn;      // after each block is placed

    bool IsSpawning() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

private:
    void Initialize();
    void TryToSpawn(int repetitions);
    void SpawnBlock(GridCell& cell, const ObjectTemplate& blockTemplate);
    Routine SpawnRoutine();
    void StartSpawns();
    void StopSpawn();
    void SubscribeToEvents();
    void UnsubscribeToEvents();

    Handle<GameManager> subscribedTo_;
    RoutineId spawnRoutine_ = 0;
};

}  // namespace Zorvikon::GridMerge
