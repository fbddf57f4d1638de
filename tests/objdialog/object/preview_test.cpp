/*
 * Checks the preview of the object dialog: where the hot point markers are drawn, how clicks on
 * them pick the base point, and when a drawing must not be made at all. The fixture works out each
 * marker's pixel from the host's arithmetic, then reads colours from the screen or clicks there,
 * so the dialog's own layout is compared with an independent one. Tests that break or close the
 * preview's document also check that nothing strays onto the designer's sheet. The last test feeds
 * plain numbers to PreviewFit without a dialog.
 */
#include "tests/objdialog/object/object_dialog.h"

#include "objdialog/object/preview_fit.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(50, 200, 50);

// The hot points of a door or a wall
constexpr int kMiddle = 0;
constexpr int kFixedEnd = 1;
constexpr int kMovingEnd = 2;

// The type is counted by projection over the drawing's figures; in these tests the door's opening
// layer holds its one arc.
int CountArcs(HostRef drawing)
{
    return std::ranges::count(standin::Figures(drawing), ObjectType::Arc, &standin::Figure::type);
}

class Preview : public ObjectDialog {
protected:
    /// Where the host, by its own arithmetic, draws a hot point; kept inside the frame as a marker is.
    POINT PixelOf(int hotPoint) const
    {
        const RECT frame = WindowRef(Item(IDC_PREVIEW).Handle()).GetClientRect();
        const cPoint2D point = m_object->GetHotPoints().at(hotPoint).point;
        const standin::Point pixel =
            standin::FitInto(standin::Bounds(m_object->GetGroupRef()), frame.right, frame.bottom)({point.x, point.y});
        return {std::clamp<LONG>(pixel.x, 6, frame.right - 6), std::clamp<LONG>(pixel.y, 6, frame.bottom - 6)};
    }

    /// 'R' for a red marker on the hot point, 'G' for a green one, '-' for none.
    char MarkerOn(int hotPoint) const
    {
        const POINT centre = PixelOf(hotPoint);
        const CClientDC dc(Item(IDC_PREVIEW).Handle());
        // Red is tested first at the exact centre. Green is sought 3 to 8 pixels above it, so a
        // green marker need not be green at its centre.
        if (::GetPixel(dc, centre.x, centre.y) == kRed)
            return 'R';
        for (int dy = 3; dy <= 8; ++dy) {
            if (::GetPixel(dc, centre.x, centre.y - dy) == kGreen)
                return 'G';
        }
        return '-';
    }

    // The letters stand for the middle, the fixed end and the moving end, so "RGG" means that the
    // middle is the base point.
    std::string Markers() const { return {MarkerOn(kMiddle), MarkerOn(kFixedEnd), MarkerOn(kMovingEnd)}; }

    void ClickNear(int hotPoint, int dy = 0) const
    {
        POINT point = PixelOf(hotPoint);
        point.y += dy;
        ::MapWindowPoints(Item(IDC_PREVIEW).Handle(), m_window.Handle(), &point, 1);
        m_window.ClickAt(point);
    }
};

TEST_F(Preview, MarkersSitOnTheDrawingAndPickTheBasePoint)
{
    Create([&] {
        EXPECT_EQ(Markers(), "RGG");
        // A click 12 pixels above the marker misses and changes nothing, while one 5 pixels above
        // it still counts as a hit.
        ClickNear(kMovingEnd, -12);
        EXPECT_EQ(Markers(), "RGG");
        ClickNear(kMovingEnd, -5);
        EXPECT_EQ(Markers(), "GGR");
        Ok();
    });
    // The door's far jamb is on the cursor.
    EXPECT_NEAR(standin::Bounds(Place()).high.x, 0, 1e-6);
}

TEST_F(Preview, TwoPointsStartFromTheFixedEndOfThePair)
{
    Create([&] {
        Tree().SelectTreePath(kWall);
        // The moving end is made the base first, so the next check shows that the two-point mode
        // itself puts the base back on the fixed end. From then on both ends are red, and a click
        // cannot change the base.
        ClickNear(kMovingEnd);
        Item(IDC_PLACEMENT_MODE).PickItem(L"Создать по двум точкам");
        EXPECT_EQ(m_object->GetBaseHotPoint(), kFixedEnd);
        EXPECT_EQ(Markers(), "-RR");
        ClickNear(kMovingEnd);
        EXPECT_EQ(m_object->GetBaseHotPoint(), kFixedEnd);

        Tree().SelectTreePath(kColumn);
        // A column offers no two-point mode, so the mode chosen for the wall must fall back to a
        // single point, as the check after the run confirms.
        EXPECT_THAT(Item(IDC_PLACEMENT_MODE).Items(), ElementsAre(L"Создать по точке", L"Создать по точке и углу"));
        Ok();
    });
    EXPECT_EQ(m_mode, PlacementMode::Point);
}

TEST_F(Preview, WithoutHotPointsTheDrawingIsStillShown)
{
    RunWithFlags(kDisableHotPoints, [&] {
        EXPECT_GT(standin::CallCount("DrawGroupInWindow"), 0);
        EXPECT_EQ(Markers(), "---");
        ClickNear(kMovingEnd);
        EXPECT_EQ(m_object->GetBaseHotPoint(), kMiddle);
        Cancel();
    });
}

TEST_F(Preview, ACheckBoxSwitchesItsLayerAndTheMarkersFollow)
{
    Create([&] {
        // The grid has to be shown before the property list is looked up in the window.
        Item(IDC_SHOW_GRID).Click();
        const driver::PropertyList grid(m_window);
        EXPECT_EQ(CountArcs(m_object->GetGroupRef()), 1);
        grid.Toggle(L"Открывание");
        EXPECT_EQ(CountArcs(m_object->GetGroupRef()), 0);
        EXPECT_EQ(Markers(), "RGG");
        Ok();
    });
    // The switched-off layer has to stay off in the placed object, not just in the preview.
    EXPECT_EQ(CountArcs(Place()), 0);
}

TEST_F(Preview, MarkersAreLaidOutAgainWhenALayerChangesTheExtent)
{
    // The box is tied to column 12, which Row fills with 0, so layer 1 starts off and the drawing
    // is 50 high. Switching it on adds a line up to y = 200, which changes the scale and moves
    // every marker.
    ShowOnlyBase(L"mast", L"[DATA_0]\nEDIT_1=P[L]\nFOLDER=f\nPROJECTION=0|#1|f\n" + Row(L"a") +
                              L"[END]\n[PROPERTIES_0]\nCHECK \"Мачта\" A12 L1\n[END]\n");
    WriteTextFile(Library(L"mast"), L"fragment \"f\"\nrect 0, 0, 100, 50\npoint 50, 25, 0\npoint 10, 10, 0\n"
                                    L"point 90, 40, 0\nlayer 1\nline 0, 0, 0, 200\n");
    Create([&] {
        Tree().SelectTreePath({L"mast", L"f"});
        Item(IDC_SHOW_GRID).Click();
        driver::PropertyList(m_window).Toggle(L"Мачта");
        EXPECT_EQ(standin::Bounds(m_object->GetGroupRef()).Height(), 200);
        EXPECT_EQ(Markers(), "RGG");
        Cancel();
    });
}

TEST_F(Preview, ABoxThatNamesNoLayerLeavesLayerZeroAlone)
{
    // The first box starts at 0 and so keeps layer 0 off. The second names no layer; if that were
    // taken as layer 0, toggling it would switch the layer on.
    ShowOnlyBase(L"boxes", L"[DATA_0]\nFOLDER=f\nPROJECTION=0|#1|Стена|План\n" + Row(L"a") +
                               L"[END]\n[PROPERTIES_0]\nCHECK \"Контур\" A12 L0\nCHECK \"Окраска\" A9\n[END]\n");
    Create([&] {
        Tree().SelectTreePath({L"boxes", L"f"});
        Item(IDC_SHOW_GRID).Click();
        driver::PropertyList(m_window).Toggle(L"Окраска");
        EXPECT_FALSE(m_object->IsLayerOn(0));
        Cancel();
    });
}

TEST_F(Preview, NothingIsDrawnWhenItsDocumentDoesNotOpen)
{
    // The failure is set before the dialog opens, so the first drawing, the new row, the toggle
    // and OK all run without a preview document.
    standin::FailCalls("OpenHostDocument");
    Create([&] {
        Tree().SelectTreePath(kWall);
        Item(IDC_SHOW_GRID).Click();
        driver::PropertyList(m_window).Toggle(L"Штриховка");
        Ok();
    });
    EXPECT_EQ(m_object->GetGroup(), 0);
    EXPECT_THAT(standin::SheetObjects(), ElementsAre(m_designersLine));
}

TEST_F(Preview, NothingIsDrawnWhileAnotherDocumentIsCurrent)
{
    Create([&] {
        // With the sheet current, drawing the newly selected wall would land among the designer's
        // objects, so it must be skipped. OK then leaves no buffer to make a group from.
        standin::MakeCurrent(m_sheet);
        Tree().SelectTreePath(kWall);
        Ok();
    });
    EXPECT_FALSE(m_object->MakeGroupFromBuffer());
    EXPECT_THAT(standin::SheetObjects(), ElementsAre(m_designersLine));
}

TEST_F(Preview, NothingIsDrawnOnceItsDocumentIsClosed)
{
    cDlgObject dialog(m_object.get(), /*editMode=*/false, nullptr);
    ASSERT_TRUE(dialog.RunHidden({}, {}, {}, 0, {}));
    // The preview's document is already closed here while the dialog object lives on. Changing the
    // row must still update the object's values but draw nothing.
    EXPECT_THAT(standin::Documents(), ElementsAre(m_sheet));

    const HWND tree = dialog.GetDlgItem(IDC_TREE).GetSafeHwnd();
    TreeView_SelectItem(tree, TreeView_GetNextSibling(tree, TreeView_GetSelection(tree)));
    dialog.Apply(/*closePreview=*/true);
    EXPECT_EQ(m_object->GetParam(db::column::kDesignation).AsText(), L"ДГ 24-10");
    EXPECT_THAT(standin::SheetObjects(), ElementsAre(m_designersLine));
}

TEST_F(Preview, ItsDocumentHasUpdatesSwitchedOffWhenOpenedAndOnBeforeItCloses)
{
    // Recording starts before the dialog opens, or the call made at the opening would be missed.
    standin::StartReceivingArguments();
    HostRef preview = 0;
    Create([&] {
        preview = standin::CurrentDocument();
        Ok();
    });
    ASSERT_NE(preview, m_sheet);
    // Each reached the preview's document, which is there only from its opening to its closing.
    std::vector<std::tuple<unsigned short, long, HostRef>> updates;
    for (const standin::ReceivedArgument& argument : standin::TakeReceivedArguments()) {
        if (argument.call == "SetDocumentUpdates")
            updates.emplace_back(argument.type, argument.value, argument.document);
    }
    EXPECT_THAT(updates, ElementsAre(std::tuple(VT_I4, 0, preview), std::tuple(VT_I4, 1, preview)));
}

TEST(PreviewFit, CentresTheDrawingAndKeepsMarkersInside)
{
    const auto pixel = [](const PreviewFit& fit, double x, double y) {
        // The second argument is the margin, in pixels, that a marker keeps from the frame.
        const POINT point = fit.ToPixel({x, y}, 6);
        return std::pair<int, int>(point.x, point.y);
    };
    // The arguments are the low corner, the size and the frame. The scale is min(300/600, 200/100)
    // = 0.5 and the centre (200, 100) falls on pixel (150, 100). So y = 50 gives 100 + 25 = 125,
    // and x = 500 gives 300, held at 294. The huge values check that the clamp comes before the
    // conversion to whole pixels.
    const PreviewFit wide({-100, 50}, {600, 100}, {300, 200});
    EXPECT_EQ(pixel(wide, 200, 50), std::pair(150, 125));
    EXPECT_EQ(pixel(wide, 500, 150), std::pair(294, 75));
    EXPECT_EQ(pixel(wide, -1e300, -1e300), std::pair(6, 194));

    // Here the height decides: 200/400 = 0.5, so x = 0 lies 25 pixels left of the centre, at 125.
    const PreviewFit tall({0, 0}, {100, 400}, {300, 200});
    EXPECT_EQ(pixel(tall, 0, 200), std::pair(125, 100));
}

} // namespace
