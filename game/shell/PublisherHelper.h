#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/shared/PublisherType.h"

namespace game
{
// Which publisher this build was made for, and the build symbol of each publisher.
class PublisherHelper
{
public:
    static const std::map<PublisherType, std::string>& PublisherDefines();
    // Fixed when the game is built.
    static PublisherType GetTargetCompany() { return PublisherType::Orvex; }
    // Empty text, with a logged error, for a type the map lacks.
    static std::string GetDefineByPublisher(PublisherType publisherType);
    static std::vector<std::string> GetPublisherDefines();
};
} // namespace game
