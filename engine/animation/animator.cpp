// Animator parameters and trigger transitions.
#include "engine/animation/animator.h"

#include <cmath>

#include "engine/log.h"

namespace Zorvikon {
namespace {

const char* TypeName(AnimatorParameterType type)
{
    switch (type) {
        case AnimatorParameterType::Trigger: return "trigger";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
    }
    // Reached only by a value outside the four enumerators, and worded so that the warning built
    // in Find still reads as a sentence.
    return "parameter";
}

}  // namespace

void Animator::AddParameter(std::string name, AnimatorParameterType type)
{
    parameters_[std::move(name)] = Parameter{type};
}

bool Animator::HasParameter(std::string_view name) const { return parameters_.find(name) != parameters_.end(); }

void Animator::AddTransition(std::string trigger, std::string state)
{
    auto found = parameters_.find(trigger);
    // A trigger that is already declared is left alone, because AddParameter would overwrite it
    // and clear a set flag. A name declared with another type is redeclared as a trigger and loses
    // its value.
    if (found == parameters_.end() || found->second.type != AnimatorParameterType::Trigger)
        AddParameter(trigger, AnimatorParameterType::Trigger);
    // Each trigger has one target, so a second call with the same trigger replaces the state. A
    // flag that is already set is not consumed here; the state changes at the next SetTrigger.
    transitions_[std::move(trigger)] = std::move(state);
}

// Both failures log and return null, which the setters treat as a skip and the getters as false or
// zero. Reads therefore warn too; HasParameter tests a name silently.
const Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type) const
{
    auto found = parameters_.find(name);
    if (found == parameters_.end()) {
        Log::Warning("Animator parameter \"" + std::string(name) + "\" does not exist on " + Name() + ".");
        return nullptr;
    }
    if (found->second.type != type) {
        Log::Warning("Animator parameter \"" + std::string(name) + "\" on " + Name() + " is not a " + TypeName(type) + ".");
        return nullptr;
    }
    return &found->second;
}

Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type)
{
    // Without std::as_const this call would pick the same overload and recurse forever. The cast
    // removes only the const added here.
    return const_cast<Parameter*>(std::as_const(*this).Find(name, type));
}

void Animator::SetTrigger(std::string_view name)
{
    Parameter* trigger = Find(name, AnimatorParameterType::Trigger);
    if (!trigger) return;
    // The current state is not looked at. With "Wave" leading to "Waving", the state becomes
    // "Waving" and IsTriggerSet("Wave") stays false afterwards; with no transition the flag is
    // left set instead.
    if (auto transition = transitions_.find(name); transition != transitions_.end()) {
        state_ = transition->second;
        trigger->flag = false;
        return;
    }
    trigger->flag = true;
}

void Animator::ResetTrigger(std::string_view name)
{
    if (Parameter* trigger = Find(name, AnimatorParameterType::Trigger)) trigger->flag = false;
}

bool Animator::IsTriggerSet(std::string_view name) const
{
    const Parameter* trigger = Find(name, AnimatorParameterType::Trigger);
    return trigger && trigger->flag;
}

void Animator::SetBool(std::string_view name, bool value)
{
    if (Parameter* parameter = Find(name, AnimatorParameterType::Bool)) parameter->flag = value;
}

bool Animator::GetBool(std::string_view name) const
{
    const Parameter* parameter = Find(name, AnimatorParameterType::Bool);
    return parameter && parameter->flag;
}

void Animator::SetFloat(std::string_view name, float value)
{
    // Tested before the lookup, so NaN for an undeclared name logs this warning alone. Infinities
    // pass through and are stored.
    if (std::isnan(value)) {
        Log::Warning("Animator parameter \"" + std::string(name) + "\" on " + Name() + " was given NaN; it keeps its value.");
        return;
    }
    if (Parameter* parameter = Find(name, AnimatorParameterType::Float)) parameter->number = value;
}

float Animator::GetFloat(std::string_view name) const
{
    const Parameter* parameter = Find(name, AnimatorParameterType::Float);
    return parameter ? parameter->number : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value)
{
    if (Parameter* parameter = Find(name, AnimatorParameterType::Int)) parameter->integer = value;
}

int Animator::GetInteger(std::string_view name) const
{
    const Parameter* parameter = Find(name, AnimatorParameterType::Int);
    return parameter ? parameter->integer : 0;
}

}  // namespace Zorvikon
