/*
 * Checks the hint popup rules: the text lines each topic shows, the popup's size and its place.
 * HintLinesFor returns up to three fixed CP1250 lines per topic, and an empty third line marks a
 * two-line hint. HintPopupSizeFor sizes the popup from the measured lines and counts the third
 * only when it is shown. HintPopupPlaceFor then puts that size at the pointer inside the window,
 * moving it left or up when it would cross the right edge or the bottom margin.
 */
#include "exam/hintpopup_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace exam {
namespace {

// All nineteen topics, so the line-count test covers every one of them.
constexpr HintTopic kAllTopics[] = {
    HintTopic::Options,  HintTopic::Start,      HintTopic::About,     HintTopic::Close,
    HintTopic::Back,     HintTopic::TestFormOk, HintTopic::Statistics, HintTopic::Again,
    HintTopic::Name,     HintTopic::Time,       HintTopic::ChooseTest, HintTopic::Header,
    HintTopic::Question, HintTopic::Answer,     HintTopic::OwnForm,    HintTopic::TestForm,
    HintTopic::FormNext, HintTopic::OwnAnswer,  HintTopic::FeedbackOk,
};

TEST(HintPopupRules, SixTopicsHaveTwoLinesTheOthersThree) {
  for (HintTopic topic : kAllTopics) {
    const HintLines& lines = HintLinesFor(topic);
    // Six topics have two lines, and the other thirteen have three.
    const bool two = topic == HintTopic::Start || topic == HintTopic::About ||
                     topic == HintTopic::Question || topic == HintTopic::Time ||
                     topic == HintTopic::FormNext || topic == HintTopic::Statistics;
    EXPECT_FALSE(std::string(lines.line1).empty()) << static_cast<int>(topic);
    EXPECT_FALSE(std::string(lines.line2).empty()) << static_cast<int>(topic);
    EXPECT_EQ(std::string(lines.line3).empty(), two) << static_cast<int>(topic);
  }
}

TEST(HintPopupRules, LinesStandByteForByte) {
  struct Case {
    HintTopic topic;
    const char* line1;
    const char* line2;
    const char* line3;
  } cases[] = {
      {HintTopic::Options, "Po kliknięciu w ten przycisk urzytkownik programu",
       "ma możliwość dokonania kilku zmian związanych",
       "z pracą programu i jego wyglądem zewnętrznym [Alt + O]"},
      {HintTopic::Statistics,
       "Jeżeli chciałbyś przejrzeć twoje wcześniejsze osiągnięcia związane z tym testem kliknij "
       "w ten przycisk.",
       "Znajdują się tu wpisy o wszystkich ostatnio \"rozwalanych\" przez ciebie testach [Alt+S]",
       ""},
      {HintTopic::Question, "Tytaj znajduje się puyanie, na które musisz odpowiedzieć",
       "i to najlepiej pozytywnie", ""},
      {HintTopic::Answer,
       "Jeżeli jesteś przekonany, że to właśnie ta odpowiedź jest prawdziwa,to nie zastanawiaj",
       "się tylko ją zaznacz,bo czas ucieka. Aby ją zaznaczyć należy klikąć na nią",
       "[A, B, C, D, E] - w zależności od wybranej przez ciebie odpowiedzi"},
      {HintTopic::OwnForm, "Jeżeli znasz prawidłową odpowiedź na powyrzsze pytanie",
       "i sam jesteś w stanie ją wpisać to polecam",
       "tę formę pytania. Można odzyskać stracone punkty. [Alt + S] lun [SPACJA]"},
      {HintTopic::FeedbackOk, "Ten przycisk pojawia się gdy odpowiesz prawidłowo lub nie na pytanie",
       "Gdy dasz złą odpowiedź samodzielną i przechodzisz do formy testowej zawsze",
       "musisz na niego kliknąć. Poza tym klikając na niego przechodzisz do następnego pytania "
       "[ENTER]"},
  };
  for (const Case& c : cases) {
    const HintLines& lines = HintLinesFor(c.topic);
    EXPECT_EQ(std::string(lines.line1), c.line1);
    EXPECT_EQ(std::string(lines.line2), c.line2);
    EXPECT_EQ(std::string(lines.line3), c.line3);
  }
  // CP1250 inside: "ę" is one byte.
  EXPECT_EQ(std::string(HintLinesFor(HintTopic::Options).line1).size(), 49u);
}

TEST(HintPopupRules, SizeEnclosesTheVisibleLines) {
  const HintLineSize three[3] = {{200, 13}, {310, 13}, {150, 13}};
  // Width is the widest visible line plus 4: 310 + 4 = 314.
  const HintPopupSize with_three = HintPopupSizeFor(three, true);
  EXPECT_EQ(with_three.width, 314);
  // Three 13-pixel lines give a height of 45, and two give 31.
  EXPECT_EQ(with_three.height, 45);
  // A hidden third line counts for nothing, however wide.
  const HintLineSize wide_third[3] = {{200, 13}, {180, 13}, {500, 13}};
  const HintPopupSize with_two = HintPopupSizeFor(wide_third, false);
  EXPECT_EQ(with_two.width, 204);
  EXPECT_EQ(with_two.height, 31);
}

TEST(HintPopupRules, PlaceNearThePointerAndTheTwoClamps) {
  // The window's outer rectangle: 100, 50, 610 wide, 340 high.
  const HintPopupSize popup{300, 45};
  struct Case {
    const char* name;
    int x, y;
    int left, top;
  } cases[] = {
      {"inside", 300, 200, 200, 150},
      {"right edge exactly reached", 410, 200, 310, 150},
      {"past the right edge", 411, 200, 610 - 300 - 8, 150},
      {"bottom line exactly reached", 300, 50 + 340 - 18 - 45, 200, 340 - 18 - 45},
      {"past the bottom line", 300, 50 + 340 - 18 - 44, 200, 340 - 45 - 36},
      {"both near the lower right corner", 700, 380, 610 - 300 - 8, 340 - 45 - 36},
  };
  for (const Case& c : cases) {
    // Relative to the window, the popup sits at the pointer: 300 - 100 = 200 and 200 - 50 = 150.
    // It may end exactly at the window's width (310 + 300 = 610), but one pixel further moves it
    // to 610 - 300 - 8. Its bottom may reach 18 above the window's height (277 + 45 = 322), but
    // one pixel lower moves it to 340 - 45 - 36. The two clamps apply independently.
    const HintPopupPlace place = HintPopupPlaceFor(c.x, c.y, 100, 50, 610, 340, popup);
    EXPECT_EQ(place.left, c.left) << c.name;
    EXPECT_EQ(place.top, c.top) << c.name;
  }
}

}  // namespace
}  // namespace exam
