#pragma once
// Test helper: writes down, by object name, what enters and leaves the trigger on its object.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace physicstest
{
class TriggerLog : public engine::Component
{
public:
    void OnTriggerEnter(engine::Collider& other) override { entered.push_back(other.Owner().Name()); }
    void OnTriggerExit(engine::Collider& other) override { left.push_back(other.Owner().Name()); }

    std::vector<std::string> entered;
    std::vector<std::string> left;
};
} // namespace physicstest
