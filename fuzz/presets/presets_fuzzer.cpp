// The file of preset-value menus.

#include "objdialog/presets/menu_file.h"
#include "platform/framework/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CTextFile file;
    // The bytes become the file's text without touching the disk, and menu number 1 is requested.
    file.Attach(std::string(data, data + size));
    cStringTree root;
    ReadMenu(file, root, 1);
    return 0;
}
