/*
 * Hands out QD_VERSION_TEXT, a macro the build has to define.
 */
#include "app/run/AppVersion.h"

namespace app
{
const char* AppVersion()
{
    return QD_VERSION_TEXT;
}
} // namespace app
