/*
 * Fills a three-dimensional grid with shared cells at creation and answers adjacency and occupancy
 * questions from it. Creation first settles which manager stays, and only that one builds cells.
 * The grid and the indicators hold the same cell pointers, so occupancy changed through an
 * indicator's cell is what the queries here read.
 */
#include "gridmerge/manager_grid.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "gridmerge/behaviour_grid_position_indicator.h"

namespace Zorvikon::GridMerge {

void Manager_Grid::OnCreated()
{
    Manager_Grid* existing = instance.Get();
    // The early return keeps a second manager from building its own cells and indicators, which
    // would leave two sets of occupancy in the scene.
    if (existing && existing != this) {
        engine().Destroy(*this);
        return;
    }
    instance = this;
    InitializeGrid();
}

void Manager_Grid::InitializeGrid()
{
    const Object* origin = _gridOrigin.Get();
    if (!origin) Log::Warning("The grid of \"" + object().Name() + "\" has no origin object; it starts at the manager.");
    const glm::vec3 start = origin ? origin->transform().Position() : transform().Position();
    _grid = Grid::Grid<std::shared_ptr<GridCell>>(_gridWidth, _gridHeight, _gridDepth, _cellSize, start);
    bool indicatorMissing = false;
    for (int x = 0; x < _grid.width(); ++x)
        for (int y = 0; y < _grid.height(); ++y)
            for (int z = 0; z < _grid.depth(); ++z) {
                auto cell = std::make_shared<GridCell>(glm::ivec3(x, y, z));
                _grid.SetValue(x, y, z, cell);
                // Without a template the cells still exist and the grid's own lookups work; there
                // is just no marker to find them by.
                if (!_positionIndicatorTemplate.IsSet()) continue;
                Object& indicator = engine().Instantiate(_positionIndicatorTemplate, _grid.GetWorldPosition(x, y, z),
                                                         glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &object());
                if (auto* marker = indicator.GetComponent<Behaviour_GridPositionIndicator>())
                    marker->SetCell(cell);
                else
                    indicatorMissing = true;
            }
    // Collected in a flag so that a wrong template is logged once, not once for each cell.
    if (indicatorMissing)
        Log::Error("The position indicator template of \"" + object().Name() +
                   "\" carries no Behaviour_GridPositionIndicator; touches cannot find its cells.");
}

std::vector<glm::ivec3> Manager_Grid::ValidNeighbourDirections(glm::ivec3 position) const
{
    std::vector<glm::ivec3> directions;
    // With a width of 4, x = 0 yields only +x, x = 3 only -x, and x = 1 both.
    if (position.x > 0) directions.push_back({-1, 0, 0});
    if (position.x < _grid.width() - 1) directions.push_back({1, 0, 0});
    if (position.z > 0) directions.push_back({0, 0, -1});
    if (position.z < _grid.depth() - 1) directions.push_back({0, 0, 1});
    if (position.y > 0) directions.push_back({0, -1, 0});
    if (position.y < _grid.height() - 1) directions.push_back({0, 1, 0});
    return directions;
}

bool Manager_Grid::IsNeighbour(const GridCell* targetCell, glm::ivec3 gridPosition) const
{
    if (!targetCell) return false;
    for (glm::ivec3 direction : ValidNeighbourDirections(gridPosition)) {
        const glm::ivec3 at = gridPosition + direction;
        // Compares addresses, not coordinates: a different GridCell with the same position does
        // not count as the neighbour.
        if (_grid.GetValue(at.x, at.y, at.z).get() == targetCell) return true;
    }
    return false;
}

std::shared_ptr<GridCell> Manager_Grid::GetRandomAvailableCell()
{
    std::vector<std::shared_ptr<GridCell>> free;
    for (int x = 0; x < _grid.width(); ++x)
        for (int y = 0; y < _grid.height(); ++y)
            for (int z = 0; z < _grid.depth(); ++z)
                if (std::shared_ptr<GridCell> cell = _grid.GetValue(x, y, z); cell && cell->IsAvailable())
                    free.push_back(std::move(cell));
    // Must come before the draw, since an empty list has no index to pick.
    if (free.empty()) return nullptr;
    return free[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(free.size())))];
}

}  // namespace Zorvikon::GridMerge
