// The variable store and the label table, used directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/indirect_text.h"
#include "core/errors.h"
#include "symbols/labels.h"
#include "symbols/variables.h"
#include "text/letter_case.h"

namespace orvane::symbols {
namespace {

// A name is trimmed at both ends and raised to upper case before it is looked up, so "$name" and "
// $NAME \t" reach one record. The sigil is part of the name, which lets #A and $A hold separate
// values, and a blank inside a name stays: " my name " becomes "MY NAME".
TEST(Variables, NamesAreNormalisedAndSigilsDistinguish) {
  Variables v;
  v.set_string("$name", "Ann");
  EXPECT_EQ(v.get_string("  $NAME \t"), "Ann");
  EXPECT_EQ(v.get_string("$Name"), "Ann");
  v.set_number("#A", 7);
  v.set_string("$A", "text");
  EXPECT_EQ(v.get_number("#a"), 7);
  EXPECT_EQ(v.get_string("$a"), "text");
  v.set_number(" my name ", 3);
  EXPECT_EQ(v.get_number("MY NAME"), 3);
}

TEST(Variables, OverwriteKeepsCreationOrder) {
  Variables v;
  v.set_string("$B", "a long first value");
  v.set_number("#A", 1);
  v.set_string("$b", "short");
  // The lowest 32-bit value is written as a difference because 2147483648 does not fit an int, so
  // a plain minus sign before it would negate a wider type.
  v.set_number("#a", -2147483647 - 1);
  // Setting "$b" and "#a" must find the records made for "$B" and "#A"; a third or fourth record
  // here would mean that the name was not normalised before the search.
  ASSERT_EQ(v.size(), 2U);
  EXPECT_EQ(v.at(0).name, "$B");
  EXPECT_EQ(v.at(0).text, "short");
  EXPECT_EQ(v.at(1).name, "#A");
  EXPECT_EQ(v.number_at(1), -2147483647 - 1);
}

// A value read as a view stays valid however many variables are created
// after it: it is only changed by setting that same variable again.
TEST(Variables, ViewOfAValueOutlivesNewVariables) {
  Variables v;
  v.set_string("$KEPT", "short");  // held inside the string object itself
  v.set_string("$LONG", "a value too long to be held inside the object");
  const std::string_view kept = v.get_string("$KEPT");
  const std::string_view long_value = v.get_string("$long");
  // This adds 400 records. The short value is the harder case: if its record moved, the characters
  // inside the string object would move with it, while a long value's separate buffer could
  // survive the move.
  for (int i = 0; i < 200; ++i) {
    v.set_string("$NEW" + std::to_string(i), "x");
    v.set_number("#NEW" + std::to_string(i), i);
  }
  EXPECT_EQ(kept, "short");
  EXPECT_EQ(long_value, "a value too long to be held inside the object");
}

// Records keep their numbers, so that a caller may hold a number instead
// of looking the name up again.
TEST(Variables, RecordsKeepTheirNumbers) {
  Variables v;
  EXPECT_THROW(v.record_of("#A"), FatalError);
  const std::size_t a = v.record_for_setting("#a");
  // Asking for a record to set creates it when the name is new and finds it otherwise, whereas
  // record_of throws for a name that has no record.
  EXPECT_EQ(v.record_for_setting(" #A "), a);
  for (int i = 0; i < 100; ++i) v.set_number("#V" + std::to_string(i), i);
  EXPECT_EQ(v.record_of("#A"), a);
  // The number taken before the 100 insertions still leads to #A: what is written through it is
  // what a search by name then reads.
  v.set_number_at(a, 42);
  EXPECT_EQ(v.get_number("#A"), 42);
  EXPECT_EQ(v.at(a).name, "#A");
  try {
    v.record_of(" #none ");
    ADD_FAILURE() << "an unknown name has no record";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.info(), "#NONE");
  }
}

// A record has room for a text and a number whatever its sigil. Reading the one that was not set
// gives "" or 0, while a name that was never set at all is an error.
TEST(Variables, UnsetFieldsReadEmptyAndZero) {
  Variables v;
  v.set_number("$N", 5);  // as G can do
  v.set_string("#S", "x");
  EXPECT_EQ(v.get_string("$N"), "");
  EXPECT_EQ(v.get_number("#S"), 0);
}

TEST(Variables, StringsAreCutAtEightyCharacters) {
  Variables v;
  const std::string exact(80, 'x');
  v.set_string("$E", exact);
  EXPECT_EQ(v.get_string("$E"), exact);
  // 82 characters go in and the first 80 are kept; the excess is dropped without an error.
  v.set_string("$L", exact + "yz");
  EXPECT_EQ(v.get_string("$L"), exact);
}

TEST(Variables, ValuesMayBeViewsIntoTheStoreItself) {
  // New records move the old ones; a value borrowed from one of them must
  // still arrive whole (the sanitizer run catches a dangling view).
  Variables v;
  v.set_string("$A", "a value borrowed from the store");
  for (int i = 0; i < 100; ++i) {
    v.set_string("$COPY" + std::to_string(i), v.get_string("$A"));
  }
  EXPECT_EQ(v.get_string("$COPY99"), "a value borrowed from the store");
  // Source and target are the same record here: the view starts two characters into the text being
  // replaced. The assignment must cope with this overlap, so that "a value..." becomes "value...".
  v.set_string("$A", v.get_string("$A").substr(2));
  EXPECT_EQ(v.get_string("$A"), "value borrowed from the store");
}

// The two names differ only in their last character, the thirteenth, so a store that compared or
// hashed only a leading part without checking the rest would let the second value overwrite the
// first.
TEST(Variables, LongNamesNeverAlias) {
  Variables v;
  v.set_number("#ABCDEFGHIJK1", 1);
  v.set_number("#ABCDEFGHIJK2", 2);
  EXPECT_EQ(v.get_number("#abcdefghijk1"), 1);
  EXPECT_EQ(v.get_number("#ABCDEFGHIJK2"), 2);
}

TEST(Variables, UnknownNameIsErrorSixWithNormalisedName) {
  Variables v;
  try {
    v.get_string(" $foo ");
    FAIL() << "no error";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.number(), 6);
    EXPECT_EQ(error.info(), "$FOO");
    EXPECT_STREQ(error.what(), "Unknown variable `$FOO'");
  }
  // #MATCHED gets no special treatment in a new store: until something sets it, reading it fails
  // like any other unknown name.
  EXPECT_THROW(v.get_number("#MATCHED"), FatalError);
}

TEST(Variables, IndirectTextResolvesOnlyALeadingDollar) {
  Variables v;
  v.set_string("$CMD", "T:Hi");
  const auto resolve = [&](std::string_view statement) {
    syntax::ParsedStatement parsed;
    syntax::parse(statement, parsed);
    return commands::resolve_indirect_text(v, parsed);
  };
  EXPECT_EQ(resolve("X: $cmd"), "T:Hi");
  EXPECT_EQ(resolve("S:$CMD "), "T:Hi");
  // Only the text after the first colon counts, here "T:$CMD". It does not begin with a dollar, so
  // it is returned as it stands and the later $CMD is not replaced.
  EXPECT_EQ(resolve("X:T:$CMD"), "T:$CMD");
  // the whole text names the variable
  EXPECT_THROW(resolve("X:$CMD now"), FatalError);
  EXPECT_THROW(resolve("S:$NONE"), FatalError);
}

TEST(Labels, FirstDefinitionWinsAndOrderIsKept) {
  Labels labels;
  std::string name;
  EXPECT_TRUE(labels.add("loop", 10, name));
  EXPECT_EQ(name, "LOOP");
  EXPECT_TRUE(labels.add(" Start\r", 20, name));
  EXPECT_EQ(name, "START");
  // A refused duplicate still hands back its normalised name, and the first position stays:
  // find("loop") below gives 10, not 30.
  EXPECT_FALSE(labels.add("  LOOP  ", 30, name));
  EXPECT_EQ(name, "LOOP");
  // The empty name is a label like any other, so find("") gives 40 rather than nothing.
  EXPECT_TRUE(labels.add("", 40, name));
  EXPECT_TRUE(labels.add("LOOP AGAIN", 50, name));

  EXPECT_EQ(labels.find("loop"), 10);
  EXPECT_EQ(labels.find(" start "), 20);
  EXPECT_EQ(labels.find("Loop Again\r"), 50);
  EXPECT_EQ(labels.find(""), 40);
  EXPECT_EQ(labels.find("nothing"), std::nullopt);
  EXPECT_EQ(labels.find("LOOP AGAIN "), 50);
  EXPECT_EQ(labels.find("LOOPAGAIN"), std::nullopt);

  const auto all = labels.in_definition_order();
  // Five calls to add leave four entries, since the refused one takes no place in the order. The
  // indexes used by position_at follow the same order: 1 is START at 20.
  ASSERT_EQ(all.size(), 4U);
  EXPECT_EQ(all[0].name, "LOOP");
  EXPECT_EQ(all[1].name, "START");
  EXPECT_EQ(all[2].name, "");
  EXPECT_EQ(all[3].name, "LOOP AGAIN");
  EXPECT_EQ(labels.position_at(1), 20);
  EXPECT_EQ(labels.position_at(3), 50);
}

}  // namespace
}  // namespace orvane::symbols

namespace orvane::symbols {
namespace {

TEST(NameKeys, FastPathAcceptsExactlyTheNormalisedNames) {
  // Every byte value, at every place of a short name and of a long one:
  // the fast path must agree with the plain rule.
  for (const std::size_t length : {1U, 2U, 3U, 4U, 5U, 7U, 8U, 9U, 20U}) {
    for (std::size_t at = 0; at < length; ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        // Q is already in normal form, so the byte under test alone decides the result. A space
        // shows why the place matters: "Q Q" is normal, but " QQ" and "QQ " are not, as they would
        // be trimmed.
        std::string name(length, 'Q');
        name[at] = static_cast<char>(byte);
        std::string normalised;
        text::normalise_name(name, normalised);
        const bool normal = normalised == name;
        EXPECT_EQ(key_if_normalised(name).has_value(), normal)
            << "length " << length << " at " << at << " byte " << byte;
        // Both ways of making a key must give the same hash, or a name stored through one would be
        // missed by a search through the other.
        if (normal) {
          EXPECT_EQ(key_if_normalised(name)->hash, key_of(name).hash);
        }
      }
    }
  }
}

TEST(NameKeys, IndexFindsShortAndLongNamesAfterGrowing) {
  NameIndex index;
  std::vector<std::string> names;
  for (int i = 0; i < 500; ++i) {
    std::string name = i % 2 == 0 ? "#" : "$A_LONGER_NAME_";
    name.append(std::to_string(i));
    names.push_back(name);
    index.insert(names.back(), static_cast<std::size_t>(i));
  }
  for (int i = 0; i < 500; ++i) {
    EXPECT_EQ(index.find(names[static_cast<std::size_t>(i)]),
              static_cast<std::size_t>(i));
  }
  EXPECT_EQ(index.find("#1"), std::nullopt);  // odd numbers are long names
  EXPECT_EQ(index.find(""), std::nullopt);
  // The explicit length keeps the zero byte in the string. "#0" is in the index, and a key that
  // padded short names with zeros without regard to length would wrongly match it.
  EXPECT_EQ(index.find(std::string("#0\0", 3)), std::nullopt);
}

}  // namespace
}  // namespace orvane::symbols
