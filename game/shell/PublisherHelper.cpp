/*
 * Maps publisher types to their define strings, for one type or as a full list.
 */
#include "game/shell/PublisherHelper.h"

#include "engine/core/Log.h"

namespace game
{
const std::map<PublisherType, std::string>& PublisherHelper::PublisherDefines()
{
    // Built once, on the first call, and shared by both lookups.
    static const std::map<PublisherType, std::string> defines = {{PublisherType::None, ""},
                                                                 {PublisherType::Orvex, "Orvex"}};
    return defines;
}

std::string PublisherHelper::GetDefineByPublisher(PublisherType publisherType)
{
    auto it = PublisherDefines().find(publisherType);
    if (it != PublisherDefines().end())
        return it->second;
    // An unknown type is logged and yields an empty string instead of an exception.
    engine::Log::Error("Not found define for PublisherType - " + EnumToString(publisherType));
    return {};
}

std::vector<std::string> PublisherHelper::GetPublisherDefines()
{
    std::vector<std::string> symbols;
    // The map sorts by key, so the list follows the enum's order.
    for (const auto& [type, symbol] : PublisherDefines())
        symbols.push_back(symbol);
    return symbols;
}
} // namespace game
