// The price display's advert watch and the balance counter's punch.
#include <gtest/gtest.h>

#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/World.h"
#include "game/economy/CurrencySettings.h"
#include "game/services/IAdvertisingService.h"
#include "game/ui/UICurrencyElement.h"
#include "game/ui/UICurrencyItem.h"

namespace game
{
namespace
{
constexpr float FRAME = 1.0f / 60.0f;

// One flag decides both whether a rewarded advert is available and what the callback is told. The
// callback runs inside the call, so no frame is needed for its answer.
class Adverts : public IAdvertisingService
{
public:
    void Init() override {}
    void ShowRewarded(const std::string&, std::function<void(bool)> callback) override { callback(rewarded); }
    bool IsRewardedAvailable() override { return rewarded; }
    void ShowInterstitial(const std::string&) override {}
    bool IsInterstitialAvailable() override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
    bool rewarded = false;
};

struct PriceDisplayTest : testing::Test
{
    engine::World world;
    Adverts adverts;
    // Gem and Free have no entry here although the group test sets both up, so choosing the group
    // must not depend on finding one.
    CurrencySettings currencies{{{CurrencyType::Coin, "Coin", "", ""}, {CurrencyType::Ads, "Play", "", ""}}};
    UICurrencyElement* element = nullptr;
    engine::GameObject* currency = nullptr;
    engine::GameObject* ads = nullptr;
    engine::GameObject* ready = nullptr;
    engine::GameObject* notReady = nullptr;
    engine::GameObject* free = nullptr;
    engine::ui::Label* label = nullptr;

    engine::GameObject& Child(engine::GameObject& parent, const char* name)
    {
        return world.CreateObject(name, &parent.GetTransform());
    }
    void SetUp() override
    {
        // The services and parts are all handed over before EndBuild, so the element is complete
        // when the build closes.
        world.BeginBuild();
        engine::GameObject& root = world.CreateObject("Price");
        currency = &Child(root, "Currency");
        engine::GameObject& text = Child(*currency, "Label");
        text.AddComponent<engine::ui::RectTransform>();
        label = &text.AddComponent<engine::ui::Label>();
        ads = &Child(root, "Ads");
        ready = &Child(*ads, "Ready");
        notReady = &Child(*ads, "NotReady");
        free = &Child(root, "Free");
        element = &root.AddComponent<UICurrencyElement>();
        element->Construct(&currencies, &adverts);
        UICurrencyElement::Parts parts;
        parts.currencyGroup = currency;
        parts.currencyLabel = label;
        parts.adsGroup = ads;
        parts.adsAvailable = ready;
        parts.adsUnavailable = notReady;
        parts.freeGroup = free;
        element->SetParts(parts);
        world.EndBuild(nullptr);
    }
};

TEST_F(PriceDisplayTest, EachCurrencyShowsItsOwnGroup)
{
    struct Case
    {
        CurrencyType type;
        bool currencyShown;
        bool adsShown;
        bool freeShown;
    } cases[] = {{CurrencyType::Coin, true, false, false},
                 {CurrencyType::Gem, true, false, false},
                 {CurrencyType::Ads, false, true, false},
                 {CurrencyType::Free, false, false, true}};
    // One element goes through all the rows, so each Setup also has to hide what the row before it
    // showed: the Ads row, for instance, must switch off the currency group left by Gem.
    for (const Case& c : cases)
    {
        element->Setup(PriceData(c.type, 1500.0f));
        EXPECT_EQ(currency->IsActiveSelf(), c.currencyShown) << static_cast<int>(c.type);
        EXPECT_EQ(ads->IsActiveSelf(), c.adsShown) << static_cast<int>(c.type);
        EXPECT_EQ(free->IsActiveSelf(), c.freeShown) << static_cast<int>(c.type);
    }
    // The loop ended on Free, so the coin price is set again before its text is read. 1500 is
    // shortened to thousands: 1500 / 1000 gives 1.5K.
    element->Setup(PriceData(CurrencyType::Coin, 1500.0f));
    EXPECT_EQ(label->Text(), "1.5K");
}

TEST_F(PriceDisplayTest, AnAdvertPriceSwitchesToReadyInTheFirstFrameAnAdvertIsThere)
{
    // Setup picks the mark itself; both are checked before any frame has run.
    element->Setup(PriceData(CurrencyType::Ads, 0.0f));
    EXPECT_TRUE(notReady->IsActiveSelf());
    EXPECT_FALSE(ready->IsActiveSelf());
    // Ten frames without an advert must neither change the marks nor end the watch, or the switch
    // below would not happen.
    for (int i = 0; i < 10; ++i)
        world.RunFrame(FRAME);
    EXPECT_TRUE(notReady->IsActiveSelf()) << "still none";
    // The flag changes between frames and just one frame follows, so a watch that looked less
    // often than once a frame could miss it.
    adverts.rewarded = true;
    world.RunFrame(FRAME);
    EXPECT_TRUE(ready->IsActiveSelf());
    EXPECT_FALSE(notReady->IsActiveSelf());
}

TEST_F(PriceDisplayTest, ANewPriceStopsTheWatch)
{
    element->Setup(PriceData(CurrencyType::Ads, 0.0f));
    // Replaces the advert price while its watch is still waiting. Were that watch left running,
    // the next frame would find an advert and turn the ready mark on.
    element->Setup(PriceData(CurrencyType::Coin, 10.0f));
    adverts.rewarded = true;
    world.RunFrame(FRAME);
    EXPECT_FALSE(ready->IsActiveSelf()) << "the old watch no longer switches the advert marks";
}

// Its number is a plain field, so a test can change it between refreshes without a real balance
// behind it.
class CountingItem : public UICurrencyItem
{
public:
    int Count() const override { return count; }
    void OnButtonClicked() override {}
    int count = 5;
};

TEST(CurrencyItemTest, TheNumberPunchesOnlyWhenItChanges)
{
    engine::World world;
    world.BeginBuild();
    engine::GameObject& object = world.CreateObject("Coins");
    engine::GameObject& text = world.CreateObject("Count", &object.GetTransform());
    text.AddComponent<engine::ui::RectTransform>();
    auto& label = text.AddComponent<engine::ui::Label>();
    auto& item = object.AddComponent<CountingItem>();
    // The first part is left null; the number and its punches are checked through the label alone.
    item.SetParts(nullptr, &label);
    world.EndBuild(nullptr);

    // The first refresh fills in the starting 5 and the second repeats it. Neither counts as a
    // change, so the punch count stays at 0.
    item.Refresh();
    item.Refresh();
    EXPECT_EQ(item.Punches(), 0) << "a window's refresh with the same number";
    EXPECT_EQ(label.Text(), "5");
    // The first refresh after this sees 5 become 1250 and punches; the second sees the same number
    // again, so the total is 1. In thousands, 1250 reads 1.25K.
    item.count = 1250;
    item.Refresh();
    item.Refresh();
    EXPECT_EQ(item.Punches(), 1);
    EXPECT_EQ(label.Text(), "1.25K");
}
} // namespace
} // namespace game
