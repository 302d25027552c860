/*
 * Sorts the creation of a mutex into three outcomes and keeps the handle open only if this call
 * created it.
 */
#include "platform/named_mutex.h"

#include "platform/win32_constants.h"

namespace tavrino::platform {

NamedMutex acquire_named_mutex(ShellApi& api, const std::u16string& name)
{
    NamedMutex result;
    result.handle = api.create_mutex(true, name);
    if (result.handle == 0)
        return result;
    // An existing mutex also yields a valid handle, so the last error must be checked before
    // another call can change it.
    if (api.get_last_error() == win32::ERROR_ALREADY_EXISTS) {
        api.close_handle(result.handle);
        result.handle = 0;
        result.outcome = NamedMutex::Outcome::AlreadyExists;
        return result;
    }
    result.outcome = NamedMutex::Outcome::Created;
    return result;
}

} // namespace tavrino::platform
