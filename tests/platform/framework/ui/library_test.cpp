/*
 * Loads a library that opens a window of its own, unloads it, and then reads the story it left in
 * an environment variable to check the order of construction, start, exit and destruction.
 */
#include "platform/framework/ui/dialog.h"
#include "platform/framework/ui/resources.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

TEST(Library, LivesBetweenItsGlobalsUsesItsOwnResourcesAndLeavesNoWindowClass)
{
    CDialog parent(100);
    ASSERT_TRUE(parent.Create(nullptr));
    const HMODULE library = ::LoadLibraryA(TEST_MODULE);
    ASSERT_NE(library, nullptr);
    const auto entry = reinterpret_cast<void*>(::GetProcAddress(library, "UseWindows"));
    reinterpret_cast<void(__stdcall*)(HWND)>(entry)(parent.GetSafeHwnd());
    ::FreeLibrary(library);

    wchar_t story[256] = {};
    ::GetEnvironmentVariableW(L"LIFE_CYCLE", story, std::size(story));
    EXPECT_STREQ(story, L"built;init;from the library;exit;destroyed;");
    WNDCLASSW windowClass{};
    EXPECT_FALSE(::GetClassInfoW(library, L"PlotixPropList", &windowClass));
    // Text 1 differs between the library and the program, so a lookup still bound to the unloaded
    // library would fail here.
    EXPECT_EQ(ui::LoadText(1), L"from the program");
    EXPECT_EQ(ui::LoadText(2), L"");
}

} // namespace
