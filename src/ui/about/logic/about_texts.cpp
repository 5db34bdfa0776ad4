/*
 * Builds the screen's strings: the information lines joined by newlines, the credits notice, the
 * QR contents, and the agreement resource split into lines.
 */
#include "ui/about/logic/about_texts.h"

namespace {
// A newline goes between lines but not after the last one, so an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) text += '\n';
    text += lines[i];
  }
  return text;
}
}  // namespace

std::string AboutInfoText() {
  return Joined({std::string("Название продукта: ") + kProductName,
                 std::string("Версия продукта: ") + kProductVersion,
                 "Издатель: команда разработчиков Zelmora",
                 "Назначение: лекции, викторины и их результаты для школьных классов",
                 "Платформа: Linux (x86-64), X11, GTK 2",
                 "Поддержка: через учителя-администратора вашей школы", "Все права защищены."});
}

std::string AboutCreditsText() {
  // The header ends in a newline and each later line begins with one, so a blank line separates
  // the header from the list.
  std::string text = std::string("Программа \"") + kProductName +
                     "\" использует сторонние компоненты и ресурсы:\n";
  text += "\nКомпонент FFmpeg под лицензией GNU Lesser General Public License (LGPL) версии 2.1";
  text += "\nИконки: https://zelmora.example/icons, на условиях размещения ссылки";
  return text;
}

std::string AboutQRText() {
  return std::string(kProductName) + " " + kProductVersion;
}

std::vector<std::string> AgreementLines(const std::string& resource) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < resource.size()) {
    // The text is split only on CR LF, so a lone LF stays inside its line. For example,
    // "a\r\nb\r\n" gives {"a","b"} with no empty last line, because the loop stops once pos
    // reaches the size. "a\r\n\r\nb" gives {"a","","b"}, and an empty resource gives no lines.
    std::size_t end = resource.find("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back(resource.substr(pos));
      break;
    }
    lines.push_back(resource.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}
