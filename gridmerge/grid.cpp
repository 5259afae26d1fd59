#include "gridmerge/grid.h"

#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/number_text.h"

namespace Zorvikon::Grid::detail {
namespace {

// Corners are compared within this share of a cell: well above float rounding of any
// reasonable board, far below anything a player could place by hand.
constexpr double kCornerTolerance = 1e-4;
// Beyond this no grid has cells; it keeps the conversion to int defined.
constexpr double kLargestCoordinate = 1e9;

}  // namespace

int CellCoordinate(float offset, float cellSize)
{
    const double cells = static_cast<double>(offset) / static_cast<double>(cellSize);
    if (!std::isfinite(cells) || std::abs(cells) > kLargestCoordinate) return -1;
    const double nearest = std::round(cells);
    const double snapped = std::abs(cells - nearest) <= kCornerTolerance ? nearest : cells;
    return static_cast<int>(std::floor(snapped));
}

bool AcceptGrid(int width, int height, int depth, float cellSize)
{
    if (!(cellSize > 0.0f) || !std::isfinite(cellSize)) {
        Log::Warning("A grid needs a cell size above 0, not " + FloatToText(cellSize) + "; it has no cells.");
        return false;
    }
    if (width < 0 || height < 0 || depth < 0) {
        Log::Warning("A grid cannot have a negative size (" + std::to_string(width) + " x " + std::to_string(height) +
                     " x " + std::to_string(depth) + "); it has no cells.");
        return false;
    }
    return true;
}

}  // namespace Zorvikon::Grid::detail
