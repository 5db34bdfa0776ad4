/*
 * Runs FcInit on loader_ from construction; Wait and the destructor join it.
 */
#include "toolkit/font_preload.h"

#include <fontconfig/fontconfig.h>

TFontPreload::TFontPreload() : loader_([] { FcInit(); }) {}

TFontPreload::~TFontPreload() {
  Wait();
}

void TFontPreload::Wait() {
  if (loader_.joinable()) loader_.join();
}
