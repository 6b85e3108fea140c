#pragma once
#include "game/config/IPublisherRemoteValues.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game
{
// One remote variable: its key and built-in default. Every read asks the SDK again, so a value the
// SDK learns during the run takes effect at its next use; nothing is cached here.
template <typename T> struct RemoteVariable
{
    std::string_view Key;
    T Default;

    T Value(const IPublisherRemoteValues& sdk) const;
};

template <> inline bool RemoteVariable<bool>::Value(const IPublisherRemoteValues& sdk) const
{
    return sdk.GetBool(Key, Default);
}

template <> inline std::int32_t RemoteVariable<std::int32_t>::Value(const IPublisherRemoteValues& sdk) const
{
    return sdk.GetInt(Key, Default);
}

template <> inline double RemoteVariable<double>::Value(const IPublisherRemoteValues& sdk) const
{
    return sdk.GetDouble(Key, Default);
}

// A text variable whose default is one of the shipped balance documents (assets/balance/<Key>.json).
struct RemoteDocumentVariable
{
    std::string_view Key;

    std::string Default() const;
    std::string Value(const IPublisherRemoteValues& sdk) const;
};
} // namespace game
