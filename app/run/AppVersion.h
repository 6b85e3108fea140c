#pragma once

namespace app
{
// The version text printed by --version.
const char* AppVersion();
} // namespace app
