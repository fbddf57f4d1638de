#include "standin/host/window/libraries.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include "platform/framework/ui/gdi.h"

namespace standin {

namespace {

using Commands = std::vector<LibraryCommands::Command>;

constexpr unsigned kSizeClass24 = 1;
constexpr WORD kEndOfToolbar = 0xFFFF;

void FreeMenu(HMENU menu)
{
    DestroyMenu(menu);
}

Commands ReadMenu(const Library& library)
{
    const auto menuId = library.Export<unsigned __stdcall()>("LIBRARYID");
    const OwnedHandle<HMENU, FreeMenu> menu(menuId ? LoadMenuW(library.Module(), MAKEINTRESOURCEW(menuId())) : nullptr);
    if (!menu)
        return {{1, L"Run..."}};

    Commands commands;
    for (int i = 0; i < GetMenuItemCount(menu.get()); ++i) {
        wchar_t text[256] = {};
        GetMenuStringW(menu.get(), i, text, std::size(text), MF_BYPOSITION);
        commands.push_back({GetMenuItemID(menu.get(), i), text});
    }
    return commands;
}

Commands ReadToolbar(const Library& library, const Commands& menu)
{
    const HMODULE module = library.Module();
    const auto toolbarId = library.Export<int __stdcall(int, int)>("LibToolBarId");
    const HRSRC resource = toolbarId ? FindResourceW(module, MAKEINTRESOURCEW(toolbarId(1, 0)), RT_RCDATA) : nullptr;
    if (!resource)
        return {};

    const std::span ids(static_cast<const WORD*>(LockResource(LoadResource(module, resource))),
                        SizeofResource(module, resource) / sizeof(WORD));
    Commands buttons;
    for (const WORD id : std::span(ids.begin(), std::ranges::find(ids, kEndOfToolbar))) {
        const auto item = std::ranges::find(menu, id, &LibraryCommands::Command::id);
        buttons.push_back({id, item == menu.end() ? L"" : item->text});
    }
    return buttons;
}

LibraryCommands ReadCommands(const Library& library)
{
    LibraryCommands commands;
    commands.menu = ReadMenu(library);
    commands.toolbar = ReadToolbar(library, commands.menu);
    if (const auto firstBitmap = library.Export<unsigned __stdcall(unsigned)>("LibraryBmpBeginID"))
        commands.firstBitmap = firstBitmap(kSizeClass24);
    return commands;
}

} // namespace

Libraries::Libraries()
{
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(StageFolder() + L"\\libs", noFolder)) {
        if (entry.path().extension() != L".vlx")
            continue;
        if (auto library = Library::Load(entry.path().wstring())) {
            LibraryCommands commands = ReadCommands(*library);
            m_loaded.push_back({std::move(library), std::move(commands)});
        } else {
            m_failures.push_back(entry.path().wstring());
        }
    }
    std::ranges::stable_sort(m_loaded, std::greater(), [](const LoadedLibrary& loaded) {
        return loaded.commands.menu.size() + loaded.commands.toolbar.size();
    });
}

const Library* Libraries::OwnerOf(HostRef object) const
{
    const std::optional<LibraryData> data = DataOf(object);
    if (!data)
        return nullptr;
    for (const LoadedLibrary& loaded : m_loaded) {
        if (loaded.library->Name() == data->name || loaded.library->DisplayName() == data->name)
            return loaded.library.get();
    }
    return nullptr;
}

} // namespace standin
