#include "shell/level/lib_string.h"

#include "platform/framework/ui/resources.h"
#include "platform/vardel/api2d.h"

const wchar_t* LoadLibString(int id)
{
    constexpr int kCapacity = 512;
    static wchar_t buffer[kCapacity];
    // When the host fails, the previous string must not pass for this one.
    buffer[0] = L'\0';
    LoadLibraryString(ui::ThisModule(), id, buffer, kCapacity);
    buffer[kCapacity - 1] = L'\0';
    return buffer;
}
