#include "formatting/NumberText.h"

#include <gtest/gtest.h>

using namespace zarn;

TEST(NumberText, Smoke) {
    TFormatSettings FS = NeutralFormatSettings();
    EXPECT_EQ(FloatToFixedStr(FS, 0.125, 2), "0.13");
}
