/*
 * Holds the about window's rules that need no window: comparing four-part versions, reading the
 * downloaded update description into an UpdateInfo, deciding whether a target is a web address,
 * composing the mail link, and placing the window's controls from their sizes. The window copies
 * its values into these plain structures and writes the results back, so the rules can be run on
 * their own.
 */
#include "exam/about_rules.h"

#include <cstddef>

#include "ui/sysutils.h"

namespace exam {

namespace {

// The four parts of a version; false when it is malformed.
bool ParseVersion(const std::string& version, int parts[4]) {
  // Exactly four numbers are wanted: the first three must each end at a dot and the fourth takes
  // the rest, so "1.2.3" fails for want of a third dot.
  std::size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    std::size_t end = version.size();
    if (i < 3) {
      end = version.find('.', start);
      if (end == std::string::npos) return false;
    }
    if (!ui::TryStrToInt(version.substr(start, end - start), parts[i])) return false;
    start = end + 1;
  }
  return true;
}

// Only ASCII capitals are folded, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsNewerVersionAvailable(const std::string& own, const std::string& remote) {
  int own_parts[4];
  int remote_parts[4];
  if (!ParseVersion(own, own_parts) || !ParseVersion(remote, remote_parts)) return false;
  for (int i = 0; i < 4; ++i) {
    if (remote_parts[i] != own_parts[i]) return remote_parts[i] > own_parts[i];
  }
  return false;
}

void ReadUpdateDescription(const ui::IniText& ini, const std::string& product_section,
                           const std::string& default_home_page, UpdateInfo& info) {
  // Section "dane" answers a missing key as it answers a missing section.
  info.home_page = default_home_page;
  // Home page and blink target are reset first, so a description without them gives the default
  // page and no blinking.
  info.blink_target.clear();
  ini.Find("dane", "OSHomePage", info.home_page);
  ini.Find("dane", "CV_File", info.blink_target);
  if (ini.HasSection(product_section)) {
    // The remote version is read only from the product section; without that section it keeps the
    // value passed in.
    ini.Find(product_section, "version", info.remote_version);
    ini.Find(product_section, "url", info.update_url);
    ini.Find(product_section, "new", info.update_note);
  } else {
    info.update_url.clear();
    info.update_note.clear();
  }
}

// Unlike a read, this leaves remote_version as it was.
void ForgetUpdateDescription(const std::string& default_home_page, UpdateInfo& info) {
  info.home_page = default_home_page;
  info.blink_target.clear();
  info.update_url.clear();
  info.update_note.clear();
}

bool IsWebAddress(const std::string& target) {
  for (const char* scheme : {"http://", "https://"}) {
    const std::string prefix = scheme;
    if (StartsWithNoCase(target, prefix) && target.size() > prefix.size()) return true;
  }
  return false;
}

std::string MailLinkTarget(const std::string& address, const std::string& title) {
  return "mailto:" + address +
         "?Subject=Cześć&Body=Gratuluję zrobienia bardzo dobrego programu " + title + ".";
}

AboutLayout LayOutAbout(const AboutSizes& sizes) {
  AboutLayout l;
  // Only width and height are kept; each caller sets the position afterwards.
  auto sized = [](const Box& size) {
    Box box;
    box.width = size.width;
    box.height = size.height;
    return box;
  };
  l.picture = sized(sizes.picture);
  l.picture.left = 16;
  l.picture.top = 16;

  // The captions in a column under the picture, each value 10 pixels right
  // of its own caption, so the values form no column of their own.
  struct Row {
    Box& caption;
    const Box& caption_size;
    Box* value;
    const Box* value_size;
  };
  Row rows[] = {
      {l.notice, sizes.notice, nullptr, nullptr},
      {l.mail_caption, sizes.mail_caption, &l.mail, &sizes.mail},
      {l.telephony_caption, sizes.telephony_caption, &l.telephony, &sizes.telephony},
      {l.messenger_caption, sizes.messenger_caption, &l.messenger, &sizes.messenger},
      {l.web_caption, sizes.web_caption, &l.web, &sizes.web},
      {l.author, sizes.author, nullptr, nullptr},
  };
  // The first row starts at the picture's bottom and each next row 4 pixels below the previous
  // caption's bottom.
  int top = l.picture.Bottom();
  for (Row& row : rows) {
    row.caption = sized(row.caption_size);
    row.caption.left = l.picture.left;
    row.caption.top = top;
    if (row.value != nullptr) {
      *row.value = sized(*row.value_size);
      row.value->left = l.picture.left + row.caption.width + 10;
      row.value->top = row.caption.top;
    }
    top = row.caption.Bottom() + 4;
  }

  l.profile = sized(sizes.profile);
  // The two images follow the author line: profile 5 pixels right of it and 2 higher, money 4
  // pixels right of profile.
  l.profile.left = l.author.Right() + 5;
  l.profile.top = l.author.top - 2;
  l.money = sized(sizes.money);
  l.money.left = l.profile.Right() + 4;
  l.money.top = l.profile.top;

  l.ok = sized(sizes.ok);
  l.ok.top = l.author.Bottom() + 16;
  // With outer width 444 and both buttons 89 wide, OK starts at 339, help at 234, and the update
  // button spans from 8 to 226, 8 pixels short of help.
  l.ok.left = sizes.outer_width - l.ok.width - 16;
  l.help = sized(sizes.help);
  l.help.left = l.ok.left - l.help.width - 16;
  l.help.top = l.ok.top;
  l.update = sized(sizes.update);
  l.update.top = l.ok.top;
  l.update.left = 8;
  l.update.width = l.help.left - 16;

  l.version = sized(sizes.version);
  l.version.top = l.picture.Bottom();
  // Version and blink label are right-aligned to the picture, on the first row and on the author
  // row.
  l.version.left = l.picture.Right() - l.version.width;
  l.blink = sized(sizes.blink);
  l.blink.top = l.author.top;
  l.blink.left = l.picture.Right() - l.blink.width;
  l.blink_area = l.blink;

  // The outer height leaves 32 pixels below the buttons.
  l.outer_height = l.ok.Bottom() + 32;
  return l;
}

}  // namespace exam
