#pragma once

#include "objmodel/placed/environment.h"
#include "objmodel/placed/object.h"
#include "objmodel/placed/scratch_document.h"
#include "objmodel/registry/databases.h"
#include "platform/vardel/api2d.h"
#include "tests/support/system/sheet.h"
#include "tests/support/temp_folder.h"

/// A small base with its fragment library, and a view whose scale the test sets.
class PlacedObject : public testing::Test, public cObjectEnvironment {
protected:
    static constexpr wchar_t kBase[] = LR"(VERSION=3
[ID]
BASE_ID=parts
BASE_TYPE=Beams
[END]
[DATA_0]
EDIT_1=P[L]
CONTROL_PARAM=A1
FOLDER=Beam
PROJECTION=0|#1|Beam
PROJECTION=1|#3|Oddities
PROJECTION=2|GOST|Beam
"Д-10#Д-10а#2" 1 "Beam.VPM" "" "" 1000 250 8 "Балка" "" "" "" 1 1 0
"Д-12#Д-10а#3" 2 "" "" "" 1200 250 8 "Балка" "" "" "" 1 1 0
[END]
[PROPERTIES_0]
CHECK "Shown" A13 L1
CHECK "Hidden" A14 L2
CHECK "No layer" A14
CHECK "No parameter" A40 L3
[END]
[DATA_5]
FOLDER=Block
PROJECTION=0|#4|Block
PROJECTION=2|GOST|Block
"Блок" 1 "" "" "" 1000 400 100 "" "" "" "" 0
[END]
[SPECIFICATION_1]
LIB_NAME=first.lyt
FIRST_PART=10
COLUMN_5=A5[0]
COLUMN_6=A99[0]
[END]
[SPECIFICATION_2]
LIB_NAME=c:\styles\second.lyt
COLUMN_1=A8[0]
[END]
[SPECIFICATION_3]
COLUMN_1=A8[0]
[END]
)";

    /// The beam is symmetrical in no way, and its pair of hot points lies off its axis.
    static constexpr wchar_t kFragments[] = LR"(
fragment "Beam"
var L, 1000
line 10, 5, L + 10, 5
line 10, 5, 10, 105
point 10, 5, 2
attr 323989725558, 1
point L + 10, 5, 7
attr 323989725558, 1
attr 321020965211, "L"

fragment "Oddities"
var L, 1000
layer 1
line 0, 0, L, 0
layer 2
line 0, 50, L, 50
point 1, 1, 0
layer 0
dimension 0, 0, L, 0, 100
text 0, 0, 10, 0, "A5*2|Width\nAbc"
leader 0, 0, 5, 5, 10, "plain", "A6", "A7"
point 2, 2, 7
point 3, 3, 3
attr 323989725558, 4
attr 323727180200, "12|0|-3|4.5"
point 4, 4, 2
attr 323989725558, 9
point 5, 5, 6
attr 323989725558, 9
attr 321020965211, "LONG"

fragment "Block"
rect 0, 0, 200, 50
point 200, 50, 0
)";

    PlacedObject()
    {
        CString fragments = kFragments;
        fragments.Replace(L"LONG", std::wstring(300, L'n'));
        folder.Write(L"parts.vgl", fragments);
        base = db::Databases().LoadBase(folder.Write(L"parts.edb", kBase), nullptr);
    }
    /// These tests run no command, so the test ends one, as the host would.
    void TearDown() override
    {
        standin::EndCommand();
        EXPECT_THAT(standin::LeftOpen(), testing::IsEmpty());
    }

    double GetScale() const override { return scale; }

    const db::cRecord* Row(int table, int row = 0) const
    {
        return base->FindTable(table)->folders[0]->records[row].get();
    }

    /// Draws the object and takes the drawing into the sheet.
    static bool Draw(cObject& target, bool measure = false)
    {
        if (const auto scratch = cScratchDocument::Open(L"scratch"); !scratch || !target.DrawFragment(measure, false))
            return false;
        return target.GetGroup() != 0;
    }

    /// Stores a beam with its fixed end at (100, 50).
    HostRef PlaceBeam(double angle = 0.0, bool mirrored = false)
    {
        ObjectBlob data;
        data.mirrored = mirrored;
        object.SetData(data);
        EXPECT_TRUE(object.InitFromRecord(Row(0)) && Draw(object));
        object.SetBaseHotPoint(0);
        object.PlaceAt(100.0, 50.0, angle);
        EXPECT_TRUE(object.Rebuild(true, true, true));
        return object.GetMacroObject();
    }

    TempFolder folder;
    const db::cDatabase* base;
    double scale = 1.0;
    cObject object;
};
