/*
 * Writes small fragment libraries into the stage, inserts their fragments through the host and
 * compares the resulting figures with values worked out by hand. The path is the same in most
 * tests: text to file, file and name to a definition, definition to an insertion or a group of
 * objects. Later tests send such a drawing through a save and a reopening, and draw each fragment
 * found in the sample libraries.
 */
#include "tests/standin/host/core/fixture.h"

TEST(HostFragments, AnInsertionFollowsItsVariables)
{
    // The text mixes a byte order mark, CRLF ends, comments and a second fragment. The wanted name
    // has a bar in it and is asked for in lower case, so the lookup must split the path at the
    // first bar and ignore case, for Cyrillic too.
    const std::wstring library = WriteStageFile(L"Двери.vgl", "\xEF\xBB\xBF# doors\r\n"
                                                              "fragment \"Other\"\r\ncircle 0, 0, 1\r\n"
                                                              "fragment \"Двери|Д1\"\r\n"
                                                              "var Ширина, 700 # mm\r\nvar H, 2100\r\n"
                                                              "layer 4\r\nline 0, 0, Ширина, H\r\n");
    const cFragmentPlacement placement{.x = 10, .scale = 2};
    HostRef group = 0, insertion = 0;
    {
        const host::GroupScope scope(GroupKind::Model);
        group = scope.Get();
        insertion = InsertFragment(LoadFragmentDefinition((library + L"|двери|д1").c_str(), L"n"), 0, &placement);
    }
    const host::OwnedArray variables(GetInsertionVariables(insertion));
    cInsertionVariable width;
    ASSERT_EQ(GetArrayCount(variables.Get()), 2);
    host::GetItem(variables.Get(), 0, width);
    EXPECT_EQ(host::TextOf(width.name), L"Ширина");
    EXPECT_EQ(double{width.value}, 700);

    // The new width has to reach the drawing: x ends at 10 + 2 * 900 = 1810, where the default of
    // 700 would give 1410. The height stays at 2 * 2100 = 4200.
    width.value = 900;
    host::SetItem(variables.Get(), 0, width);
    ASSERT_TRUE(SetInsertionVariables(insertion, variables.Get()));
    // Breaks the insertion up, so that its line counts as an object of the sheet and a direct
    // member of the group.
    ASSERT_TRUE(ExplodeGroup(group));

    ASSERT_THAT(SheetObjects(ObjectType::LineSegment), Members(group));
    ASSERT_THAT(Figures(), ElementsAre(Field(&Figure::layer, 4)));
    EXPECT_THAT(Figures()[0].points, ElementsAre(IsAt(10, 0), IsAt(1810, 4200)));
}

TEST(HostFragments, Expressions)
{
    // W is 10. Subtraction and division group from the left: 10 - 4 - 1 is 5 and not 7, 10 / 4 / 2
    // is 1.25 and not 5. Comparisons give 1 or 0, and cos takes degrees.
    const std::pair<std::string, double> cases[] = {
        {"2 + 3 * 4", 14},   {"(2 + 3) * -W", -50}, {"W - 4 - 1", 5},        {"W / 4 / 2", 1.25},
        {"1e3-1", 999},      {"max(1, W, 3)", 10},  {"cos(180) + .5", -0.5}, {"(W > 5) + (W < 5)", 1},
        {"floor(W / 3)", 3}, {"sqrt(abs(-16))", 4},
    };
    for (const auto& [expression, value] : cases) {
        const HostRef group = InsertText("var W, 10\npoint " + expression + ", 0, 0");
        ASSERT_NE(group, 0) << expression;
        EXPECT_THAT(Figures(group)[0].points[0], IsAt(value, 0)) << expression;
    }
}

TEST(HostFragments, BlocksNest)
{
    // Counters start at 0. The if skips i = 0, then i = 1 gives j = 0, and i = 2 gives j = 0 and
    // 1. The last point shows that drawing goes on after the outermost end.
    InsertText("repeat i, 3\n if i > 0\n repeat j, i\n point i, j, 0\n end\n end\nend\npoint 9, 9, 0");

    std::vector<Point> points;
    for (const Figure& figure : Figures())
        points.push_back(figure.points[0]);
    EXPECT_THAT(points, ElementsAre(IsAt(1, 0), IsAt(2, 0), IsAt(2, 1), IsAt(9, 9)));
}

TEST(HostFragments, AFaultyFragmentDrawsNothingAndNamesItsLine)
{
    const std::string faults[] = {
        "lin 0, 0, 1, 1",   "line 0, 0, 1",       "line 0, 0, 1, 1, 1",         "line 0, 0, X, 1",
        "circle 0, 0, 1/0", "repeat i, 2",        "text 0, 0, 1, 0, \"a\\\"",   "fill 0, 0, 0, 1, 1",
        "object 4, 0, 0",   "repeat i, 1e9\nend", "record 1, 8, \"int\", 5, 0", "point " + std::string(500, '(')};
    for (const std::string& fault : faults) {
        // Each case expects exactly one refusal, so those of the case before must be cleared.
        ResetCalls();
        EXPECT_EQ(InsertText("line 0, 0, 1, 1\n" + fault), 0) << fault;
        EXPECT_THAT(Refusals(), ElementsAre(HasSubstr("line 3:"))) << fault;
    }
    EXPECT_EQ(LoadFragmentDefinition((StageFolder() + L"\\test.vgl|missing").c_str(), L"n"), 0);
    EXPECT_EQ(LoadFragmentDefinition(L"missing.vgl|f", L"n"), 0);
    EXPECT_THAT(SheetObjects(), IsEmpty());
}

TEST(HostFragments, ASavedSheetComesBackWhole)
{
    // Values such as 0.1 and 1 / 3 come back equal only if they are saved with full precision. In
    // the text, a bare bar disappears while an escaped one stays, and a # between quotes starts no
    // comment.
    const HostRef group = InsertText(R"(
        layer 3
        style 2
        arc 0.1, 0, 1 / 3, 350, 10
        record 161591308344, 8, "int", 0, -2, "float", 4, 1.5
        text 0, 0, 5, 30, "Поз. |A10\n\"a\|b\\\" # c"
        attr 1, "x|y\nz"
        leader 0, 0, 9, 9, 2, "", "second"
        hatch 2, 45, 0, 0, 9, 0, 9, 9
        dimension 0, 0, 9, 0, 3)");
    ASSERT_THAT(Figures(group), SizeIs(5));
    EXPECT_THAT(Figures(group)[1].texts, ElementsAre(L"Поз. A10\n\"a|b\\\" # c"));
    // The record is laid out little-endian: -2 in bytes 0 to 3, then 1.5, which is 0x3FC00000, in
    // bytes 4 to 7.
    EXPECT_THAT(AttributesOf(Members(group)[0]),
                ElementsAre(AttributeData{161591308344, Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0xC0, 0x3F}}));
    AddView(0.02);
    const LibraryData data{L"old.vlx", L"Плотикс", 101, {0, 255, 16}, {1, 2.5, L"три"}};
    Specify(AddMacro(data, {{1e-7, -5}, 33.3, true}), L"Дверь \"Д1\"");
    AddSpecEntry({.library = L"steel.lyt", .style = 2, .values = {{1, L"3"}}});
    const HostRef original = CurrentDocument();

    const std::wstring path = StageFolder() + L"\\план.vsh";
    ASSERT_TRUE(SaveSheet(path));
    ASSERT_NE(OpenSheet(path), 0) << PrintToString(Refusals());

    EXPECT_EQ(Figures(), Figures(original));
    const std::vector<HostRef> objects = SheetObjects();
    ASSERT_THAT(objects, SizeIs(6));
    for (const int index : {0, 1})
        EXPECT_EQ(AttributesOf(objects[index]), AttributesOf(Members(group)[index]));
    EXPECT_EQ(DataOf(objects[5]), data);
    EXPECT_EQ(ViewOf(objects[5]), 1);
    std::vector<SpecEntry> entries = SpecEntries(original);
    // The reopened sheet has references of its own, so the entry is pointed at the new macro
    // object before the lists are compared.
    entries[0].object = objects[5];
    EXPECT_EQ(SpecEntries(), entries);
}

TEST(HostFragments, EverySampleFragmentDraws)
{
    // Guards against a pass with no fragment found, for instance when the folder holds no
    // libraries.
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(StageFolder() + L"\\libs")) {
        if (file.path().extension() != L".vgl")
            continue;
        std::ifstream text(file.path());
        for (std::string line; std::getline(text, line);) {
            if (!line.starts_with("fragment \""))
                continue;
            // The name is kept as char8_t so that the path converts it from UTF-8 and not from the
            // system's code page.
            const std::u8string name(line.begin() + line.find('"') + 1, line.begin() + line.rfind('"'));
            const std::wstring path = file.path().wstring() + L'|' + std::filesystem::path(name).wstring();
            const cFragmentPlacement placement;
            EXPECT_FALSE(Bounds(InsertFragmentGroup(path.c_str(), 0, &placement)).IsEmpty()) << line;
            ++count;
        }
    }
    EXPECT_GT(count, 0);
    EXPECT_THAT(Refusals(), IsEmpty());
}
