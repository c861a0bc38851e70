/*
 * Tests the nullable wrappers. A default or zero-initialised record is null, and reading its value
 * raises an error with the text "Field is Null". Assigning a value or constructing with one gives
 * the record a value. ExpectNullRead works for any wrapped type through its template parameter.
 */
#include "foundation/Nullable.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zarn;

namespace {

template <typename T> void ExpectNullRead(const TZarnNullable<T>& N) {
    try {
        (void)N.GetValue();
        FAIL() << "no error";
    } catch (const EZarnError& E) {
        EXPECT_STREQ(E.what(), "Field is Null");
    }
}

TEST(NullableTest, ZeroInitialisedRecordsAreNullAndRaiseOnRead) {
    ExpectNullRead(TZarnNullableInt32{});
    ExpectNullRead(TZarnNullableString{});
    ExpectNullRead(TZarnNullableBoolean{});
    ExpectNullRead(TZarnNullableExtended{});
    EXPECT_FALSE(TZarnNullableInt32{}.HasValue());
}

TEST(NullableTest, AssignSetNullAndClearNull) {
    TZarnNullableInt32 N;
    N = 42;
    EXPECT_TRUE(N.HasValue());
    // Presence is stored in FHasValue as the marker string "N" rather than as a bool.
    EXPECT_EQ(N.FHasValue, "N");
    EXPECT_EQ(N.GetValue(), 42);
    N.SetNull();
    EXPECT_TRUE(N.IsNull());
    ExpectNullRead(N);
    // While the record is null, GetValueOrDefault returns its argument instead of raising.
    EXPECT_EQ(N.GetValueOrDefault(-1), -1);
    // Clearing the null state restores the marker and keeps the old value.
    N.SetNull(false);
    EXPECT_EQ(N.GetValue(), 42);

    TZarnNullableString S("abc");
    EXPECT_EQ(S.GetValue(), "abc");
    TZarnNullableExtended X;
    X.SetValue(2.5L);
    EXPECT_EQ(X.GetValue(), 2.5L);
    // A stored false is still a value, so HasValue is true.
    TZarnNullableBoolean B(false);
    EXPECT_TRUE(B.HasValue());
    EXPECT_FALSE(B.GetValue());
}

} // namespace
