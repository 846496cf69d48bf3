/*
 * Checks the about window's rules through gtest case tables: when a remote version counts as
 * newer, how an update description read as INI text fills an UpdateInfo or is forgotten, which
 * targets count as web addresses, how the mail link reads, and where the window's boxes land. Each
 * table runs in a loop and tags a failed expectation with the case's own text or name, so one run
 * reports every failing case. The update tests seed fields with marker texts first, so a case can
 * tell a field left alone from one overwritten or cleared.
 */
#include "exam/about_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace exam {
namespace {

TEST(AboutRules, VersionComparisonPartByPartMajorFirst) {
  struct Case {
    const char* own;
    const char* remote;
    bool newer;
  } cases[] = {
      {"1.5.0.124", "1.4.0.200", false},
      {"1.5.0.124", "1.5.1.0", true},
      {"1.5.0.124", "2.0.0.0", true},
      {"1.5.0.124", "1.5.0.124", false},
      {"1.5.0.124", "1.5.0.125", true},
      {"1.5.0.124", "1.5.0.99", false},   // numbers, not texts
      {"1.5.0.124", "1.10.0.0", true},
      {"1.5.0.124", "0.9.9.999", false},
      {"1.5.0.124", "-1.9.0.0", false},   // signed parts compare as numbers
      {"-2.0.0.0", "-1.0.0.0", true},
      {"1.5.0.124", "+2.0.0.0", true},
      // Malformed on either side: never newer.
      {"1.5.0.124", "1.5.0", false},
      {"1.5.0.124", "9.9.9", false},
      {"1.5.0.124", "1.5.1.0.0", false},  // the fourth part "0.0"
      {"1.5.0.124", "1.5.1.4.5", false},
      {"1.5.0.124", "1..1.0", false},
      {"1.5.0.124", "2.0.0.", false},
      {"1.5.0.124", ".2.0.0", false},
      {"1.5.0.124", "2.0.0.x", false},
      {"1.5.0.124", " 2.0.0.0", false},
      {"1.5.0.124", "2.0.0.0 ", false},
      {"1.5.0.124", "2147483648.0.0.0", false},  // beyond 32 bits
      {"1.5.0.124", "", false},
      {"1.5.0", "9.0.0.0", false},
      {"", "9.0.0.0", false},
  };
  for (const Case& c : cases) {
    // The streamed pair names the failing case, since this table has no case names.
    EXPECT_EQ(IsNewerVersionAvailable(c.own, c.remote), c.newer) << c.own << " vs " << c.remote;
  }
}

TEST(AboutRules, UpdateDescriptionTable) {
  const std::string home = "https://www.example.com/";
  struct Case {
    const char* name;
    const char* text;
    // Fields in the order compared below: home page, blink target, remote version, update url,
    // update note.
    UpdateInfo expected;
  } cases[] = {
      {"everything given",
       "[dane]\r\nOSHomePage=https://strona.example.org/\r\nCV_File=https://cv.example.org/cv.html\r\n"
       "[Testomir2002]\r\nversion=1.6.0.0\r\nurl=https://pobierz.example.org/\r\nnew=Nowe okno\r\n",
       {"https://strona.example.org/", "https://cv.example.org/cv.html", "1.6.0.0",
        "https://pobierz.example.org/", "Nowe okno"}},
      {"names in any letter case",
       "[DANE]\nOSHOMEPAGE=https://a.example.org/\n[testomir2002]\nVERSION=2.0.0.0\nURL=u\n",
       {"https://a.example.org/", "", "2.0.0.0", "u", "before note"}},
      {"section dane missing",
       "[Testomir2002]\nversion=1.6.0.0\n",
       {home, "", "1.6.0.0", "before url", "before note"}},
      {"home page present but empty", "[dane]\nOSHomePage=\nCV_File=x\n",
       {"", "x", "1.0.0.0", "", ""}},
      {"dane without the home page key", "[dane]\nCV_File=https://cv.example.org/\n",
       {home, "https://cv.example.org/", "1.0.0.0", "", ""}},
      {"product section without url", "[Testomir2002]\nversion=9.0.0.0\n",
       {home, "", "9.0.0.0", "before url", "before note"}},
      {"an empty url", "[Testomir2002]\nversion=9.0.0.0\nurl=\n",
       {home, "", "9.0.0.0", "", "before note"}},
      {"a section header without keys counts as missing", "[dane]\n[Testomir2002]\n",
       {home, "", "1.0.0.0", "", ""}},
      {"not an INI file at all", "<html><body>404 Not Found</body></html>",
       {home, "", "1.0.0.0", "", ""}},
      {"empty file", "", {home, "", "1.0.0.0", "", ""}},
  };
  for (const Case& c : cases) {
    // Markers seed the fields so that the reader's choice is visible: a case expecting "before
    // ..." proves the field was left untouched rather than cleared.
    UpdateInfo info;
    info.home_page = "before home";
    info.blink_target = "before target";
    info.update_url = "before url";
    info.update_note = "before note";
    // The product section's name is passed in; the letter-case row shows it, and each key name,
    // match in any case.
    ReadUpdateDescription(ui::IniText(c.text), "Testomir2002", home, info);
    EXPECT_EQ(info.home_page, c.expected.home_page) << c.name;
    EXPECT_EQ(info.blink_target, c.expected.blink_target) << c.name;
    EXPECT_EQ(info.remote_version, c.expected.remote_version) << c.name;
    EXPECT_EQ(info.update_url, c.expected.update_url) << c.name;
    EXPECT_EQ(info.update_note, c.expected.update_note) << c.name;
  }
}

TEST(AboutRules, NoDescriptionKeepsOnlyTheVersion) {
  UpdateInfo info{"https://old.example.org/", "https://cv.example.org/", "3.0.0.0", "u", "n"};
  ForgetUpdateDescription("https://www.example.com/", info);
  EXPECT_EQ(info.home_page, "https://www.example.com/");
  EXPECT_EQ(info.blink_target, "");
  EXPECT_EQ(info.remote_version, "3.0.0.0");
  EXPECT_EQ(info.update_url, "");
  EXPECT_EQ(info.update_note, "");
}

TEST(AboutRules, OnlyWebAddressesMayComeFromADownload) {
  struct Case {
    const char* target;
    bool web;
  } cases[] = {
      {"http://www.example.com/", true},
      {"https://www.example.com/nowa.html", true},
      {"HTTPS://WWW.EXAMPLE.COM/", true},
      {"Http://example.org", true},
      {"http://", false},
      {"https://", false},
      {"", false},
      {"file:///C:/Windows/notepad.exe", false},
      {"C:\\Windows\\notepad.exe", false},
      {"notepad.exe", false},
      {"\\\\serwer\\udzial\\program.exe", false},
      {"mailto:autor@example.com", false},
      {"ftp://example.org/", false},
      {"javascript:alert(1)", false},
      {" http://www.example.com/", false},
      {"httpx://example.org/", false},
      {"POMÓŻ MI - KLIKNIJ I PRZECZYTAJ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.target), c.web) << c.target;
}

TEST(AboutRules, MailLinkNamesTheTitleAtTheClick) {
  // The title is whatever the caller passes at the click, placed at the end of the body after a
  // fixed subject.
  EXPECT_EQ(MailLinkTarget("autor@example.com", "Testomir 2002"),
            "mailto:autor@example.com?Subject=Cześć&Body=Gratuluję zrobienia bardzo dobrego "
            "programu Testomir 2002.");
}

// The labels start at a stray place (123, 45) so that every expected position proves the layout
// moved them rather than keeping a design value.
TEST(AboutRules, LayoutWithTheDesignSizes) {
  AboutSizes s;
  s.picture = {0, 0, 400, 160};
  // The labels, each as wide as its caption, start at a stray place.
  const std::pair<Box AboutSizes::*, int> label_widths[] = {
      {&AboutSizes::notice, 150},           {&AboutSizes::mail_caption, 35},
      {&AboutSizes::mail, 100},             {&AboutSizes::telephony_caption, 36},
      {&AboutSizes::telephony, 90},         {&AboutSizes::messenger_caption, 24},
      {&AboutSizes::messenger, 50},         {&AboutSizes::web_caption, 33},
      {&AboutSizes::web, 120},              {&AboutSizes::author, 160},
      {&AboutSizes::version, 60},           {&AboutSizes::blink, 105},
  };
  // Each pointer to member picks one label box and gives it its caption width and a height of 13.
  for (const auto& [label, width] : label_widths) s.*label = Box{123, 45, width, 13};
  s.profile = {0, 0, 16, 16};
  s.money = {0, 0, 16, 16};
  s.ok = {0, 0, 89, 25};
  s.help = {0, 0, 89, 25};
  s.update = {0, 0, 75, 25};
  s.outer_width = 444;
  const AboutLayout l = LayOutAbout(s);

  const Box* rows[] = {&l.notice, &l.mail_caption, &l.telephony_caption, &l.messenger_caption,
                       &l.web_caption, &l.author};
  // Rows start at 176, the picture's top 16 plus its height 160, and step down by 17; all start at
  // the picture's left, 16.
  const int tops[] = {176, 193, 210, 227, 244, 261};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(rows[i]->top, tops[i]) << "row " << i;
    EXPECT_EQ(rows[i]->left, 16) << "row " << i;
  }
  // Worked numbers: ok left is 444 - 89 - 16 = 339, help left is 339 - 89 - 16 = 234, and the
  // update button spans from 8 to 234 - 8 = 226; money sits at 181 + 16 + 4 = 201, right of the
  // profile picture.
  struct Case {
    const char* what;
    int actual;
    int expected;
  } cases[] = {
      {"picture left", l.picture.left, 16},
      {"picture top", l.picture.top, 16},
      {"picture width", l.picture.width, 400},
      // Each value 10 pixels right of its own caption.
      {"mail left", l.mail.left, 16 + 35 + 10},
      {"telephony left", l.telephony.left, 16 + 36 + 10},
      {"messenger left", l.messenger.left, 16 + 24 + 10},
      {"web left", l.web.left, 16 + 33 + 10},
      {"mail top", l.mail.top, 193},
      {"web top", l.web.top, 244},
      // The two small pictures after the author line.
      {"profile top", l.profile.top, 259},
      {"money top", l.money.top, 259},
      {"profile left", l.profile.left, 16 + 160 + 5},
      {"money left", l.money.left, 16 + 160 + 5 + 16 + 4},
      // Right-aligned with the picture.
      {"version top", l.version.top, 176},
      {"version right", l.version.Right(), 416},
      {"blink top", l.blink.top, 261},
      {"blink right", l.blink.Right(), 416},
      {"blink area left", l.blink_area.left, l.blink.left},
      {"blink area top", l.blink_area.top, l.blink.top},
      {"blink area width", l.blink_area.width, 105},
      {"blink area height", l.blink_area.height, 13},
      // The buttons from the outer width, the help button's place kept.
      {"ok top", l.ok.top, 290},
      {"ok left", l.ok.left, 444 - 89 - 16},
      {"help top", l.help.top, 290},
      {"help left", l.help.left, 444 - 89 - 16 - 89 - 16},
      {"update top", l.update.top, 290},
      {"update left", l.update.left, 8},
      {"update right", l.update.Right(), l.help.left - 8},
      {"outer height", l.outer_height, 347},
  };
  // The "what" text names the failing coordinate, since all these cases share one loop.
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

}  // namespace
}  // namespace exam
