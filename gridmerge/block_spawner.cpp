/*
 * Places blocks by instantiating a template at a cell's world position and recording the block in
 * that cell. The starting blocks need only the grid, so they appear even without a game manager;
 * the timed rounds depend on its events. The routine's id is shared by starting, stopping and the
 * running check, which is how a second routine is kept from running beside the first.
 */
#include "gridmerge/block_spawner.h"

#include <cmath>

#include "core/extension_component.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "gridmerge/manager_grid.h"

namespace Zorvikon::GridMerge {

bool Behaviour_BlockSpawner::IsSpawning() const
{
    // The id stays set when the routine ends by itself, so the engine is asked as well.
    return spawnRoutine_ != 0 && engine().routines().IsRunning(spawnRoutine_);
}

void Behaviour_BlockSpawner::OnEnabled()
{
    // The component may be disabled before the next frame comes; without the second check it would
    // subscribe after OnDisabled had already unsubscribed.
    Extension_Component::DoOnNextFrame(*this, [this] {
        if (IsActiveAndEnabled()) SubscribeToEvents();
    });
}

void Behaviour_BlockSpawner::OnDisabled() { UnsubscribeToEvents(); }

void Behaviour_BlockSpawner::OnFirstFrame() { Initialize(); }

void Behaviour_BlockSpawner::SubscribeToEvents()
{
    GameManager* game = GameManager::instance.Get(*this);
    if (!game) {
        Log::Error("The block spawner \"" + object().Name() + "\" found no game manager; it spawns only its start.");
        return;
    }
    game->OnPlay.Subscribe({this, &Behaviour_BlockSpawner::StartSpawns});
    game->OnWin.Subscribe({this, &Behaviour_BlockSpawner::StopSpawn});
    game->OnLose.Subscribe({this, &Behaviour_BlockSpawner::StopSpawn});
    subscribedTo_ = game;
}

void Behaviour_BlockSpawner::UnsubscribeToEvents()
{
    // Uses the manager remembered when subscribing, not the current instance. If the delayed
    // subscription never happened, there is none and nothing is undone.
    GameManager* game = subscribedTo_.Get();
    subscribedTo_.Reset();
    if (!game) return;
    game->OnPlay.Unsubscribe({this, &Behaviour_BlockSpawner::StartSpawns});
    game->OnWin.Unsubscribe({this, &Behaviour_BlockSpawner::StopSpawn});
    game->OnLose.Unsubscribe({this, &Behaviour_BlockSpawner::StopSpawn});
}

void Behaviour_BlockSpawner::Initialize()
{
    Manager_Grid* manager = Manager_Grid::instance.Get();
    if (!manager) {
        Log::Error("The block spawner \"" + object().Name() + "\" found no grid; it places no blocks.");
        return;
    }
    if (_setups.empty()) {
        TryToSpawn(_startBlocksNumber);
        return;
    }
    for (const BlockSpawnSetup& setup : _setups) {
        const glm::ivec2 at = setup.gridSpawnPosition();
        // The second number of the setup is the grid's z: (2, 3) means cell (2, 0, 3).
        std::shared_ptr<GridCell> cell = manager->grid().GetValue(at.x, 0, at.y);
        if (!cell) {
            Log::Warning("The start block \"" + setup.blockID() + "\" at (" + std::to_string(at.x) + ", " +
                         std::to_string(at.y) + ") lies outside the grid; it is not placed.");
            continue;
        }
        // The first template with the identifier wins; when none has it, the cell stays as it was.
        for (const MergeableBlockTemplate& block : _blocks)
            if (block.id == setup.blockID()) {
                SpawnBlock(*cell, block.objectTemplate);
                break;
            }
    }
}

void Behaviour_BlockSpawner::TryToSpawn(int repetitions)
{
    Manager_Grid* manager = Manager_Grid::instance.Get();
    if (!manager) return;
    for (int i = 0; i < repetitions; ++i) {
        std::shared_ptr<GridCell> cell = manager->GetRandomAvailableCell();
        // Without a cell the rest of the round is dropped, not carried over to the next one.
        if (!cell) return;
        SpawnBlock(*cell, _blockTemplate);
    }
}

// Needs the grid manager to exist; both callers check for it first.
void Behaviour_BlockSpawner::SpawnBlock(GridCell& cell, const ObjectTemplate& blockTemplate)
{
    const Manager_Grid* manager = Manager_Grid::instance.Get();
    Object& made = engine().Instantiate(blockTemplate, manager->WorldPositionOf(cell), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* block = made.GetComponent<Behaviour_MergeableBlock>();
    if (!block) Log::Error("The block template \"" + blockTemplate.Name() + "\" makes no Behaviour_MergeableBlock.");
    cell.SetBlock(block);
    onBlockSpawn.Invoke();
}

void Behaviour_BlockSpawner::StartSpawns()
{
    // Stopping comes before the rate is checked, so a refused rate also ends a routine that was
    // already running.
    StopSpawn();
    if (!(_spawnRate > 0.0f) || !std::isfinite(_spawnRate)) {
        Log::Warning("The block spawner \"" + object().Name() + "\" has a spawn rate of " + FloatToText(_spawnRate) +
                     " seconds; it spawns no rounds.");
        return;
    }
    spawnRoutine_ = StartRoutine(SpawnRoutine());
}

void Behaviour_BlockSpawner::StopSpawn()
{
    if (spawnRoutine_ != 0) StopRoutine(spawnRoutine_);
    spawnRoutine_ = 0;
}

Routine Behaviour_BlockSpawner::SpawnRoutine()
{
    // The wait comes before the blocks, so play does not open with a round: at a rate of 2 with 3
    // blocks, 3 come after 2 seconds and 3 more after 4. The game manager is looked up afresh each
    // time round, and the routine ends if it is gone.
    for (;;) {
        const GameManager* game = GameManager::instance.Get(*this);
        if (!game || game->gameState != GameState::Play) co_return;
        co_await WaitSeconds(_spawnRate);
        TryToSpawn(_numberOfBlockToSpawn);
    }
}

}  // namespace Zorvikon::GridMerge
