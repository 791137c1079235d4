// Tables of cases for the text toolkit, the number rule and UTF-16 columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/find_byte.h"
#include "text/letter_case.h"
#include "text/number.h"
#include "text/parse.h"
#include "text/reference.h"
#include "text/utf16.h"

namespace orvane::text {
namespace {

TEST(TextPositions, FirstNonBlank) {
  struct Case {
    std::string_view s;
    std::size_t first;
  };
  constexpr std::size_t kNone = std::string_view::npos;
  const Case cases[] = {
      {"", kNone},
      {" \t  ", kNone},
      {"  \tX", 3},
      {"AB  ", 0},
      {"AB", 0},
      {" a b ", 1},
      {"\n", 0},  // only space and tab are blanks
  };
  for (const Case& c : cases) {
    EXPECT_EQ(find_non_blank(c.s), c.first) << '"' << c.s << '"';
    EXPECT_EQ(is_all_blanks(c.s), c.first == kNone) << '"' << c.s << '"';
  }
}

TEST(TextPositions, FindByteAgreesWithAPlainScan) {
  // Every length up to past the word scans, the wanted byte at every place
  // (or nowhere), the bytes around it chosen to upset the eight-byte test
  // (its neighbours in value, bytes above 127), and the wanted byte again
  // just past the end of the run, where it must not be found.
  for (const char wanted : {'\n', ':', '\0', '\xff'}) {
    for (const char filler : {'a', static_cast<char>(wanted + 1),
                              static_cast<char>(wanted - 1), '\x80', '\xfe'}) {
      if (filler == wanted) continue;
      for (std::size_t length = 0; length <= 40; ++length) {
        for (std::size_t at = 0; at <= length; ++at) {
          std::string buffer(length + 8, filler);
          buffer[length] = wanted;  // beyond the run
          if (at < length) buffer[at] = wanted;
          const char* found = find_byte(buffer.data(), length, wanted);
          const char* expected = at < length ? buffer.data() + at : nullptr;
          ASSERT_EQ(found, expected) << "length " << length << " at " << at;
        }
      }
    }
  }
}

TEST(TextPositions, FindLastByteAgreesWithAPlainScan) {
  // The wanted byte at one or two places (or none) of runs up to past
  // several words, among bytes next to it in value and above 127, with the
  // wanted byte just before the run, where it must not be found.
  for (const char wanted : {'=', '\0', '\x80', '\xff'}) {
    for (const char filler : {'a', static_cast<char>(wanted + 1),
                              static_cast<char>(wanted - 1), '\x7f', '\xfe'}) {
      if (filler == wanted) continue;
      for (std::size_t length = 0; length <= 40; ++length) {
        for (std::size_t first = 0; first <= length; ++first) {
          // An earlier one, which must not be the one found, or none.
          for (const std::size_t earlier : {first / 2, length}) {
            std::string buffer(length + 1, filler);
            buffer[0] = wanted;  // before the run
            char* const run = buffer.data() + 1;
            if (earlier < length) run[earlier] = wanted;
            if (first < length) run[first] = wanted;
            const char* expected = first < length ? run + first : nullptr;
            if (first == length && earlier < length) expected = run + earlier;
            ASSERT_EQ(find_last_byte(run, length, wanted), expected)
                << "length " << length << " at " << earlier << ", " << first;
          }
        }
      }
    }
  }
}

TEST(TextPositions, FindSigilAgreesWithAPlainScan) {
  // Either sigil at every place of texts up to past several words, or none,
  // among bytes next to them in value and above 127, with a sigil just past
  // the text's end, and searches from every starting place.
  for (const char sigil : {'$', '#'}) {
    for (const char filler : {'a', '"', '%', '\xa3', '\xa4', '\xff'}) {
      for (std::size_t length = 0; length <= 40; ++length) {
        for (std::size_t at = 0; at <= length; ++at) {
          std::string buffer(length + 8, filler);
          buffer[length] = sigil;  // beyond the text
          if (at < length) buffer[at] = sigil;
          const std::string_view text(buffer.data(), length);
          for (std::size_t from = 0; from <= length; ++from) {
            const std::size_t expected = at >= from && at < length ? at : length;
            ASSERT_EQ(find_sigil(text, from), expected)
                << "length " << length << " at " << at << " from " << from;
          }
        }
      }
    }
  }
}

TEST(TextPositions, LongStringsAreServedInFull) {
  std::string s(300, ' ');
  s[299] = 'x';
  EXPECT_EQ(find_non_blank(s), 299U);
  s += " last";
  std::size_t from = 0;
  EXPECT_EQ(next_word(s, from), "x");
  EXPECT_EQ(next_word(s, from), "last");
}

TEST(TextWords, NextWordWalksTheWords) {
  struct Case {
    std::string_view s;
    std::vector<std::string_view> words;
  };
  const Case cases[] = {
      {"", {}},
      {" \t ", {}},
      {"  a  b ", {"a", "b"}},
      {"a", {"a"}},
      {"a\nb", {"a\nb"}},  // a line feed is part of a word
      {"  one two", {"one", "two"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string_view> words;
    std::size_t from = 0;
    for (std::string_view word = next_word(c.s, from); !word.empty();
         word = next_word(c.s, from)) {
      words.push_back(word);
    }
    EXPECT_EQ(words, c.words) << '"' << c.s << '"';
    EXPECT_EQ(from, c.s.size()) << '"' << c.s << '"';
  }
}

TEST(TextTrim, LeftAndRight) {
  struct Case {
    std::string in;
    std::string left;
    std::string right;
  };
  const Case cases[] = {
      {" \tab ", "ab ", " \tab"},
      {"ab", "ab", "ab"},
      {"   ", "   ", ""},  // ltrim keeps an all-blank string
      {"", "", ""},
      {"\nab", "\nab", "\nab"},  // a leading line feed stays
      {"ab \t\r\n", "ab \t\r\n", "ab"},
      {"ab\v\f", "ab\v\f", "ab"},
      {"ab\xA0", "ab\xA0", "ab\xA0"},  // no byte above 127 is white space
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trim_leading_blanks(c.in), c.left);
    EXPECT_EQ(trim_trailing_white_space(c.in), c.right);
  }
  EXPECT_EQ(trim(" \t "), "");
  EXPECT_EQ(trim("  a b \r"), "a b");
}

TEST(TextCase, UpperCaseTouchesOnlyAsciiLetters) {
  std::string s;
  normalise_name("abc$1z\xE9\xFF{`", s);
  EXPECT_EQ(s, "ABC$1Z\xE9\xFF{`");
  EXPECT_TRUE(equals_insensitive("Yes", "yES"));
  EXPECT_FALSE(equals_insensitive("yes", "yes "));
  EXPECT_FALSE(equals_insensitive("\xE9", "\xC9"));
}

TEST(TextNames, Normalisation) {
  struct Case {
    std::string_view in;
    std::string_view out;
  };
  const Case cases[] = {
      {"$name", "$NAME"}, {"  $Name \t\r", "$NAME"}, {"my name", "MY NAME"},
      {"", ""},           {" \t", ""},               {"#N$", "#N$"},
  };
  std::string out;
  for (const Case& c : cases) {
    normalise_name(c.in, out);
    EXPECT_EQ(out, c.out);
  }
}

TEST(TextNumbers, DecimalReadingWraps) {
  struct Case {
    std::string_view word;
    std::int32_t value;
  };
  const Case cases[] = {
      {"12abc", 12},        {"abc", 0},
      {"010", 10},          {"0x10", 0},
      {"$NAME", 0},         {"-5", -5},
      {"+7", 7},            {"  42", 42},
      {"", 0},              {"-", 0},
      {"2147483647", 2147483647},
      {"2147483648", -2147483647 - 1},
      {"4294967296", 0},    {"4294967297", 1},
      {"-2147483648", -2147483647 - 1},
      {"99999999999999999999", 1661992959},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_decimal(c.word), c.value) << c.word;
  }
}

TEST(TextUtf16, UnitsAndOffsets) {
  struct Case {
    std::string_view line;
    std::size_t bytes;  // a byte offset
    std::size_t units;  // the units before it
  };
  const Case cases[] = {
      {"T:abc", 3, 3},
      {"T:\xC3\xA9t\xC3\xA9", 4, 3},          // é is two bytes, one unit
      {"\xE2\x80\x94x", 3, 1},                // an em dash: three bytes, one unit
      {"\xF0\x9F\x98\x80 #N", 4, 2},          // an emoji: four bytes, two units
      {"\xF0\x9F\x98\x80 #N", 6, 4},
      {"ab", 2, 2},
      {"\xFF\xFEx", 2, 2},                    // bytes that begin nothing count one each
      {"\xC3", 1, 1},                         // a character cut short
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf16_units(c.line, c.bytes), c.units) << c.line;
    EXPECT_EQ(byte_offset(c.line, c.units), c.bytes) << c.line;
  }
  // Past the end: the end; inside an emoji's pair of units: after it.
  EXPECT_EQ(byte_offset("ab", 10), 2u);
  EXPECT_EQ(utf16_units("ab", 10), 2u);
  EXPECT_EQ(byte_offset("\xF0\x9F\x98\x80x", 1), 4u);
}

}  // namespace
}  // namespace orvane::text
