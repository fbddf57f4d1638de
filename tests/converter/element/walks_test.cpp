// The converter's walks over a fragment pass by an object that the host no longer reports valid.
#include "converter/element/fragment_measure.h"
#include "converter/workfolder/dimension_layer.h"
#include "standin/host/steering.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <functional>

TEST(FragmentWalks, ReachTheObjectAfterOneThatIsNoLongerValid)
{
    const TempFolder folder;
    const CString fragment = folder.Write(L"walk.vfg", L"line 0, 0, 10, 0\ndimension 0, 0, 10, 0, 5\n");

    const struct {
        const char* walk;
        std::function<void(HostRef dimension)> check;
    } cases[] = {
        {"grouping the picture",
         [](HostRef dimension) {
             EXPECT_EQ(GroupFragmentObjects().objects, 1);
             EXPECT_FALSE(standin::Exists(dimension));
         }},
        {"moving the dimensions to their layer",
         [](HostRef dimension) {
             EXPECT_TRUE(cDimensionLayer().MoveDimensions());
             EXPECT_EQ(standin::Figures(dimension).at(0).layer, cDimensionLayer::kNumber);
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.walk);
        const HostRef document = standin::OpenSheet(fragment.GetString());
        ASSERT_NE(document, 0);
        const std::vector<HostRef> objects = standin::SheetObjects();
        ASSERT_EQ(objects.size(), 2u);
        ASSERT_EQ(standin::TypeOf(objects[1]), ObjectType::LinearDimension);
        ASSERT_TRUE(standin::MakeInvalid(objects[0]));
        each.check(objects[1]);
        EXPECT_THAT(standin::LeftOpen(), testing::IsEmpty());
        standin::CloseSheet(document);
    }
}
