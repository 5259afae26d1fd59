// How a renderer's surface looks: its colour (alpha blends it over what lies behind), and
// the named values effects hand to whoever draws it: floats ("_Fill", "_WobbleX") and the
// offsets of named textures. A name never set reads as 0.
//
//   renderer.material.SetFloat("_Fill", 0.75f);
//   renderer.material.SetTextureOffset("_MainTex", offset + step);
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/color.h"

namespace Zorvikon {

struct Material {
    Color color = Color::White();

    // A value that is not a finite number is refused with a warning; the old one stays.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }

    void SetTextureOffset(std::string_view name, glm::vec2 offset);
    glm::vec2 GetTextureOffset(std::string_view name) const;

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, glm::vec2, std::less<>> textureOffsets_;
};

}  // namespace Zorvikon
