/*
 * Checks that the control texts of three dialogs fit their controls in the font used for them, and
 * that the numbered bitmaps and cursors load, the command pictures with the right size and colour
 * depth.
 */
#include "platform/framework/ui/dialog.h"
#include "platform/framework/ui/resources.h"
#include "resources/plotix/resource_ids.h"
#include "tests/support/printers.h"

namespace {

int TextWidth(const CString& text, HFONT font)
{
    const CClientDC dc(nullptr);
    // Text is measured in whatever font the device context holds, so the font must be selected
    // first.
    const ScopedSelection selection(dc, font);
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.GetString(), text.GetLength(), &size);
    return size.cx;
}

TEST(PlotixResources, NoTextOfADialogIsClipped)
{
    for (const int id : {IDD_OBJECT, IDD_CONSTRUCT_3D, IDD_SETTINGS}) {
        CDialog dialog(id);
        ASSERT_TRUE(dialog.Create(nullptr)) << id;
        const CFont bold = CopyFont(dialog.GetFont(), FW_BOLD);

        for (WindowRef control(::GetWindow(dialog.GetSafeHwnd(), GW_CHILD)); control;
             control = WindowRef(::GetWindow(control.GetSafeHwnd(), GW_HWNDNEXT))) {
            const int controlId = control.GetDlgCtrlID();
            // Bold text is wider, so these labels are measured in bold. The range test relies on
            // their identifiers being consecutive.
            const bool getsBold = id == IDD_OBJECT && controlId >= IDC_LENGTH_LABEL && controlId <= IDC_HEIGHT_LABEL;
            EXPECT_LE(TextWidth(control.GetText(), getsBold ? bold.get() : dialog.GetFont()),
                      Width(control.GetClientRect()))
                << control.GetText();
        }
    }
}

TEST(PlotixResources, HaveThePicturesThatTheHostLoadsByNumber)
{
    for (const auto& [first, size] : {std::pair(1000, 16), {2000, 24}, {3000, 32}, {4000, 48}}) {
        for (const int command : {1, 2, 3, 5, 6}) {
            // The number is the base of the size plus the command: 2000 + 3 loads 2003, expected
            // as 24 by 24 at 24 bits. The DIB section flag keeps the resource's own depth instead
            // of converting it to the screen's.
            const CBitmap bitmap = ui::LoadBitmapResource(first + command, 0, 0, LR_CREATEDIBSECTION);
            BITMAP info{};
            ::GetObjectW(bitmap.get(), sizeof info, &info);
            EXPECT_EQ(std::tuple(info.bmWidth, info.bmHeight, info.bmBitsPixel),
                      std::tuple(size, size, size == 16 ? 8 : 24))
                << first + command;
        }
    }
    for (const int hint : {7037, 7038})
        EXPECT_TRUE(ui::LoadBitmapResource(hint)) << hint;
    for (const int cursor : {7028, 7031, 7032})
        EXPECT_TRUE(::LoadCursorW(ui::ThisModule(), MAKEINTRESOURCEW(cursor))) << cursor;
}

} // namespace
