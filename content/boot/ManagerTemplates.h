#pragma once
namespace engine
{
class World;
}

namespace content
{
// The spawn templates of the persistent managers, under "InjectedManagers/<TypeName>". Each
// builds one object with its manager; the project container makes them once at start-up.
class ManagerTemplates
{
public:
    static void Register(engine::World& world);
};
} // namespace content
