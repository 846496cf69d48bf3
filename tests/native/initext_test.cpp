/*
 * Checks IniText, which parses an INI text when constructed and then answers lookups. Find returns
 * true and fills the value only when both the section and the key exist, and otherwise leaves the
 * output untouched. HasSection is true only for a section that holds at least one key.
 */
#include "ui/initext.h"

#include <gtest/gtest.h>

#include <string>

namespace ui {
namespace {

struct Lookup {
  const char* section;
  const char* key;
  bool found;
  const char* value;
};

void ExpectLookups(const std::string& text, std::initializer_list<Lookup> lookups) {
  const IniText ini(text);
  for (const Lookup& l : lookups) {
    // Each lookup starts from "unchanged", so a failed Find is seen to leave the value alone.
    std::string value = "unchanged";
    EXPECT_EQ(ini.Find(l.section, l.key, value), l.found) << l.section << "/" << l.key;
    EXPECT_EQ(value, l.found ? l.value : "unchanged") << l.section << "/" << l.key;
  }
}

TEST(IniText, NamesMatchWithoutRegardToCase) {
  // Section and key names compare without regard to case.
  ExpectLookups("[Testomir2002]\r\nVersion=1.5.1.0\r\n[DANE]\r\noshomepage=http://a/\r\n",
                {{"testomir2002", "version", true, "1.5.1.0"},
                 {"TESTOMIR2002", "VERSION", true, "1.5.1.0"},
                 {"dane", "OSHomePage", true, "http://a/"},
                 {"dane", "version", false, ""},
                 {"Testomir2003", "version", false, ""}});
}

TEST(IniText, ValuesAreTrimmedUnquotedAndKeptAsBytes) {
  // Values lose surrounding blanks and tabs, then one pair of matching quotes; a mismatched or
  // lone quote stays. The value is everything after the first '=', a line without '=' is a key
  // with an empty value, and the first of two equal keys wins.
  ExpectLookups(
      "[s]\n"
      "  padded  =  a b  \t\n"
      "empty=\n"
      "double=\"  quoted  \"\n"
      "single='x'\n"
      "mixed=\"x'\n"
      "lone=\"\n"
      "bare\n"
      "eq=a=b\n"
      "polish=Zażółć gęślą jaźń\n"
      "dup=first\n"
      "dup=second\n",
      {{"s", "padded", true, "a b"},
       {"s", "empty", true, ""},
       {"s", "double", true, "  quoted  "},
       {"s", "single", true, "x"},
       {"s", "mixed", true, "\"x'"},
       {"s", "lone", true, "\""},
       {"s", "bare", true, ""},
       {"s", "eq", true, "a=b"},
       {"s", "polish", true, "Zażółć gęślą jaźń"},
       {"s", "dup", true, "first"}});
}

TEST(IniText, LineEndingsCommentsAndKeysOutsideSections) {
  // Lines end at CR, LF or CRLF, a ';' line is skipped, and section names are trimmed. A key
  // before any section is not found under the empty name.
  ExpectLookups("before=1\r[a]\rk=cr\r;k=comment\n[b]\nk=lf\r\n  [ c ]  \r\nk=crlf",
                {{"", "before", false, ""},
                 {"a", "k", true, "cr"},
                 {"b", "k", true, "lf"},
                 {"c", "k", true, "crlf"}});
}

TEST(IniText, SectionCountsOnlyWhenItHoldsAKey) {
  // A section holding only comments or blank lines does not count, but one whose key has an empty
  // value does. A name repeated later, in another case, adds its keys to the same section.
  const IniText ini(
      "[empty]\n"
      "; only a comment\n"
      "\n"
      "[Dane]\n"
      "CV_File=\n"
      "[split]\n"
      "[other]\n"
      "x=1\n"
      "[SPLIT]\n"
      "late=2\n");
  struct Case {
    const char* section;
    bool present;
  } cases[] = {{"empty", false}, {"dane", true}, {"DANE", true},
               {"split", true},  {"missing", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(ini.HasSection(c.section), c.present) << c.section;
  std::string value;
  EXPECT_TRUE(ini.Find("split", "late", value));
  EXPECT_EQ(value, "2");
  EXPECT_FALSE(IniText("").HasSection("dane"));
}

}  // namespace
}  // namespace ui
