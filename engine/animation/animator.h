// An animation controller: named parameters (triggers, bools, floats, ints) and a current
// state picked by trigger transitions. It plays nothing itself; the front-end reads the
// state, and game code and tests read the parameters.
//
//   animator.AddParameter("Speed", AnimatorParameterType::Float);
//   animator.AddTransition("Wave", "Waving");   // from any state; declares the trigger
//   animator.SetTrigger("Wave");                // now StateName() == "Waving"
//
// A trigger stays set until a transition consumes it or ResetTrigger clears it; a
// transition consumes its trigger at once. Parameters are declared first: using a name
// that is not declared, or with another type, is a logged skip.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace Zorvikon {

enum class AnimatorParameterType { Trigger, Bool, Float, Int };

class Animator : public Component {
public:
    // Declaring an existing name again changes its type and clears its value.
    void AddParameter(std::string name, AnimatorParameterType type);
    bool HasParameter(std::string_view name) const;
    // When `trigger` is set, the state becomes `state`.
    void AddTransition(std::string trigger, std::string state);

    const std::string& StateName() const { return state_; }
    // Switches straight to a state, as a start state or from code.
    void Play(std::string state) { state_ = std::move(state); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

private:
    struct Parameter {
        AnimatorParameterType type;
        bool flag = false;  // triggers and bools
        float number = 0.0f;
        int integer = 0;
    };
    Parameter* Find(std::string_view name, AnimatorParameterType type);
    const Parameter* Find(std::string_view name, AnimatorParameterType type) const;

    std::map<std::string, Parameter, std::less<>> parameters_;
    std::map<std::string, std::string, std::less<>> transitions_;  // trigger -> state
    std::string state_;
};

}  // namespace Zorvikon
