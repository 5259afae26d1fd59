// A regular 3D grid of cells holding values: cell coordinates to world positions and back.
//
// Cell (x, y, z) runs along world X, Y and Z; its world position is its minimum corner,
// origin + (x, y, z) * cellSize, not its centre. Mapping a world position back to a cell
// floors each coordinate, but a position within a ten-thousandth of a cell of a corner
// counts as that corner, so a cell's own corner always maps back to that cell despite
// rounding. A grid with a cell size that is not a positive number, or with a negative
// dimension, is refused with a warning and has no cells.
#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace Zorvikon::Grid {

namespace detail {
// The cell coordinate of an offset from the origin along one axis; out of any grid (-1)
// when it is not a number or too large for a coordinate.
int CellCoordinate(float offset, float cellSize);
// Whether the settings make a grid, with a warning when they do not.
bool AcceptGrid(int width, int height, int depth, float cellSize);
}  // namespace detail

template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height, int depth, float cellSize, glm::vec3 origin) : _cellSize(cellSize), _origin(origin)
    {
        if (!detail::AcceptGrid(width, height, depth, cellSize)) return;
        _width = width;
        _height = height;
        _depth = depth;
        _gridArray.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                          static_cast<std::size_t>(depth));
    }

    int width() const { return _width; }
    int height() const { return _height; }
    int depth() const { return _depth; }
    float cellSize() const { return _cellSize; }
    glm::vec3 origin() const { return _origin; }

    // For any coordinates, inside the grid or not.
    glm::vec3 GetWorldPosition(int x, int y, int z) const
    {
        return _origin + glm::vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)) * _cellSize;
    }
    // The cell containing the position; it may lie outside the grid.
    void GetXYZ(glm::vec3 worldPosition, int& x, int& y, int& z) const
    {
        x = detail::CellCoordinate(worldPosition.x - _origin.x, _cellSize);
        y = detail::CellCoordinate(worldPosition.y - _origin.y, _cellSize);
        z = detail::CellCoordinate(worldPosition.z - _origin.z, _cellSize);
    }
    bool Contains(int x, int y, int z) const
    {
        return x >= 0 && x < _width && y >= 0 && y < _height && z >= 0 && z < _depth;
    }

    // Outside the grid: nothing is stored, and the default of T is read.
    void SetValue(int x, int y, int z, T value)
    {
        if (Contains(x, y, z)) _gridArray[Index(x, y, z)] = std::move(value);
    }
    void SetValueWorld(glm::vec3 worldPosition, T value)
    {
        int x = 0;
        int y = 0;
        int z = 0;
        GetXYZ(worldPosition, x, y, z);
        SetValue(x, y, z, std::move(value));
    }
    T GetValue(int x, int y, int z) const { return Contains(x, y, z) ? _gridArray[Index(x, y, z)] : T{}; }
    T GetValueWorldZ(glm::vec3 worldPosition) const
    {
        int x = 0;
        int y = 0;
        int z = 0;
        GetXYZ(worldPosition, x, y, z);
        return GetValue(x, y, z);
    }

private:
    std::size_t Index(int x, int y, int z) const
    {
        return (static_cast<std::size_t>(x) * static_cast<std::size_t>(_height) + static_cast<std::size_t>(y)) *
                   static_cast<std::size_t>(_depth) +
               static_cast<std::size_t>(z);
    }

    int _width = 0;
    int _height = 0;
    int _depth = 0;
    float _cellSize = 1.0f;
    glm::vec3 _origin{0.0f};
    std::vector<T> _gridArray;
};

}  // namespace Zorvikon::Grid
