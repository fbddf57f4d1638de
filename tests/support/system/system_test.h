#pragma once

#include "resources/plotix/resource_ids.h"
#include "tests/support/system/designer.h"
#include "tests/support/system/samples.h"
#include "tests/support/system/sheet.h"
#include "tests/support/ui/drive.h"

/// The fixture of a test that has the built main library loaded, with an empty sheet and the samples. Its program is a
/// plotix_test with STAGE and WINDOWS.
class SystemTest : public testing::Test, public Designer {
protected:
    void TearDown() override { EXPECT_THAT(standin::LeftOpen(), testing::IsEmpty()); }
};
