// The exam window's hint popup without windows: the lines that each control
// shows on a right press, the popup's size around its lines and its place
// near the pointer. Portable; no Windows header here.
#pragma once

#include <string>

namespace exam {

// The controls (or groups of controls) that have a popup of their own.
enum class HintTopic {
  Options,        // SpeedButton5 "&Opcje"
  Start,          // SpeedButton3 "&Start"
  About,          // SpeedButton4 "Abo&ut"
  Close,          // SpeedButton1 "&Zamknij"
  Back,           // SpeedButton14 "&Powrót ..."
  TestFormOk,     // SpeedButton6 and SpeedButton12 "O&K"
  Statistics,     // SpeedButton10 "&Statystyki"
  Again,          // SpeedButton9 "&Egzaminuj ..."
  Name,           // NameEdit
  Time,           // SETime
  ChooseTest,     // SpeedButton2 "&Wybierz test ..."
  Header,         // naglowek1, naglowek2
  Question,       // L1, L2, L3
  Answer,         // the radios A to E and the answer texts odpA to odpE
  OwnForm,        // RBSam "&samodzielna"
  TestForm,       // RBTest "&testowa"
  FormNext,       // SpeedButton7 "Da&lej"
  OwnAnswer,      // SamEdit
  FeedbackOk,     // SpeedButton8 and SpeedButton13 "O&K"
};

// Up to three lines; an empty third line makes a popup of two.
struct HintLines {
  const char* line1;
  const char* line2;
  const char* line3;
};

const HintLines& HintLinesFor(HintTopic topic);

// Where the lines sit inside the popup: 2 px from its left, at 2, 16 and
// 30 px from its top.
inline constexpr int kHintLineLeft = 2;
inline constexpr int kHintLineTops[3] = {2, 16, 30};

struct HintLineSize {
  int width = 0;
  int height = 0;
};

struct HintPopupSize {
  int width = 0;
  int height = 0;
};

// The size that just encloses the visible lines inside the 2-px frame: the
// widest visible line plus 4, the bottom of the lowest visible line plus 2.
HintPopupSize HintPopupSizeFor(const HintLineSize lines[3], bool third_line_shown);

// The popup's top-left corner in the window's client area: the pointer's
// screen position less the window's outer top-left corner, moved back
// inside when it would cross the window's outer right edge or pass its
// bottom less 18 px.
struct HintPopupPlace {
  int left = 0;
  int top = 0;
};
HintPopupPlace HintPopupPlaceFor(int pointer_x, int pointer_y, int window_left, int window_top,
                                 int window_width, int window_height, HintPopupSize popup);

}  // namespace exam
