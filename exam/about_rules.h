// The rules of the about window, without windows: the version comparison of
// the update check, what an update description gives, which targets may be
// handed to the shell, the mail link, and the window's layout. Portable; no
// Windows header here.
#pragma once

#include <string>

#include "ui/initext.h"

namespace exam {

// True when remote is newer than own. A version is four whole decimal
// numbers (32-bit, signed) joined by "."; the fourth part is all that
// follows the third ".". A malformed version on either side gives false.
bool IsNewerVersionAvailable(const std::string& own, const std::string& remote);

// What the update check keeps for the rest of the run.
struct UpdateInfo {
  std::string home_page;               // caption of a_l_9
  std::string blink_target;            // hint of l_SzukamPracy
  std::string remote_version = "1.0.0.0";
  std::string update_url;
  std::string update_note;
};

// Reads an update description into info: section "dane" first ("OSHomePage"
// and "CV_File"), then the product's section ("version", "url", "new"). A
// missing key of a present section leaves the value as it was; a missing
// section gives default_home_page and empty texts, except the version,
// which stays.
void ReadUpdateDescription(const ui::IniText& ini, const std::string& product_section,
                           const std::string& default_home_page, UpdateInfo& info);

// What the update check keeps when no description could be fetched.
void ForgetUpdateDescription(const std::string& default_home_page, UpdateInfo& info);

// Whether a target may be handed to the shell although it came from a
// downloaded description: only "http://" and "https://" addresses (the
// scheme in any letter case) with something after the scheme.
bool IsWebAddress(const std::string& target);

// The mail link: the address with a subject and a body that names the
// application title at the moment of the click.
std::string MailLinkTarget(const std::string& address, const std::string& title);

// The sizes the layout starts from, and the places it gives. Every
// rectangle is left, top, width, height in the window's client area.
struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
};

struct AboutSizes {
  Box picture;  // img_About: only its size counts
  // The labels sized to their captions.
  Box notice, mail_caption, mail, telephony_caption, telephony, messenger_caption, messenger,
      web_caption, web, author, version, blink;
  Box profile, money;           // the two small pictures
  Box ok, help, update;         // the buttons
  int outer_width = 0;          // the window's outer width, frame included
};

struct AboutLayout {
  Box picture, notice, mail_caption, mail, telephony_caption, telephony, messenger_caption,
      messenger, web_caption, web, author, version, blink, blink_area, profile, money, ok, help,
      update;
  int outer_height = 0;  // the window's outer height, frame and caption included
};

// Places every control of the about window as at each showing: the picture
// at the top left, the rows of captions and values below it, the two small
// pictures after the author line, the version and the blinking label
// right-aligned with the picture, and the buttons at the bottom.
AboutLayout LayOutAbout(const AboutSizes& sizes);

}  // namespace exam
