/*
 * Checks how sheet coordinates become pixels and what painting leaves behind. FitInto gives the
 * transform, which turns y over because pixel rows grow downwards, and PaintSheet draws through it
 * into a bitmap that the tests read back. The window test sends a group down a similar path to a
 * real device context. The last test covers the reverse question, which object lies at a point.
 */
#include "tests/standin/host/core/fixture.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

/// A white picture of 200 by 100 pixels.
class Picture {
public:
    Picture()
    {
        // A new memory context holds a bitmap of a single pixel, so without this there would be
        // nothing to paint on.
        SelectObject(m_context, m_bitmap);
        PatBlt(m_context, 0, 0, 200, 100, WHITENESS);
    }
    ~Picture()
    {
        // The context goes first, since a bitmap can't be deleted while it is selected into one.
        DeleteDC(m_context);
        DeleteObject(m_bitmap);
    }

    HDC Context() const { return m_context; }

    bool HasInk(int left, int top, int right, int bottom) const
    {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (GetPixel(m_context, x, y) != kWhite)
                    return true;
        return false;
    }

private:
    HDC m_context = CreateCompatibleDC(nullptr);
    HBITMAP m_bitmap = CreateBitmap(200, 100, 1, 32, nullptr);
};

} // namespace

TEST(HostPainting, TheFitHasWholePixelsAndIsCentred)
{
    // 333 by 1000 in 200 by 100: 33 pixels wide, from (200 - 33) / 2.
    const Transform tall = FitInto({{100, 0}, {433, 1000}}, 200, 100);
    EXPECT_THAT(tall({100, 0}), IsAt(83, 100));
    EXPECT_THAT(tall({433, 1000}), IsAt(116, 0));

    // 1000 by 108: 21 pixels high, standing on 100 - (100 - 21) / 2.
    const Transform wide = FitInto({{0, -8}, {1000, 100}}, 200, 100);
    EXPECT_THAT(wide({0, -8}), IsAt(0, 61));
    EXPECT_THAT(wide({1000, 100}), IsAt(200, 40));

    // An extent without height is scaled by its width alone and centred vertically. One without
    // any size lands in the middle, with no division by zero.
    EXPECT_THAT(FitInto({{0, 7}, {50, 7}}, 200, 100)({50, 7}), IsAt(200, 50));
    EXPECT_THAT(FitInto({{3, 7}, {3, 7}}, 200, 100)({3, 7}), IsAt(100, 50));
}

TEST(HostPainting, EachKindOfObjectLeavesInkWhereItLies)
{
    InsertText(R"(
        fill 255, 0, 0, 0, 50, 40, 50, 40, 100, 0, 100
        circle 70, 75, 20
        hatch 5, 45, 100, 50, 140, 50, 140, 100, 100, 100
        text 150, 60, 20, 0, "ЖЖ"
        style 515
        line 0, 20, 200, 20)");
    const Picture picture;
    // The scale is 1 here, so sheet height y is found at pixel row 100 - y.
    PaintSheet(picture.Context(), FitInto({{0, 0}, {200, 100}}, 200, 100));

    EXPECT_EQ(GetPixel(picture.Context(), 20, 25), kRed);
    EXPECT_TRUE(picture.HasInk(48, 24, 52, 26));
    // The circle's centre stays white, as only its outline is drawn.
    EXPECT_FALSE(picture.HasInk(65, 20, 75, 30));
    EXPECT_TRUE(picture.HasInk(115, 20, 125, 30));
    EXPECT_TRUE(picture.HasInk(150, 20, 172, 40));
    // The line at height 20 would cross row 80, but its style leaves no ink.
    EXPECT_FALSE(picture.HasInk(0, 55, 200, 100));
}

TEST(HostPainting, AGroupIsFittedIntoAWindow)
{
    const HWND window =
        CreateWindowExW(WS_EX_NOACTIVATE, L"STATIC", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    // Other tests on this display count on keeping the focus.
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    ASSERT_TRUE(DrawGroupInWindow(window, InsertText("fill 255, 0, 0, 5000, 0, 6000, 0, 6000, 1000, 5000, 1000")));

    const HDC context = GetDC(window);
    // The square is fitted to 100 by 100 pixels, from 50 to 150. The samples lie three pixels to
    // either side of each edge.
    for (const auto& [x, colour] : {std::pair{47, kWhite}, {53, kRed}, {147, kRed}, {153, kWhite}})
        EXPECT_EQ(GetPixel(context, x, 50), colour) << x;
    ReleaseDC(window, context);
    DestroyWindow(window);
}

TEST(HostPainting, PickingPrefersALineToAnExtent)
{
    const HostRef line = AddLine({40, 0}, {40, 100});
    const HostRef circle = Members(InsertText("circle 50, 50, 50"))[0];

    // The point is inside the circle's extent and the circle was drawn later, yet the line one
    // unit away wins. At x = 70 only the extent is left, and x = 110 is beyond it by more than the
    // reach of 2.
    EXPECT_EQ(ObjectAt({41, 50}, 2), line);
    EXPECT_EQ(ObjectAt({70, 50}, 2), circle);
    EXPECT_EQ(ObjectAt({110, 50}, 2), 0);
}
