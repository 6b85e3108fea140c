#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/fracture/SlabCutter.h"

namespace engine
{
class World;
class FractureRoot;
class FractureShard;

// The World's fracture service: the notification raised whenever a shard of any root is freed,
// and the shared cache of cut slabs. Register one per World (it sets itself as the service).
class FractureSystem
{
public:
    using ShardActivatedHandler = std::function<void(FractureShard& shard, FractureRoot& root)>;

    // Ends the subscription when dropped or released; safe to outlive the system.
    class Subscription
    {
    public:
        Subscription() = default;
        ~Subscription() { Release(); }
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

        void Release();
        bool IsActive() const;

    private:
        friend class FractureSystem;
        struct Handlers;
        Subscription(std::weak_ptr<Handlers> handlers, std::uint64_t id)
            : _handlers(std::move(handlers)), _id(id)
        {
        }

        std::weak_ptr<Handlers> _handlers;
        std::uint64_t _id = 0;
    };

    explicit FractureSystem(World& world);
    ~FractureSystem();
    FractureSystem(const FractureSystem&) = delete;
    FractureSystem& operator=(const FractureSystem&) = delete;

    // Handlers run in subscription order; one added while the notification runs waits for the next.
    [[nodiscard]] Subscription SubscribeShardActivated(ShardActivatedHandler handler);
    void RaiseShardActivated(FractureShard& shard, FractureRoot& root);

    SlabCutter& Cutter() { return _cutter; }
    std::shared_ptr<const SlabCut> Cut(const SlabCutDesc& desc) { return _cutter.CutCached(desc); }

private:
    World& _world;
    std::shared_ptr<Subscription::Handlers> _handlers;
    SlabCutter _cutter;
};
} // namespace engine
