// Every formatting test runs under the neutral record ("." decimals, "," groups), whatever the
// machine's locale.
#include "platform/FormatRecord.h"

#include <gtest/gtest.h>

namespace {

class NeutralRegionalSettings : public testing::Environment {
public:
    void SetUp() override { zarn::SetSystemFormatSettings(zarn::NeutralFormatSettings()); }
    void TearDown() override { zarn::ResetSystemFormatSettings(); }
};

[[maybe_unused]] testing::Environment* const Env =
    testing::AddGlobalTestEnvironment(new NeutralRegionalSettings);

} // namespace
