/*
 * Holds the hint texts and works out the popup's size and place from plain numbers. HintLinesFor
 * indexes a table ordered like HintTopic. HintPopupSizeFor turns the measured label sizes into the
 * enclosing size, which HintPopupPlaceFor then uses to keep the popup inside the window. Nothing
 * here keeps state, so the only order needed is size before place.
 */
#include "exam/hintpopup_rules.h"

#include <algorithm>
#include <cstddef>

namespace exam {

namespace {

// In the order of HintTopic; the texts stand as the program has always
// shown them, slips of spelling included.
const HintLines kHintLines[] = {
    // SpeedButton5 "&Opcje"
    {"Po kliknięciu w ten przycisk urzytkownik programu",
     "ma możliwość dokonania kilku zmian związanych",
     "z pracą programu i jego wyglądem zewnętrznym [Alt + O]"},
    // SpeedButton3 "&Start"
    {"Kliknięcie w ten przycisk spowoduje rozpoczęcie",
     "egzaminowania z wybranego przez ciebie testu [ENTER] lub [Alt + S]",
     ""},
    // SpeedButton4 "Abo&ut"
    {"Klikając w ten przycisk spowoduje wyświetlenie okna",
     "z informacjami dotyczącymi programu i jego autora [Alt + U]",
     ""},
    // SpeedButton1 "&Zamknij"
    {"Jeżeli znudziła Ci się już zabawa z programem",
     "i jesteś niezadowolony z wyników testu",
     "w każdej chwili możesz to przerwać klikając w ten przycisk [Alt + Z]"},
    // SpeedButton14 "&Powrót ..."
    {"Jeżeli wybrałeś niewłaściwy test i chciałbyś go zmienić",
     "możesz to zrobić kikając w ten przycisk,",
     "bez potrzeby ponownego uruchamiania programu [Alt + P]"},
    // SpeedButton6 and SpeedButton12 "O&K"
    {"Jeżeli uważasz że wybrana przez ciebie odpowiedź jest prawidłowa",
     "to klikając na ten przycisk możesz to sprawdzić i przejść jednocześnie",
     "do następnego pytania [ENTER] lub [Alt + K]"},
    // SpeedButton10 "&Statystyki"
    {"Jeżeli chciałbyś przejrzeć twoje wcześniejsze osiągnięcia związane z tym testem kliknij w ten przycisk.",
     "Znajdują się tu wpisy o wszystkich ostatnio \"rozwalanych\" przez ciebie testach [Alt+S]",
     ""},
    // SpeedButton9 "&Egzaminuj ..."
    {"Przeszedłeś egzamin. Gratulacje. Jeżeli jednak ocena niesatysfakcjonuje cię",
     "i chciałbyś ją poprawić nic prostrzego.",
     "Wystarczy kliknąć w ten przycisk, aby ponownie sprawdzić się z tym czy innym testem [Alt + E]"},
    // NameEdit
    {"Jeżeli pierwszy raz uruchamiasz program to",
     "w to pole należy wpisać swoje imię",
     "później program już je pamięta, oczywiście imię można zmieniać w każdej chwili [ENTER]"},
    // SETime
    {"W tym polu możesz zmienić czas przeznaczony na egzamin",
     "Standardowo jest to 10 min, ale zawsze można to zmieniać [ENTER]",
     ""},
    // SpeedButton2 "&Wybierz test ..."
    {"Jeżeli jeszcze nie wybrałeś pliku z testem,to zrób to klikając w ten przycisk.",
     "Później już tylko należy wybrać odpowiedną nazwę testu.",
     "Wybierając nazwę testu pojawi się jego dokładniejszy opis"},
    // naglowek1, naglowek2
    {"Jest to nagłówek testomira",
     "Znajdziesz tu wszystkie informacje dotyczące testu",
     "Jest tu nazwa urzytkownika, nazwa testu, data i czas rozpoczęcia, czas egzaminu itd., aż do oceny"},
    // L1, L2, L3
    {"Tytaj znajduje się puyanie, na które musisz odpowiedzieć",
     "i to najlepiej pozytywnie",
     ""},
    // the radios A to E and the answer texts odpA to odpE
    {"Jeżeli jesteś przekonany, że to właśnie ta odpowiedź jest prawdziwa,to nie zastanawiaj",
     "się tylko ją zaznacz,bo czas ucieka. Aby ją zaznaczyć należy klikąć na nią",
     "[A, B, C, D, E] - w zależności od wybranej przez ciebie odpowiedzi"},
    // RBSam "&samodzielna"
    {"Jeżeli znasz prawidłową odpowiedź na powyrzsze pytanie",
     "i sam jesteś w stanie ją wpisać to polecam",
     "tę formę pytania. Można odzyskać stracone punkty. [Alt + S] lun [SPACJA]"},
    // RBTest "&testowa"
    {"Jeżeli do powyższego pytania nie jesteś przekonany, i nie znasz do końca",
     "prawidłowej odpowiedzi wybierz tę formę pytania",
     "Odpowiedzi wyświetlą ci się w znanej już formie testowej [Alt + T] lub [SPACJA]"},
    // SpeedButton7 "Da&lej"
    {"Jeżeli wybrałeś już odpowiednią formę pytania,",
     "to chcąc do niej przejść musisz kliknąć w ten przycisk [ENTER]",
     ""},
    // SamEdit
    {"Jeżeli jesteś na tyle dobry, i znasz doskonale odpowiedź na jakieś pytanie,",
     "które ma dodatkowo możliwość wybrania odpowiedzi samodzienej,",
     "to odpowiedź musisz w to pole wpisać [ENTER]"},
    // SpeedButton8 and SpeedButton13 "O&K"
    {"Ten przycisk pojawia się gdy odpowiesz prawidłowo lub nie na pytanie",
     "Gdy dasz złą odpowiedź samodzielną i przechodzisz do formy testowej zawsze",
     "musisz na niego kliknąć. Poza tym klikając na niego przechodzisz do następnego pytania [ENTER]"},
};
// The entry count must equal the last topic plus one, so a topic added without its entry, or an
// entry without a topic, stops the build. The order of the entries against HintTopic is not
// checked and must be kept by hand.
static_assert(sizeof kHintLines / sizeof kHintLines[0] ==
                  static_cast<std::size_t>(HintTopic::FeedbackOk) + 1,
              "one entry for every topic");

}  // namespace

const HintLines& HintLinesFor(HintTopic topic) {
  // There is no range check. The topic must be one of the declared enumerators, whose values run
  // from 0 without gaps and so index the table directly.
  return kHintLines[static_cast<std::size_t>(topic)];
}

HintPopupSize HintPopupSizeFor(const HintLineSize lines[3], bool third_line_shown) {
  // With the third line hidden, only the first two entries of lines are read.
  const int shown = third_line_shown ? 3 : 2;
  HintPopupSize size;
  for (int i = 0; i < shown; ++i) {
    // Width and height start at 0 and take the largest need over the shown lines. With widths 200
    // and 180 and a height of 13 for each line: width = 2 + 200 + 2 = 204, and height = 16 + 13 +
    // 2 = 31 for two lines, or 30 + 13 + 2 = 45 with a third.
    size.width = std::max(size.width, kHintLineLeft + lines[i].width + 2);
    size.height = std::max(size.height, kHintLineTops[i] + lines[i].height + 2);
  }
  return size;
}

HintPopupPlace HintPopupPlaceFor(int pointer_x, int pointer_y, int window_left, int window_top,
                                 int window_width, int window_height, HintPopupSize popup) {
  // Worked case: pointer at (900, 500), window at (100, 50) sized 800 x 600, popup 204 x 45. The
  // start is (800, 450). Since 800 + 204 > 800, left = 800 - 204 - 8 = 588. Since 450 + 45 = 495
  // is not above 582, top stays 450. With the pointer at y = 630, top = 580, and 625 > 582 gives
  // top = 600 - 45 - 36 = 519.
  HintPopupPlace place{pointer_x - window_left, pointer_y - window_top};
  // There is no lower bound: a popup wider or taller than the window ends with a negative left or
  // top.
  if (place.left + popup.width > window_width) place.left = window_width - popup.width - 8;
  if (place.top + popup.height > window_height - 18) {
    place.top = window_height - popup.height - 36;
  }
  return place;
}

}  // namespace exam
