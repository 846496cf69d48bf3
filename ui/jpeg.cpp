// JPEG decoding through libjpeg. The library reports a fatal error by calling
// its error manager's error_exit, whose default ends the process; ours jumps
// back to the decoding call instead, which turns it into EInvalidGraphic.
// A jump rather than a C++ exception, because the exception would have to
// unwind through libjpeg's C frames, which may carry no unwind tables.
#include <csetjmp>
#include <cstdio>
#include <string>

#include "ui/graphics.h"

// After windows.h (through graphics.h), whose boolean libjpeg's headers reuse.
#include <jpeglib.h>

namespace ui {

namespace {

struct ErrorManager {
  jpeg_error_mgr base;  // first: libjpeg hands back a pointer to it
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  errors->base.format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Level -1 is corrupt data that the library would decode around (a file cut
// short comes out grey below the cut): a damaged picture is reported, not
// shown. Higher levels are trace messages.
void EmitMessage(j_common_ptr info, int level) {
  if (level < 0) ErrorExit(info);
}

// Frees the decoder's memory on every way out, exceptions included.
struct DecompressGuard {
  jpeg_decompress_struct* info;
  ~DecompressGuard() { jpeg_destroy_decompress(info); }
};

// The jump target: it holds no object with a destructor, so the jump skips
// none. Returns false, with the reason in errors.message, on a failure.
bool Decode(jpeg_decompress_struct& info, ErrorManager& errors, const unsigned char* data,
            unsigned long size, TBitmap& bitmap) {
  if (setjmp(errors.jump) != 0) return false;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, size);
  jpeg_read_header(&info, TRUE);
  // Straight into the rows of the 32-bit DIB section: blue, green, red, unused.
  info.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&info);
  bitmap.SetSize(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW row = reinterpret_cast<JSAMPROW>(bitmap.ScanLine(y));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

void TJPEGImage::LoadFromMemory(const void* data, std::size_t size) {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = ErrorExit;
  errors.base.emit_message = EmitMessage;
  const DecompressGuard guard{&info};
  TBitmap bitmap;
  if (!Decode(info, errors, static_cast<const unsigned char*>(data),
              static_cast<unsigned long>(size), bitmap)) {
    throw EInvalidGraphic(std::string("Invalid JPEG image: ") + errors.message);
  }
  bitmap_ = std::move(bitmap);
}

}  // namespace ui
