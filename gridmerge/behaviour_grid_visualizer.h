// An authoring aid: on its first frame it probes the ground below every position of a grid
// with a physics ray and sorts the positions into free ones (the ray hits nothing on the
// ground layer) and taken ones (it hits).
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/layer_mask.h"
#include "gridmerge/grid.h"

namespace Zorvikon::Grid {

class Behaviour_GridVisualizer : public Component {
public:
    int _gridWidth = 0;
    int _gridHeight = 0;
    int _gridDepth = 0;
    float _cellSize = 1.0f;
    Handle<Object> _gridOrigin;  // the manager's own position without one
    Color _availablePositionColor = Color::Green();
    Color _unavailablePositionColor = Color::Red();
    LayerMask _groundLayer;
    float _raySize = 100.0f;
    // Where the probes point; until it is authored (zero) nothing is probed and every
    // position counts as free.
    glm::vec3 _rayDirection{0.0f};

    const std::vector<glm::vec3>& GetAvailablePositions() const { return available_; }
    const std::vector<glm::vec3>& GetUnavailablePositions() const { return unavailable_; }

protected:
    void OnFirstFrame() override;

private:
    Grid<glm::vec3> _grid;
    std::vector<glm::vec3> available_;
    std::vector<glm::vec3> unavailable_;
};

}  // namespace Zorvikon::Grid
