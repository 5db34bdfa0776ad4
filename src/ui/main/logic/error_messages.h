#pragma once
// The Russian texts of the data store's errors: the file named without its
// folder, the reason in the C library's Russian words or a short sentence.
// The English detail with the full path stays for the log.
#include <exception>
#include <optional>
#include <string>

#include "datastore/errors.h"
#include "toolkit/guard.h"

// «Не удалось сохранить файл "Итоги.d": Это каталог», «Пакет "x.pac" поврежден: ...».
std::string FileErrorMessage(const EFileError& e);
// «Файл "Итоги.d" поврежден: значение "x" не является целым числом.»
std::string ConvertErrorMessage(const EConvertError& e);
// The user's text and the log's detail of a data-store error; nothing for
// any other exception. The window's error translator.
std::optional<TErrorText> StoreErrorText(const std::exception& e);
