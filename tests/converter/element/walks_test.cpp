// The converter's walks over a fragment pass by an object that the host no longer reports valid.
#include "converter/element/fragment_measure.h"
#include "converter/workfolder/dimension_layer.h"
#include "platform/vardel/parameters.h"
#include "standin/host/steering.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <functional>

// Each case opens a fragment of two objects, invalidates the first and runs one walk. The effect
// on the second object shows that the walk went on instead of stopping at the first.
TEST(FragmentWalks, ReachTheObjectAfterOneThatIsNoLongerValid)
{
    const TempFolder folder;
    const struct {
        const char* walk;
        const wchar_t* fragment;
        ObjectType second;
        std::function<void(HostRef second)> check;
    } cases[] = {
        {"grouping the picture", L"line 0, 0, 10, 0\ndimension 0, 0, 10, 0, 5\n", ObjectType::LinearDimension,
         [](HostRef dimension) {
             // The dimension comes after the invalid line and must be gone once the picture is
             // grouped.
             EXPECT_EQ(GroupFragmentObjects().objects, 1);
             EXPECT_FALSE(standin::Exists(dimension));
         }},
        {"moving the dimensions to their layer", L"line 0, 0, 10, 0\ndimension 0, 0, 10, 0, 5\n",
         ObjectType::LinearDimension,
         [](HostRef dimension) {
             // The dimension is the second object, so its new layer proves that it was reached.
             EXPECT_TRUE(cDimensionLayer().MoveDimensions());
             EXPECT_EQ(standin::Figures(dimension).at(0).layer, cDimensionLayer::kNumber);
         }},
        {"scaling the hatches", L"hatch 4, 45, 0, 0, 10, 0, 10, 10\nhatch 4, 45, 20, 0, 30, 0, 30, 10\n",
         ObjectType::Hatch,
         [](HostRef hatch) {
             ScaleType7Objects(2.5);
             cHatchParameters parameters;
             // ASSERT leaves just this lambda, so the loop still goes on to close the sheet.
             ASSERT_EQ(host::GetParameters(hatch, parameters), ObjectType::Hatch);
             // The step 4 times the scale 2.5.
             EXPECT_EQ(parameters.step, 10.0);
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.walk);
        const HostRef document = standin::OpenSheet(folder.Write(L"walk.vfg", each.fragment).GetString());
        ASSERT_NE(document, 0);
        const std::vector<HostRef> objects = standin::SheetObjects();
        // Guards the use of objects[1] below and in the checks.
        ASSERT_EQ(objects.size(), 2u);
        ASSERT_EQ(standin::TypeOf(objects[1]), each.second);
        ASSERT_TRUE(standin::MakeInvalid(objects[0]));
        each.check(objects[1]);
        // Asked while the sheet is still open, so this concerns what the walk itself opened, such
        // as its iterators.
        EXPECT_THAT(standin::LeftOpen(), testing::IsEmpty());
        standin::CloseSheet(document);
    }
}
