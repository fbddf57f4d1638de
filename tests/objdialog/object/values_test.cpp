/*
 * Checks the values beside the tree: sizes, position, elevation, projections and the property
 * grid. Each test changes fields as a user would, then compares what other fields show, and
 * several follow the values through OK into the object and the placed drawing. The tests trace how
 * one choice limits another: the row gives the sizes, the projection decides which of them are
 * shown and scaled together, and the grid can edit the same parameters. The rule that pairs sizes
 * is also tested alone, as a table of views.
 */
#include "tests/objdialog/object/object_dialog.h"

#include "objdialog/object/shown_sizes.h"

using namespace db::column;

namespace {

const std::vector<int> kSizeCombos = {IDC_LENGTH, IDC_WIDTH, IDC_HEIGHT};

// Bold labels mark the sizes that the current view shows, so the result tells which two sides are
// in view. The ids come back in the order length, width, height.
std::vector<int> BoldLabels(const Window& dialog)
{
    std::vector<int> bold;
    for (const int id : {IDC_LENGTH_LABEL, IDC_WIDTH_LABEL, IDC_HEIGHT_LABEL}) {
        LOGFONTW font{};
        ::GetObjectW(WindowRef(dialog.Item(id).Handle()).GetFont(), sizeof font, &font);
        if (font.lfWeight == FW_BOLD)
            bold.push_back(id);
    }
    return bold;
}

TEST_F(ObjectDialog, TypedValuesReachTheObjectAndTheSheet)
{
    const int result = Create([&] {
        EXPECT_THAT(Item(IDC_LENGTH).Items(), ElementsAre(L"700", L"800", L"900", L"1000"));
        EXPECT_EQ(Item(IDC_LENGTH).Text(), L"900");
        // The stray letter is dropped, the point becomes a comma and the trailing zero goes, so
        // the field reads "1234,5" once the user has moved on to other fields.
        Item(IDC_LENGTH).ReplaceText(L"1x234.50");
        Item(IDC_WIDTH).PickItem(L"380");
        Item(IDC_POSITION).ReplaceText(L"7а");
        EXPECT_EQ(Item(IDC_LENGTH).Text(), L"1234,5");
        Item(IDC_RELATIVE_LEVEL).ReplaceText(L"-1.2");
        // Moving the focus away makes the dialog format the level to three decimals and work out
        // the absolute one.
        Item(IDC_POSITION).Focus();
        EXPECT_EQ(Item(IDC_RELATIVE_LEVEL).Text(), L"-1,200");
        EXPECT_EQ(Item(IDC_ABSOLUTE_LEVEL).Text(), L"-1,200");
        EXPECT_TRUE(Item(IDC_IN_SPECIFICATION).IsChecked());
        // Enter in this field presses OK, unlike in the search field.
        Item(IDC_POSITION).PressKey(VK_RETURN);
    });

    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(m_object->GetParam(kMark).AsText(), L"7а");
    EXPECT_DOUBLE_EQ(m_object->GetLevel(), -1.2);
    const HostRef door = Place();
    EXPECT_NEAR(standin::Bounds(door).Width(), 1234.5, 1e-6);
    // The open leaf reaches its own length beyond half the width: 190 + 1234.5 = 1424.5.
    EXPECT_NEAR(standin::Bounds(door).high.y, 380 / 2 + 1234.5, 1e-6);
    EXPECT_EQ(standin::SpecEntriesOf(door).size(), 1u);
}

TEST_F(ObjectDialog, ScalesThePartnerSizeFromTheRowsOwnSizes)
{
    Create([&] {
        // Without the proportional option the width keeps the row's 120 although the length has
        // doubled from 900.
        Item(IDC_LENGTH).ReplaceText(L"1800");
        EXPECT_EQ(Item(IDC_WIDTH).Text(), L"120");

        Item(IDC_PROPORTIONAL).Click();
        // The ratio is taken from the row, not from the last typed value: 120 * 1357.5 / 900 =
        // 181, whereas starting from 1800 would give 90.5. The height is not in this view and
        // stays.
        Item(IDC_LENGTH).ReplaceText(L"1357,5");
        EXPECT_EQ(Item(IDC_WIDTH).Text(), L"181");
        EXPECT_EQ(Item(IDC_HEIGHT).Text(), L"2100");

        // The view from the left does not show the length, so it has no partner there. The width
        // reads 120 again, neither 181 nor the 240 that scaling would give.
        Item(IDC_PROJECTION_LEFT).Click();
        Item(IDC_LENGTH).ReplaceText(L"1800");
        EXPECT_EQ(Item(IDC_WIDTH).Text(), L"120");
        EXPECT_EQ(Item(IDC_HEIGHT).Text(), L"2100");

        Item(IDC_PROJECTION_FRONT).Click();
        // In the front view the height is paired with the length: 4200 is twice the row's 2100, so
        // the length becomes 2 * 900 = 1800.
        Item(IDC_HEIGHT).ReplaceText(L"4200");
        Ok();
    });
    EXPECT_NEAR(standin::Bounds(Place()).Width(), 1800, 1e-6);
}

TEST_F(ObjectDialog, ASizeOfZeroScalesNothingAndLeavesTheRuleWorking)
{
    ShowOnlyBase(L"zero", L"[DATA_0]\nEDIT_1=P[L]\nEDIT_2=P[B]\nFOLDER=f\nPROJECTION=0|#1|Стена|План\n" +
                              Row(L"none", L"", 0) + Row(L"some") + L"[END]\n");
    Create([&] {
        Tree().SelectTreePath({L"zero", L"f", L"none"});
        Item(IDC_PROPORTIONAL).Click();
        // The row's own length is 0, so there is no ratio to scale by and the width must stay at
        // 250.
        Item(IDC_LENGTH).ReplaceText(L"2000");
        EXPECT_EQ(Item(IDC_WIDTH).Text(), L"250");

        Tree().SelectTreePath({L"zero", L"f", L"some"});
        // The option is still on for the next row, where 2000 / 1000 doubles the width from 250 to
        // 500.
        Item(IDC_LENGTH).ReplaceText(L"2000");
        EXPECT_EQ(Item(IDC_WIDTH).Text(), L"500");
        // The height has no name by which the fragment could know it.
        EXPECT_THAT(EnabledAmong(kSizeCombos), ElementsAre(IDC_LENGTH, IDC_WIDTH));
        Cancel();
    });
}

TEST(ShownSizes, PairTheTwoSidesOfEachView)
{
    // Each line gives a view's type and name and the partner expected for each size; an empty one
    // means that the view does not pair that size. The pairs work both ways, so if the length
    // leads to the width, the width leads back to the length.
    const struct {
        int type;
        const wchar_t* name;
        std::optional<int> ofLength, ofWidth, ofHeight;
    } views[] = {
        {0, L"#1", kWidth, kLength, {}}, {0, L"#2", kHeight, {}, kLength}, {1, L"#3", kHeight, {}, kLength},
        {0, L"#4", {}, kHeight, kWidth}, {1, L"#5", {}, kHeight, kWidth},  {2, L"GOST", kWidth, kLength, {}},
        {0, L"Откатная", {}, {}, {}},
    };
    for (const auto& view : views) {
        EXPECT_EQ(GetPartnerSize(kLength, view.type, view.name), view.ofLength) << view.name;
        EXPECT_EQ(GetPartnerSize(kWidth, view.type, view.name), view.ofWidth) << view.name;
        EXPECT_EQ(GetPartnerSize(kHeight, view.type, view.name), view.ofHeight) << view.name;
    }
}

TEST_F(ObjectDialog, KeepsThePositionAndElevationWithinATable)
{
    Create([&] {
        Item(IDC_POSITION).ReplaceText(L"12");
        Item(IDC_RELATIVE_LEVEL).ReplaceText(L"3");
        // The typed length belongs to the row and is lost with it: the next door shows its own
        // 700. Position and elevation survive both the new row and the new projection.
        Item(IDC_LENGTH).ReplaceText(L"950");
        Tree().SelectTreePath(kNarrowDoor);
        Item(IDC_PROJECTION_FRONT).Click();
        EXPECT_EQ(Item(IDC_POSITION).Text(), L"12");
        EXPECT_EQ(Item(IDC_ABSOLUTE_LEVEL).Text(), L"3,000");
        EXPECT_EQ(Item(IDC_LENGTH).Text(), L"700");

        // A row from another table starts with an empty position and a zero level.
        Tree().SelectTreePath(kWall);
        EXPECT_EQ(Item(IDC_POSITION).Text(), L"");
        EXPECT_EQ(Item(IDC_RELATIVE_LEVEL).Text(), L"0,000");

        // A folder empties the fields, but the elevation waits for the next row.
        Item(IDC_RELATIVE_LEVEL).ReplaceText(L"2");
        Tree().SelectTreePath({L"Двери", L"Внутренние"});
        // The two texts are joined so that one check proves both fields empty.
        EXPECT_EQ(Item(IDC_LENGTH).Text() + Item(IDC_RELATIVE_LEVEL).Text(), L"");
        EXPECT_THAT(EnabledAmong({IDOK, IDC_IN_SPECIFICATION, IDC_PROJECTION_TOP, IDC_DESCRIPTION}), IsEmpty());
        EXPECT_THAT(BoldLabels(m_window), IsEmpty());
        Tree().SelectTreePath(kDoor);
        EXPECT_EQ(Item(IDC_RELATIVE_LEVEL).Text(), L"2,000");
        Cancel();
    });
}

TEST_F(ObjectDialog, OffersTheFoldersProjections)
{
    const std::vector<int> buttons = {IDC_PROJECTION_FRONT, IDC_PROJECTION_LEFT, IDC_PROJECTION_TOP,
                                      IDC_PROJECTION_RIGHT, IDC_PROJECTION_BACK, IDC_VIEW_SCALED,
                                      IDC_VIEW_SIMPLIFIED,  IDC_VIEW_GOST};
    // The unchecked ids are removed from a copy, so the result keeps the order of `buttons`.
    const auto checked = [&] {
        std::vector<int> ids = buttons;
        std::erase_if(ids, [&](int id) { return !Item(id).IsChecked(); });
        return ids;
    };

    Create([&] {
        EXPECT_THAT(EnabledAmong(buttons), ElementsAre(IDC_PROJECTION_FRONT, IDC_PROJECTION_LEFT, IDC_PROJECTION_TOP,
                                                       IDC_VIEW_SCALED, IDC_VIEW_SIMPLIFIED, IDC_VIEW_GOST));
        EXPECT_THAT(BoldLabels(m_window), ElementsAre(IDC_LENGTH_LABEL, IDC_WIDTH_LABEL));
        Item(IDC_PROJECTION_LEFT).Click();
        EXPECT_THAT(checked(), ElementsAre(IDC_PROJECTION_LEFT, IDC_VIEW_SCALED));
        EXPECT_THAT(BoldLabels(m_window), ElementsAre(IDC_WIDTH_LABEL, IDC_HEIGHT_LABEL));

        // There is no simplified view from the left.
        Item(IDC_VIEW_SIMPLIFIED).Click();
        // The dialog moves to a projection that has the simplified view instead of refusing the
        // click.
        EXPECT_THAT(checked(), ElementsAre(IDC_PROJECTION_TOP, IDC_VIEW_SIMPLIFIED));
        Item(IDC_VIEW_GOST).Click();
        // This view stands apart from the projections, so no projection button stays checked and
        // no size can be edited.
        EXPECT_THAT(checked(), ElementsAre(IDC_VIEW_GOST));
        EXPECT_THAT(EnabledAmong(kSizeCombos), IsEmpty());

        Item(IDC_VIEW_SCALED).Click();
        EXPECT_THAT(Item(IDC_OTHER_PROJECTIONS).Items(), ElementsAre(L"Откатная"));
        Item(IDC_OTHER_PROJECTIONS).PickItem(L"Откатная");
        // A projection picked by name has no button of its own, so only the view button stays
        // checked.
        EXPECT_THAT(checked(), ElementsAre(IDC_VIEW_SCALED));
        EXPECT_EQ(Item(IDC_OTHER_PROJECTIONS).SelectedItem(), L"Откатная");
        EXPECT_EQ(m_object->GetData().fragment, L"Однопольная|План откатной");

        // A table without properties refreshes all the same. Its sizes of 0 are measured from the drawing.
        Tree().SelectTreePath(kColumn);
        EXPECT_THAT(EnabledAmong(buttons), ElementsAre(IDC_PROJECTION_FRONT, IDC_PROJECTION_TOP, IDC_VIEW_SCALED));
        EXPECT_THAT(checked(), ElementsAre(IDC_PROJECTION_TOP, IDC_VIEW_SCALED));
        EXPECT_THAT(EnabledAmong({IDC_OTHER_PROJECTIONS, IDC_IN_SPECIFICATION, IDC_IMAGE}), IsEmpty());
        EXPECT_NE(Item(IDC_LENGTH).Text(), L"0");

        Tree().SelectTreePath({L"Окна", L"Окно одностворчатое", L"600x600"});
        EXPECT_THAT(EnabledAmong(kSizeCombos), ElementsAre(IDC_LENGTH, IDC_HEIGHT));
        Cancel();
    });
}

TEST_F(ObjectDialog, GridValuesAndPresetsReachTheObjectAndTheSheet)
{
    Create([&] {
        Tree().SelectTreePath({L"Двери", L"Наружные", L"Дверь двупольная", L"ДН 21-13"});
        const RECT closed = m_window.Rect();
        // The distance from OK to the lower edge is kept to prove that the button moves with the
        // edge when the window grows and shrinks.
        const int okFromBottom = closed.bottom - Item(IDOK).Rect().bottom;
        Item(IDC_SHOW_GRID).Click();
        EXPECT_EQ(Height(m_window.Rect()), Height(closed) + 144);
        EXPECT_EQ(m_window.Rect().bottom - Item(IDOK).Rect().bottom, okFromBottom);

        const driver::PropertyList grid(m_window);
        EXPECT_LT(grid.List().Rect().bottom, Item(IDC_PLACEMENT_ICON).Rect().top);
        EXPECT_EQ(grid.Value(L"Огнестойкость"), L"EI 30");
        grid.Enter(L"Огнестойкость", L"EI 90");
        grid.PickOption(L"Замок", L"Антипаника");
        grid.PressButton(L"Рабочая створка, мм");
        driver::PickMenuItem({L"1000 мм"});

        // Hiding the grid must restore the height without losing the values entered in it, which
        // are checked after OK.
        Item(IDC_SHOW_GRID).Click();
        EXPECT_EQ(Height(m_window.Rect()), Height(closed));
        EXPECT_EQ(m_window.Rect().bottom - Item(IDOK).Rect().bottom, okFromBottom);
        Item(IDC_IN_SPECIFICATION).Click();
        Ok();
    });

    EXPECT_EQ(m_object->GetParam(15).AsText(), L"EI 90");
    EXPECT_EQ(m_object->GetParam(17).AsText(), L"Антипаника");
    const HostRef door = Place();
    // The working leaf was set to 1000 from the menu, so the drawing reaches 190 + 1000 = 1190.
    EXPECT_NEAR(standin::Bounds(door).high.y, 380 / 2 + 1000, 1e-6);
    EXPECT_THAT(standin::SpecEntriesOf(door), IsEmpty());
}

TEST_F(ObjectDialog, AFractionInTheGridIsNotRoundedAfterARowWithAWholeNumber)
{
    // Row takes only a whole length, so the second row is written out by hand. If the grid kept
    // treating the length as a whole number after "a", OK would store "b" without its half.
    ShowOnlyBase(L"grid", L"[DATA_0]\nEDIT_1=P[L]\nFOLDER=f\nPROJECTION=0|#1|Стена|План\n" + Row(L"a") +
                              L"\"b\" \"\" \"\" \"\" \"\" 1200.5 250 3000 \"\" \"\" \"\" \"\" 0\n"
                              L"[END]\n[PROPERTIES_0]\nEDIT \"Длина\" A5\n[END]\n");
    Create([&] {
        Tree().SelectTreePath({L"grid", L"f", L"a"});
        Tree().SelectTreePath({L"grid", L"f", L"b"});
        Ok();
    });
    EXPECT_EQ(m_object->GetParam(kLength).AsDouble(), 1200.5);
}

TEST_F(ObjectDialog, AGridRowThatEditsASizeWinsEvenWhileItIsStillBeingTyped)
{
    ShowOnlyBase(L"grid", L"[DATA_0]\nEDIT_1=P[L]\nFOLDER=f\nPROJECTION=0|#1|Стена|План\n" + Row(L"a") +
                              L"[END]\n[PROPERTIES_0]\nEDIT \"Длина\" A5\n[END]\n");
    Create([&] {
        // The folder has one row, so selecting the folder is enough to load it.
        Tree().SelectTreePath({L"grid", L"f"});
        Item(IDC_LENGTH).ReplaceText(L"2000");
        Item(IDC_SHOW_GRID).Click();
        const driver::PropertyList grid(m_window);
        grid.Select(L"Длина");
        grid.List().Type(L"3000");
        // The command is posted, not clicked, so the grid's editor keeps the focus and the
        // unfinished 3000 has to be taken over by OK itself. It must also win over the 2000 typed
        // in the size field.
        WindowRef(m_window.Handle()).Post(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(m_object->GetParam(kLength).AsInt(), 3000);
}

} // namespace
