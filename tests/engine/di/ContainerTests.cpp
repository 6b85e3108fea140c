#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/TestSupport.h"
#include "engine/di/Container.h"

using engine::di::Container;
using engine::di::Factory;

namespace
{
// Every service below writes what happens to it here, so a test can read the order.
std::vector<std::string>* journal = nullptr;

void Note(const std::string& what)
{
    if (journal)
        journal->push_back(what);
}

struct Wallet
{
    Wallet() { Note("make Wallet"); }
    void Initialize() { Note("init Wallet"); }
    void Dispose() { Note("dispose Wallet"); }
    int coins = 0;
};

struct IShop
{
    virtual ~IShop() = default;
    virtual int Price() const = 0;
};

struct Shop : IShop
{
    Shop() { Note("make Shop"); }
    void Construct(Wallet& wallet, IShop* self) // a pointer parameter is optional
    {
        _wallet = &wallet;
        _self = self;
        Note("construct Shop");
    }
    void Initialize() { Note("init Shop"); }
    void Dispose() { Note("dispose Shop"); }
    int Price() const override { return 5; }
    Wallet* _wallet = nullptr;
    IShop* _self = nullptr;
};

struct Sound
{
    Sound() { Note("make Sound"); }
};

struct Analytics
{
    void Construct(Sound* sound, Wallet* wallet)
    {
        _sound = sound;
        _wallet = wallet;
    }
    Sound* _sound = nullptr;
    Wallet* _wallet = nullptr;
};

struct Lazy
{
    Lazy() { Note("make Lazy"); }
};

class ContainerOrders : public ::testing::Test
{
protected:
    void SetUp() override { journal = &_seen; }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> _seen;
};
} // namespace

TEST_F(ContainerOrders, StartMakesThenInitialisesInBindingOrderAndDisposeFollowsBindingOrder)
{
    Container c;
    c.Bind<Shop>().As<IShop>();
    c.Bind<Wallet>();
    c.Bind<Lazy>(); // no Initialize: made only when asked for
    c.Start();
    // Shop is made first (bound first); making it makes the wallet it needs.
    const std::vector<std::string> afterStart = {"make Shop", "make Wallet", "construct Shop", "init Shop",
                                                 "init Wallet"};
    EXPECT_EQ(_seen, afterStart);
    c.Dispose();
    c.Dispose(); // once only
    const std::vector<std::string> afterDispose = {"make Shop",     "make Wallet", "construct Shop",
                                                   "init Shop",     "init Wallet", "dispose Shop",
                                                   "dispose Wallet"};
    EXPECT_EQ(_seen, afterDispose);
}

TEST_F(ContainerOrders, LazyBindingsWaitForTheFirstRequestAndEagerOnesAreMadeAtStart)
{
    Container c;
    c.Bind<Lazy>();
    c.Bind<Sound>().NonLazy();
    c.Start();
    EXPECT_EQ(_seen, (std::vector<std::string>{"make Sound"}));
    Lazy& first = c.Resolve<Lazy>();
    Lazy& second = c.Resolve<Lazy>();
    EXPECT_EQ(&first, &second) << "a single shared instance";
    EXPECT_EQ(_seen, (std::vector<std::string>{"make Sound", "make Lazy"}));
}

TEST_F(ContainerOrders, AnObjectMadeAfterStartIsInitialisedAtOnce)
{
    Container c;
    c.Start();
    c.Bind<Wallet>();
    c.Resolve<Wallet>();
    EXPECT_EQ(_seen, (std::vector<std::string>{"make Wallet", "init Wallet"}));
}

TEST(ContainerInjection, PointerParametersAreNullWhileUnboundAndFilledOnceBound)
{
    struct Case
    {
        const char* name;
        bool bindSound;
        bool bindWallet;
    };
    const Case cases[] = {
        {"nothing bound", false, false},
        {"sound only", true, false},
        {"wallet only", false, true},
        {"both", true, true},
    };
    for (const Case& k : cases)
    {
        Container c;
        if (k.bindSound)
            c.Bind<Sound>();
        if (k.bindWallet)
            c.Bind<Wallet>();
        Analytics analytics;
        c.Inject(analytics);
        EXPECT_EQ(analytics._sound != nullptr, k.bindSound) << k.name;
        EXPECT_EQ(analytics._wallet != nullptr, k.bindWallet) << k.name;
        if (k.bindSound)
        {
            EXPECT_EQ(analytics._sound, &c.Resolve<Sound>()) << k.name;
        }
    }
}

TEST(ContainerInjection, InterfacesReachTheSameInstanceAndGivenInstancesAreNotCopied)
{
    Container c;
    Wallet wallet;
    c.BindInstance(wallet);
    c.Bind<Shop>().As<IShop>();
    IShop& shop = c.Resolve<IShop>();
    EXPECT_EQ(&shop, static_cast<IShop*>(&c.Resolve<Shop>()));
    EXPECT_EQ(c.Resolve<Shop>()._wallet, &wallet);
    EXPECT_EQ(c.Resolve<Shop>()._self, &shop) << "a service may ask for itself under its interface";
    EXPECT_EQ(shop.Price(), 5);
}

TEST(ContainerInjection, ReInjectingAnExistingObjectSeesTheBindingsOfNow)
{
    Container c;
    Analytics analytics;
    c.Inject(analytics);
    EXPECT_EQ(analytics._sound, nullptr);
    c.Bind<Sound>();
    c.Inject(analytics);
    EXPECT_EQ(analytics._sound, &c.Resolve<Sound>());
}

TEST(ContainerInjection, FactoriesMakeNewObjectsWithAndWithoutAnArgument)
{
    Container c;
    c.BindFactory<std::unique_ptr<Wallet>>(
        std::function<std::unique_ptr<Wallet>()>([] { return std::make_unique<Wallet>(); }));
    c.BindFactory<std::unique_ptr<Wallet>, int>(std::function<std::unique_ptr<Wallet>(int)>(
        [](int coins)
        {
            auto w = std::make_unique<Wallet>();
            w->coins = coins;
            return w;
        }));
    auto& plain = c.Resolve<Factory<std::unique_ptr<Wallet>>>();
    auto& withCoins = c.Resolve<Factory<std::unique_ptr<Wallet>, int>>();
    auto a = plain.Create();
    auto b = plain.Create();
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(withCoins.Create(40)->coins, 40);
}

TEST(ContainerInjection, FromMethodMakesTheSingleInstanceOnce)
{
    Container c;
    int made = 0;
    c.Bind<Wallet>().FromMethod(
        [&](Container&)
        {
            ++made;
            auto w = std::make_unique<Wallet>();
            w->coins = 9;
            return w;
        });
    EXPECT_EQ(c.Resolve<Wallet>().coins, 9);
    c.Resolve<Wallet>();
    EXPECT_EQ(made, 1);
}

TEST(ContainerHierarchy, ChildSeesParentBindingsAndShadowsThemWithoutChangingTheParent)
{
    Container parent;
    parent.Bind<Wallet>();
    Container child(&parent);
    EXPECT_EQ(&child.Resolve<Wallet>(), &parent.Resolve<Wallet>());
    Wallet own;
    child.BindInstance(own);
    EXPECT_EQ(&child.Resolve<Wallet>(), &own);
    EXPECT_NE(&parent.Resolve<Wallet>(), &own);
    EXPECT_FALSE(parent.IsBound<Sound>());
    child.Bind<Sound>();
    EXPECT_TRUE(child.IsBound<Sound>());
    EXPECT_FALSE(parent.IsBound<Sound>());
}

TEST(ContainerHierarchy, AParentServiceFirstAskedForThroughAChildTakesOnlyTheParentsBindings)
{
    // The parent's service outlives the child: it must not keep pointers to the child's objects.
    Container parent;
    parent.Bind<Analytics>();
    parent.Bind<Wallet>();
    Analytics* analytics = nullptr;
    {
        Container child(&parent);
        child.Bind<Sound>();
        analytics = &child.Resolve<Analytics>();
    }
    EXPECT_EQ(analytics, &parent.Resolve<Analytics>());
    EXPECT_EQ(analytics->_sound, nullptr);
    EXPECT_EQ(analytics->_wallet, &parent.Resolve<Wallet>());
}

TEST(ContainerErrors, AnUnmakeableBindingIsReportedAndResolvesToNothing)
{
    struct NeedsArgument
    {
        explicit NeedsArgument(int) {}
    };
    Container c;
    c.Bind<NeedsArgument>();
    {
        testsupport::ExpectLoggedErrors guard({"has no way to be made"});
        EXPECT_EQ(c.TryResolve<NeedsArgument>(), nullptr);
        EXPECT_EQ(guard.Count(), 1);
    }
    EXPECT_EQ(c.TryResolve<Sound>(), nullptr) << "unbound is simply null, not an error";
}
