/*
 * Fills one palette per environment. Each factory starts from a default SitePalette, overwrites
 * the colours and the lighting, and returns it by value, so callers share no state. For picks the
 * factory, and StaticSiteScene::Build passes the result to PropBuilder for the props and its
 * lighting to the renderer. A field that a factory leaves out keeps the default from the header.
 */
#include "content/look/SitePalette.h"

namespace content
{
namespace
{
using engine::Color;
} // namespace

SitePalette SitePalette::Desert()
{
    // The cap rules are not set here, so the desert keeps the header's values: capEvery 3 and
    // capFromRise 0.3. Flank boulders in the front 30 percent of a ridge therefore get no cap.
    SitePalette p;
    p.ground = Color::FromHex(0xEFCB8F);
    p.groundPattern = Color::FromHex(0xE2B576);
    p.path = Color::FromHex(0xD9A868);
    p.pad = Color::FromHex(0xC9B8A0);
    p.mountain = Color::FromHex(0xD08A55);
    p.mountainPattern = Color::FromHex(0xB86F40);
    p.mountainCap = Color::FromHex(0xF0C08A);
    p.sideRock = Color::FromHex(0xC27B4A);
    p.fencePost = Color::FromHex(0x9A6B43);
    p.fenceRail = Color::FromHex(0xC08A55);
    p.wood = Color::FromHex(0xA87446);
    p.plant = Color::FromHex(0x6DAA4A);
    p.plantAccent = Color::FromHex(0xF27B9B); // cactus flowers
    p.wallLight = Color::FromHex(0xF6E6CC);
    p.roof = Color::FromHex(0xD9573B);
    p.metal = Color::FromHex(0x8E98A6);
    p.darkMetal = Color::FromHex(0x4A4F5A);
    p.accent = Color::FromHex(0xF6C12F);
    p.accentSoft = Color::FromHex(0x41A6D9);
    p.fuel = Color::FromHex(0xE2402E);
    p.locked = Color::FromHex(0xB7AFA5);
    // A bright afternoon: warm sun, soft wide shadows, a clear blue sky fading to haze.
    p.lighting.sunDirection = engine::Vec3(0.45f, -0.8f, 0.35f);
    p.lighting.sunColor = Color::FromHex(0xFFF1D6);
    p.lighting.sunIntensity = 0.85f;
    p.lighting.skyTop = Color::FromHex(0x3F93E6);
    p.lighting.skyHorizon = Color::FromHex(0xF5DDB8);
    p.lighting.ambientSky = Color::FromHex(0xA9C4E0);
    p.lighting.ambientGround = Color::FromHex(0xD8A870);
    p.lighting.ambientIntensity = 0.6f;
    p.lighting.fogColor = Color::FromHex(0xF3DDBA);
    p.lighting.fogStart = 55.0f;
    p.lighting.fogEnd = 160.0f;
    p.lighting.shadowStrength = 0.45f;
    p.lighting.shadowDistance = 50.0f;
    p.lighting.shadowSoftness = 2.0f;
    return p;
}

SitePalette SitePalette::Winter()
{
    SitePalette p;
    p.ground = Color::FromHex(0xF1F6FA);
    p.groundPattern = Color::FromHex(0xDCE8F2);
    p.path = Color::FromHex(0xC9D6E2);
    p.pad = Color::FromHex(0xAEB8C4);
    p.mountain = Color::FromHex(0x8C97AE);
    p.mountainPattern = Color::FromHex(0x75809A);
    p.mountainCap = Color::FromHex(0xFAFCFF);
    p.sideRock = Color::FromHex(0x8790A6);
    p.fencePost = Color::FromHex(0x7A5236);
    p.fenceRail = Color::FromHex(0x9D6B45);
    p.wood = Color::FromHex(0x8E5E3B);
    p.plant = Color::FromHex(0x2F7D5B);
    p.plantAccent = Color::FromHex(0xFAFCFF); // snow on the branches
    p.wallLight = Color::FromHex(0xE9E3DA);
    p.roof = Color::FromHex(0x3F78C9);
    p.metal = Color::FromHex(0x95A0AF);
    p.darkMetal = Color::FromHex(0x454B57);
    p.accent = Color::FromHex(0xF6C12F);
    p.accentSoft = Color::FromHex(0xE0524A);
    p.fuel = Color::FromHex(0xE2402E);
    p.locked = Color::FromHex(0xA9B1BC);
    // A remainder by 1 is 0 for any seed, so the seed test in BuildMountain passes for each flank
    // boulder. The value is a divisor there and must not be 0.
    p.capEvery = 1; // snow on every rock
    // The front row of a ridge has a small rise, 1.5 / 16 = 0.09 on the small mountain, so the
    // default of 0.3 would leave it bare.
    p.capFromRise = 0.0f;
    // A crisp clear day: cool sun, blue shadows from a bright sky, pale horizon.
    p.lighting.sunDirection = engine::Vec3(0.4f, -0.78f, 0.45f);
    p.lighting.sunColor = Color::FromHex(0xFFF7EC);
    p.lighting.sunIntensity = 0.75f;
    p.lighting.skyTop = Color::FromHex(0x5AA3E8);
    p.lighting.skyHorizon = Color::FromHex(0xE6F1FA);
    p.lighting.ambientSky = Color::FromHex(0xB9D0EA);
    p.lighting.ambientGround = Color::FromHex(0xDCE6F0);
    p.lighting.ambientIntensity = 0.62f;
    p.lighting.fogColor = Color::FromHex(0xE4EEF7);
    p.lighting.fogStart = 55.0f;
    p.lighting.fogEnd = 160.0f;
    p.lighting.shadowStrength = 0.4f;
    p.lighting.shadowDistance = 50.0f;
    p.lighting.shadowSoftness = 2.0f;
    return p;
}

SitePalette SitePalette::For(game::LevelEnvironmentType environment)
{
    // Any value other than Winter gets the desert, so a new environment needs its own branch here.
    return environment == game::LevelEnvironmentType::Winter ? Winter() : Desert();
}
} // namespace content
