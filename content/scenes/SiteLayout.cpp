/*
 * Keeps one constant layout, built on first use, for both scenes.
 */
#include "content/scenes/SiteLayout.h"

namespace content
{
const SiteLayout& SiteLayout::Standard()
{
    static const SiteLayout layout{};
    return layout;
}
} // namespace content
