#include "platform/vardel/scopes.h"
#include "tests/system/exports/caller.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

auto HasEntry(const wchar_t* mark, const wchar_t* length)
{
    return ElementsAre(testing::Field(&standin::SpecEntry::columns, ElementsAre(Pair(3, mark), Pair(5, length))));
}

cHostArrayItem Number(double value)
{
    cHostArrayItem item;
    item.number = value;
    return item;
}

} // namespace

TEST_F(Caller, InsertsARowAndDrawsAGroup)
{
    const HostRef group = PX(pxInsertMacroPX_2010)(m_vgl.GetString(), 0, 0, 1, 10, 20, 1.5, 90, 1);
    ASSERT_EQ(standin::TypeOf(group), ObjectType::Group);
    const HostRef macro = standin::Members(group).at(0);
    EXPECT_THAT(standin::SheetObjects(), ElementsAre(macro));
    EXPECT_NEAR(standin::Bounds(macro).high.y, 2020, 1e-6);
    EXPECT_NEAR(standin::Bounds(macro).low.x, 0, 1e-6);
    EXPECT_THAT(standin::SpecEntriesOf(macro), HasEntry(L"м2", L"2000"));
    EXPECT_EQ(standin::TypeOf(Insert(0)), ObjectType::Macro);
    EXPECT_EQ(Insert(2), 0);

    const Bytes request = UpdateRequest(333);
    const HostRef drawing = PX(pxUpdateGroup)(request.data(), request.size());
    ASSERT_EQ(standin::TypeOf(drawing), ObjectType::Group);
    EXPECT_EQ(standin::Bounds(drawing).high.x, 333);
    DeleteDocObject(drawing);
}

TEST_F(Caller, AFailedInsertionLeavesTheSheetAlone)
{
    Insert();
    const auto before = standin::Figures();
    const Bytes request = UpdateRequest(333);
    for (const std::string call : {"OpenHostDocument", "InsertFragment", "WriteLibraryObjectData"}) {
        standin::FailCalls(call);
        EXPECT_EQ(Insert(), 0) << call;
        if (call != "WriteLibraryObjectData") {
            EXPECT_EQ(PX(pxUpdateGroup)(request.data(), request.size()), 0) << call;
        }
        standin::StopFailing();
        EXPECT_EQ(standin::Figures(), before) << call;
        EXPECT_EQ(standin::SpecEntries().size(), 1u) << call;
    }
}

TEST_F(Caller, AnArrayThatTheHostRefusesFailsTheExport)
{
    const HostRef object = Insert(), own = standin::AddMacro();
    for (const std::string call : {"CreateDynamicArray", "AddArrayItem"}) {
        standin::FailCalls(call);
        HostRef array = 0;
        EXPECT_EQ(PX(plotix_GetParams)(0, 0, object, &array, nullptr, nullptr), 0) << call;
        EXPECT_EQ(array, 0) << call;
        standin::StopFailing();
    }

    standin::FailCalls("GetArrayItem");
    EXPECT_EQ(Attach(own), 0);
    EXPECT_FALSE(standin::DataOf(own));
}

TEST_F(Caller, AGroupWithoutMacroObjectsTakesNoRecordAndIsNoFailure)
{
    EXPECT_EQ(Attach(standin::AddGroup({standin::AddLine({0, 0}, {1, 1})})), 1);
    EXPECT_EQ(standin::CallCount("WriteLibraryObjectData"), 0);
}

TEST_F(Caller, EveryMacroObjectOfAGroupTakesTheRecordEvenPastOneThatIsNoLongerValid)
{
    const HostRef first = standin::AddMacro(), second = standin::AddMacro();
    ASSERT_TRUE(standin::MakeInvalid(first));
    EXPECT_EQ(Attach(standin::AddGroup({first, standin::AddLine({0, 0}, {1, 1}), second})), 1);
    for (const HostRef macro : {first, second})
        EXPECT_THAT(standin::DataOf(macro),
                    testing::Optional(testing::Field(&standin::LibraryData::name, L"plotix_old")));
}

TEST_F(Caller, EachMacroObjectOfAGroupIsStoredAsTheWalkReachesIt)
{
    const HostRef first = standin::AddMacro(), second = standin::AddMacro();
    const HostRef group = standin::AddGroup({first, second});
    standin::StartCallLog();
    EXPECT_EQ(Attach(group), 1);
    std::vector<std::string> walk;
    for (const std::string& call : standin::TakeCallLog())
        if (call == "OpenObjectIterator" || call == "StepObjectIterator" || call == "WriteLibraryObjectData" ||
            call == "CloseIterator")
            walk.push_back(call);
    EXPECT_THAT(walk,
                ElementsAre("OpenObjectIterator", "StepObjectIterator", "WriteLibraryObjectData", "StepObjectIterator",
                            "WriteLibraryObjectData", "StepObjectIterator", "CloseIterator"));
}

TEST_F(Caller, ReadsNoItemThatItWillNotUse)
{
    const HostRef own = standin::AddMacro();
    const host::OwnedArray values(MakeArray({cHostArrayItem::FromText("a")}));
    const host::OwnedArray points(MakeArray({Number(1), Number(2), Number(3)}));
    const auto itemsRead = [&](const CStringA& typeLetters) {
        const int before = standin::CallCount("GetArrayItem");
        const int result = PX(plotix_SetVardelObject)(0, 0, own, typeLetters, ToAnsi(m_vgl) + "|bar", values.Get(),
                                                      points.Get(), 1, 2, 3, 0, "", "", "", 2, false);
        return std::pair(result, standin::CallCount("GetArrayItem") - before);
    };
    // Letters that do not match the values are refused before any value is read; an odd last point is not read.
    EXPECT_EQ(itemsRead("SS"), std::pair(0, 0));
    EXPECT_EQ(itemsRead("S"), std::pair(1, 3));
}

TEST_F(Caller, ReadsAPlacedObject)
{
    const HostRef object = Insert(), stair = Insert(0), foreign = standin::AddMacro();
    EXPECT_EQ(PX(plotix_GetNData)(0, 0, object), 2);
    EXPECT_EQ(PX(plotix_GetNData)(0, 0, foreign), -1);
    EXPECT_THAT(std::vector({PX(pxGetObjectType)(object), PX(pxGetObjectType)(stair), PX(pxGetObjectType)(foreign)}),
                ElementsAre(503, 506, 0));

    CStringA library, edb, libraryAgain;
    HostRef array = 0;
    double level = 0;
    EXPECT_EQ(PX(plotix_GetPath2)(0, 0, object, &library, &edb), 1);
    EXPECT_EQ(PX(plotix_GetParams)(0, 0, object, &array, &level, &libraryAgain), 1);
    EXPECT_TRUE(library.EndsWith("\\own\\tiny.vgl"));
    EXPECT_THAT(std::tie(edb, libraryAgain, level), FieldsAre(ToAnsi(m_edb), library, 1.5));
    EXPECT_EQ(TextsOf(array).at(8), L"имя");

    const struct {
        std::vector<unsigned> indices;
        unsigned count, written;
        Bytes reply;
    } cases[] = {
        {{0, 6}, 2, 2, Bytes().Text(L"b").Text(L"2.500")},
        {{6, 0}, 2, 1, Bytes().Text(L"b")},
        {{}, 3, 3, Bytes().Text(L"b").Text(L"1").Text(L"m.vpm")},
        {{99}, 1, 0, Bytes()},
    };
    void* data = nullptr;
    unsigned size = 0;
    for (auto [indices, count, written, reply] : cases) {
        EXPECT_EQ(PX(plotix_GetParams_2010)(object, &data, &size, indices.empty() ? nullptr : indices.data(), &count),
                  written > 0);
        EXPECT_EQ(count, written);
        EXPECT_EQ(BytesAt(data, size), reply.Double(1.5));
    }
    EXPECT_EQ(PX(plotix_GetParams_2010)(foreign, &data, &size, nullptr, nullptr), 0);
    EXPECT_THAT(std::tie(data, size), FieldsAre(nullptr, 0));
}

TEST_F(Caller, ChangesTheRecordAndTheSpecificationButNotTheDrawing)
{
    const HostRef object = Insert();
    const auto drawing = standin::Figures();
    const auto params = [&] {
        HostRef array = 0;
        PX(plotix_GetParams)(0, 0, object, &array, nullptr, nullptr);
        return TextsOf(host::OwnedArray(array).Get());
    };

    EXPECT_EQ(PX(plotix_SetParamValue)(0, 0, object, 5, "12.5"), 1);
    EXPECT_EQ(PX(plotix_SetParamValue)(0, 0, object, 6, "3,5"), 1);
    EXPECT_EQ(PX(plotix_SetParamValue)(0, 0, object, 8, std::string(300, 'x')), 1);
    EXPECT_EQ(PX(plotix_SetParamValue)(0, 0, object, 99, "1"), 1);
    EXPECT_THAT(std::tuple(params().size(), params()[5], params()[6], params()[8]),
                FieldsAre(14, L"12", L"3", std::wstring(254, L'x')));

    EXPECT_EQ(PX(plotix_SetPlacement)(0, 0, object, 1, 2, 3, -4), 1);
    EXPECT_THAT(std::tuple(params()[5], params()[6], params()[7], PX(plotix_GetLevel_2010)(object)),
                FieldsAre(L"1", L"2", L"3", -4));
    EXPECT_EQ(PX(plotix_SetSize2)(0, 0, object, 4, 5, 6), 1);
    EXPECT_EQ(PX(plotix_SetRelative2)(0, 0, object, 3.3), 1);
    EXPECT_EQ(PX(spdsSetMark)(object, L"Д-7", 0), 1);
    EXPECT_THAT(std::tuple(params()[7], PX(plotix_GetLevel_2010)(object)), FieldsAre(L"6", 3.3));
    EXPECT_THAT(standin::SpecEntries(), HasEntry(L"Д-7", L"4"));
    EXPECT_EQ(standin::Figures(), drawing);
}

TEST_F(Caller, GivesMarksAndSpecificationEntries)
{
    const HostRef object = Insert(0), own = standin::AddMacro();
    px::cMarkRecord marks{42, L"old", L"old", L"old"};
    EXPECT_EQ(PX(spdsGetMark)(object, &marks, 1), 0);
    EXPECT_EQ(PX(spdsGetMark)(own, &marks, 0), 1);
    EXPECT_THAT(marks, FieldsAre(42, L"old", L"old", L"old"));
    EXPECT_EQ(PX(spdsGetMark)(object, &marks, 0), 1);
    EXPECT_THAT(marks, FieldsAre(42, L"М-a", L"имя", L"м1"));
    EXPECT_TRUE(PX(pxGetMark)(L"tiny|P|F|b||", &marks.mark, nullptr, &marks.markParameter));
    EXPECT_THAT(marks, FieldsAre(42, L"М-b", L"имя", L"м2"));

    CStringA mark, name;
    EXPECT_EQ(PX(spdsGetObjStrings)(object, &mark, &name, false), 1);
    EXPECT_EQ(ToWide(mark + ' ' + name), L"М-a имя");
    EXPECT_EQ(PX(spdsGetObjStrings)(object, &mark, &name, true), 1);
    EXPECT_EQ(ToWide(mark + ' ' + name), L"м1 ");

    for (const wchar_t* key : {L"", L"|||", L"tiny", L"tiny|a", L"tiny|F|a", L"tiny|P|F|A", L"other|P|F|a"})
        EXPECT_FALSE(PX(pxCreateSpcObject)(own, key)) << CString(key);
    EXPECT_TRUE(PX(pxCreateSpcObject)(own, L"tiny|P|F|a"));
    EXPECT_THAT(standin::SpecEntriesOf(own), HasEntry(L"{м1}", L"1000"));
    EXPECT_TRUE(PX(pxCreateSpcObjectEx)(own, L"tiny|P|F|b|", L"П-1"));
    EXPECT_THAT(standin::SpecEntries(), HasEntry(L"П-1", L"2000"));
    EXPECT_FALSE(standin::DataOf(own));
}

TEST_F(Caller, GivesTheMarksOfAnEarlierVersionsObject)
{
    Bytes record = Bytes().Double(2.0).Text(L"tiny").Int(2).Int(0).Text(L"#1").Text(L"bar").Int(1).Int(3).Text(L"a");
    record.Int(0).Int(0).Int(0).Int(-1).Double(0).Text(L"{A0}").Text(L"имя");
    const standin::LibraryData data{.file = L"old.vlx", .name = L"Плотикс", .kind = 1, .bytes = record};
    const HostRef old = standin::AddMacro(data);

    px::cMarkRecord marks;
    EXPECT_EQ(PX(spdsGetMark)(old, &marks, 0), 1);
    EXPECT_THAT(std::tie(marks.mark, marks.name), FieldsAre(L"a", L"имя"));
    EXPECT_EQ(standin::DataOf(old), data);

    // An automation call that fails raises an error inside the library, which must not come out.
    standin::FailCalls("Api5Root::CreateParam");
    EXPECT_EQ(PX(spdsGetMark)(old, &marks, 0), 0);
}

TEST_F(Caller, MakesItsOwnDrawingAnObject)
{
    cHostArrayItem unterminated;
    std::ranges::fill(unterminated.text, 'z');
    const auto text = cHostArrayItem::FromText;
    const HostRef values = MakeArray({text("2,5"), text("7.9"), text("12"), text("8x"), unterminated, text("0")});
    const HostRef points = MakeArray({Number(1), Number(2), Number(3)});
    const HostRef first = standin::AddMacro(), second = standin::AddMacro();
    ASSERT_EQ(PX(plotix_SetVardelObject)(0, 0, standin::AddGroup({first, standin::AddLine({0, 0}, {1, 1}), second}),
                                         "FISXSI", "..\\own\\tiny.vgl|Door_08", values, points, 900, 1, 2, -0.5,
                                         "COMMENT_FIELD1=t1", "COMMENT_FIELD1=t2",
                                         "EDIT_2=P[W]|EDIT_4=P[D]|EDIT_1=]P[L]", 2, true),
              1);

    Bytes record = Bytes().Int(4).Int(0).Text(L"tiny").Int(2).Int(1).Text(L"#3").Text(L"Door_08");
    record.Int(6).Int(2).Double(2.5).Int(1).Int(7).Int(3).Text(L"12").Int(1).Int(8);
    record.Int(3).Raw({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0}).Units(std::wstring(255, L'z')).Int(2).Double(900);
    record.Int(0).Int(1).Text(L"W").Int(6).Int(1).Double(1).Double(2).Int(0).Text(L"").Double(0).Int(0);
    record.Int(-1).Double(-0.5).Text(L"t1").Text(L"").Text(L"").Raw({0});
    for (const HostRef macro : {first, second})
        EXPECT_THAT(standin::DataOf(macro),
                    testing::Optional(FieldsAre(L"plotix_old.vlx", L"plotix_old", testing::_, record, IsEmpty())));
}
