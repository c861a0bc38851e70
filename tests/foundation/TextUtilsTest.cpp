/*
 * Tests UTF-8 text helpers: cutting and counting strings by code points rather than bytes,
 * lower-casing beyond ASCII, removing or finding a whole multi-byte character, and removing the
 * thousands separator named in a format record. It also tests a reversible XOR scramble. Invalid
 * or truncated byte sequences count as one character per byte and are kept.
 */
#include "foundation/TextUtils.h"

#include <gtest/gtest.h>

#include <string>

using namespace zarn;

namespace {

// A zero or negative N gives an empty left and right part and the whole string as the rest. An N
// past the end gives the whole string and an empty rest.
TEST(TextUtilsTest, LeftRightRestCountCodePoints) {
    struct Case {
        const char* S;
        int N;
        const char* Left;
        const char* Right;
        const char* Rest;
    };
    const Case Cases[] = {
        {"abcdef", 2, "ab", "ef", "cdef"},
        {"abcdef", 0, "", "", "abcdef"},
        {"abcdef", -3, "", "", "abcdef"},
        {"abc", 3, "abc", "abc", ""},
        {"abc", 10, "abc", "abc", ""},
        {"", 2, "", "", ""},
        {"\xC3\xA9t\xC3\xA9", 1, "\xC3\xA9", "\xC3\xA9", "t\xC3\xA9"}, // été
        {"1\xE2\x80\xAF"
         "000",
         2, "1\xE2\x80\xAF", "00", "000"},                      // narrow nbsp
        {"\xF0\x9F\x98\x80x", 1, "\xF0\x9F\x98\x80", "x", "x"}, // 4-byte
    };
    // In the narrow no-break space case, LeftStr with N = 2 takes four bytes: "1" and the three
    // bytes of U+202F.
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.S << " " << C.N);
        EXPECT_EQ(LeftStr(C.S, C.N), C.Left);
        EXPECT_EQ(RightStr(C.S, C.N), C.Right);
        EXPECT_EQ(RestAfter(C.S, C.N), C.Rest);
    }
    // Five bytes hold three code points.
    EXPECT_EQ(Utf8Length("\xC3\xA9t\xC3\xA9"), 3u);
    // A stray byte counts as one character and is kept.
    EXPECT_EQ(Utf8Length("a\xFF"
                         "b"),
              3u);
    // The stray byte counts as the second character, so it is kept in the left part.
    EXPECT_EQ(LeftStr("a\xFF"
                      "b",
                      2),
              "a\xFF");
    // The two bytes of an unfinished three-byte sequence count as two characters.
    EXPECT_EQ(Utf8Length("\xE2\x80"), 2u); // truncated sequence
}

TEST(TextUtilsTest, LowerCaseCoversLatinGreekAndCyrillic) {
    EXPECT_EQ(LowerCaseText("ÀÉÎ ΣΔ ДЖ Ÿ Ő"), "àéî σδ дж ÿ ő");
    // The characters just outside A-Z and a-z (@ [ ` {) are unchanged, so only letters are
    // lowered.
    EXPECT_EQ(LowerCaseText("Feet / Inches AZaz09@[`{"), "feet / inches azaz09@[`{");
    EXPECT_EQ(LowerCaseText("×"), "×"); // the sign between the capitals stays
}

// RemoveChar removes a character as its whole byte sequence, not byte by byte.
TEST(TextUtilsTest, RemoveCharAndCharInText) {
    EXPECT_EQ(RemoveChar("1,234,567", ","), "1234567");
    EXPECT_EQ(RemoveChar("1\xC2\xA0"
                         "234\xC2\xA0"
                         "5",
                         "\xC2\xA0"),
              "12345");
    // An empty character removes nothing.
    EXPECT_EQ(RemoveChar("abc", ""), "abc");
    // Removing U+00A0 leaves other characters that share its lead byte alone.
    EXPECT_EQ(RemoveChar("\xC2\xA0\xC2\xA9", "\xC2\xA0"), "\xC2\xA9");
    EXPECT_TRUE(CharInText("b", "abc"));
    EXPECT_FALSE(CharInText("d", "abc"));
    // An empty character is never found.
    EXPECT_FALSE(CharInText("", "abc"));
    EXPECT_TRUE(CharInText("\xE2\x80\xAF", "1\xE2\x80\xAF"
                                           "000"));
    // C2 A0 and C2 A9 share their first byte, but they are different characters and do not match.
    EXPECT_FALSE(CharInText("\xC2\xA0", "\xC2\xA9"));
}

// The surrounding space, tab or newline is trimmed, and only the record's ThousandSeparator is
// removed; the decimal mark stays, whichever character it is.
TEST(TextUtilsTest, RemoveGroupSeparatorsUsesTheRecord) {
    TFormatSettings FS = NeutralFormatSettings();
    EXPECT_EQ(RemoveGroupSeparators("  1,234,567.5 ", FS), "1234567.5");
    FS.ThousandSeparator = "\xE2\x80\xAF";
    EXPECT_EQ(RemoveGroupSeparators("\t1\xE2\x80\xAF"
                                    "234,5\n",
                                    FS),
              "1234,5");
    FS.ThousandSeparator = ".";
    EXPECT_EQ(RemoveGroupSeparators("1.234.567,89", FS), "1234567,89");
    FS.ThousandSeparator = "";
    // With an empty separator only the trimming happens, so the comma stays.
    EXPECT_EQ(RemoveGroupSeparators(" 1,2 ", FS), "1,2");
}

TEST(TextUtilsTest, ScrambleRoundTripsTextsBelow256) {
    const std::string Texts[] = {"password", "", "Ünïcödé ©", std::string("with\0nul", 8), "ÿÿÿ"};
    const std::string Keys[] = {"k", "secret key", "\xC3\xBF", "€uro"};
    for (const std::string& S : Texts)
        for (const std::string& K : Keys) {
            SCOPED_TRACE(S + " / " + K);
            const std::string Once = Scramble(S, K);
            // Scrambling keeps the number of code points, so each character maps to exactly one
            // character.
            EXPECT_EQ(Utf8Length(Once), Utf8Length(S));
            if (!S.empty()) {
                EXPECT_NE(Once, S);
            }
            EXPECT_EQ(Scramble(Once, K), S);
        }
    // An empty key leaves the text unchanged.
    EXPECT_EQ(Scramble("abc", ""), "abc");
    // Each character is XORed with the key, cyclically: a^A = b^B = 0x20, c^A = 0x22.
    EXPECT_EQ(Scramble("abc", "AB"), "  \"");
    // Characters beyond 255 keep only their low 8 bits, so they cannot come back.
    const std::string Euro = "\xE2\x82\xAC"; // U+20AC
    // U+20AC keeps its low byte 0xAC, and two scrambles with the same key give U+00AC, encoded C2
    // AC.
    EXPECT_EQ(Scramble(Scramble(Euro, "k"), "k"), "\xC2\xAC");
}

} // namespace
