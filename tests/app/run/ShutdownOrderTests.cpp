// At the end of a run the game's objects are destroyed before the game that gave them their
// services: a component may still reach those services while it is destroyed.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/run/Application.h"
#include "app/run/Launcher.h"
#include "engine/core/World.h"
#include "tests/TestSupport.h"

namespace app
{
namespace
{
using Journal = std::vector<std::string>;

// Stands for a game service (the day's blackboard) held by the game root.
struct GameService
{
    explicit GameService(Journal& log) : journal(log) {}
    GameService(const GameService&) = delete;
    GameService& operator=(const GameService&) = delete;
    ~GameService() { journal.push_back("service gone"); }
    Journal& journal;
};

class UsesServiceOnDestroy : public engine::Component
{
public:
    UsesServiceOnDestroy(GameService& service, Journal& journal) : _service(service), _journal(journal) {}

protected:
    void OnDestroy() override
    {
        _journal.push_back(_service.journal.empty() ? "object gone" : "object gone late");
    }

private:
    GameService& _service;
    Journal& _journal;
};

TEST(ShutdownOrder, ObjectsGoBeforeTheServicesOfTheGameThatMadeThem)
{
    Journal journal;
    auto install = [&journal](Application& application) -> std::shared_ptr<void>
    {
        auto service = std::make_shared<GameService>(journal);
        engine::GameObject& object = application.GetWorld().CreateObject("Row");
        object.AddComponent<UsesServiceOnDestroy>(*service, journal);
        return service;
    };
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(Launcher::Main({"--headless", "--frames", "2"}, out, err, install), 0);
    EXPECT_EQ(journal, (Journal{"object gone", "service gone"}));
}
} // namespace
} // namespace app
