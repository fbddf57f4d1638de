/*
 * Covers the object's data without looking at its drawing: how a database row fills it, how it
 * finds its row again, and how parameters, layer switches and mark texts behave. InitFromRecord
 * comes first in most tests, because it sets the parameters that later calls read or change. The
 * mark test bypasses it and passes a whole ObjectBlob through SetData.
 */
#include "tests/objmodel/placed/fixture.h"

using testing::ElementsAre;
using testing::FieldsAre;

TEST_F(PlacedObject, TakesARowWithTheNearestProjection)
{
    // Type 1 has only "#3" in this folder; "#1" belongs to type 0. The type therefore counts for
    // more than the name.
    object.SetProjection(1, L"#1");
    ASSERT_TRUE(object.InitFromRecord(Row(0)));
    EXPECT_EQ(object.GetProjectionName(), L"#3");
    EXPECT_EQ(object.GetFragmentPath(), folder / L"parts.vgl" + L"|Oddities");
    // The row holds "Д-10#Д-10а#2", and only the part before the first # becomes the parameter.
    EXPECT_EQ(object.GetParam(0).AsText(), L"Д-10");
    EXPECT_EQ(object.GetData().baseType, L"Beams");
    // Of the four CHECK lines two yield no switch: one names no layer, the other A40, beyond the
    // row's 15 values.
    EXPECT_THAT(object.GetLayerSwitches(), ElementsAre(FieldsAre(13, 1u), FieldsAre(14, 2u)));
    EXPECT_EQ(object.GetModelPath(), folder / L"vpm\\beam.vpm");

    // No projection of that type: the folder's first.
    ASSERT_TRUE(object.InitFromRecord(Row(5)));
    EXPECT_EQ(object.GetProjectionType(), 0);
    EXPECT_EQ(object.GetProjectionName(), L"#4");
    EXPECT_EQ(object.GetModelPath(), L"");

    const ParamList twelve(12);
    EXPECT_FALSE(object.InitFromRecord(Row(0), &twelve));
    EXPECT_FALSE(object.InitFromRecord(nullptr));
}

TEST_F(PlacedObject, FindsItsRowByAPresentOrAFormerDesignation)
{
    // Each search starts from a fresh row of table 0 and then overrides the designation and the
    // control value.
    const auto find = [this](const wchar_t* designation, int control) {
        object.InitFromRecord(Row(0));
        object.SetParam(0, designation);
        object.SetParam(1, control);
        return object.FindBaseRecord();
    };
    // A present designation is enough by itself, even with a wrong control value, and the next
    // check finds one in another table.
    EXPECT_EQ(find(L"Д-12", 99), Row(0, 1));
    EXPECT_EQ(find(L"Блок", 99), Row(5));
    // Both beams carry the former designation Д-10а, with 2 and 3 after it, so control value 4
    // fits neither.
    EXPECT_EQ(find(L"Д-10а", 4), nullptr);
    EXPECT_EQ(find(L"Д-10а", 3), Row(0, 1));
    // A match by former designation also updates the object to the present one.
    EXPECT_EQ(object.GetParam(0).AsText(), L"Д-12");

    // An older base knows a row by its designation and its control value, in the object's own table only.
    folder.Write(L"old.vgl", L"");
    base = db::Databases().LoadBase(folder.Write(L"old.edb",
                                                 L"[DATA_0]\nCONTROL_PARAM=A1\nFOLDER=F\nPROJECTION=0|#1|F\n"
                                                 L"X 1 0 0 0 0 0 0 0 0 0 0 0\nX 2 0 0 0 0 0 0 0 0 0 0 0\n[END]"),
                                    nullptr);
    EXPECT_EQ(find(L"X", 2), Row(0, 1));
    EXPECT_EQ(find(L"X", 3), nullptr);
}

TEST_F(PlacedObject, KeepsItsParametersInRangeAndTheirTypesWhenLayersSwitch)
{
    ASSERT_TRUE(object.InitFromRecord(Row(0)));
    // The row has 15 values, so 14 is the last valid index. Reading outside the range gives 0.
    EXPECT_FALSE(object.SetParam(15, 1));
    EXPECT_EQ(object.GetParam(-1), variant(0));
    EXPECT_FALSE(object.SetParamByName(L"l", 1));

    EXPECT_TRUE(object.IsLayerOn(1) && !object.IsLayerOn(2) && object.IsLayerOn(3));
    // Layer 3 has no valid switch, so it counts as on and cannot be turned off.
    EXPECT_FALSE(object.SetLayerOn(3, false));
    // The new value keeps the type of the old one, be it integer, double or string.
    for (const auto& [off, on] : {std::pair<variant, variant>{0, 1}, {0.0, 1.0}, {L"0", L"1"}}) {
        object.SetParam(14, off);
        EXPECT_TRUE(object.SetLayerOn(2, true));
        EXPECT_EQ(object.GetParam(14), on);
    }

    object.SetSizes(1200.0, 600.04, 12.5);
    // 600.04 is rounded to 600, and the decimal point of 12.5 is written as i.
    EXPECT_EQ(object.GetSizeText(), L"_1200x600x12i5");
    ASSERT_TRUE(object.InitFromRecord(Row(5)));
    EXPECT_EQ(object.GetSizeText(), L"");
}

TEST_F(PlacedObject, ExpandsEachReferenceOfAMarkTemplateOnce)
{
    ObjectBlob data;
    data.params.resize(13);
    // The value itself looks like references; had it been expanded again, A1 would never come to
    // an end.
    data.params[1] = L"xA1 HF";
    data.params[10] = L"{3}";
    data.level = -1.5;

    // With 13 parameters A13 is the first bad index, and 4294967297 is 2^32 + 1, which would pass
    // for A1 if cut to 32 bits. An A without digits stays plain text.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Поз. A10 отм. HF", L"Поз. {3} отм. -1,500"},
        {L"A1/A10", L"xA1 HF/{3"},
        {L"{\"Д-\"+A0}", L"Д-0"},
        {L"A B-A", L"A B-A"},
        {L"A13 A500 A4294967297", L"ERROR_ATTR ERROR_ATTR ERROR_ATTR"},
        {L"", L""},
    };
    for (const auto& [pattern, expected] : cases) {
        data.markTemplate2 = pattern;
        object.SetData(data);
        // The old content shows that an empty template clears the result.
        CString name = L"before";
        object.GetMarkTexts(nullptr, &name, false);
        EXPECT_EQ(name, expected);
    }

    CString mark;
    object.GetMarkTexts(&mark, nullptr, true);
    EXPECT_EQ(mark, L"3");
}
