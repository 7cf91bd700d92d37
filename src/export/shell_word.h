#pragma once

#include <string>
#include <string_view>

namespace tav {

// Words of the command line in the batch file, which sh runs.

// The word as sh reads it back unchanged: a word made only of characters
// sh takes literally (letters, digits and "_-./,:+@%") stays as it is;
// any other is put in single quotes, each single quote in it written as
// '\'' (the empty word is '').
std::string ShellWord(std::string_view word);

// Whether the word can stand in the one-line batch file: it holds no line
// break (CR or LF) and no NUL. Inside single quotes sh would keep a line
// break, but the file would then be more than one line, and whatever reads
// it line by line (another shell, an editor's "run this line") would run
// the piece after the break as a command of its own.
bool FitsOneLine(std::string_view word);

} // namespace tav
