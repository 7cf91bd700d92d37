#pragma once

#include <string>
#include <string_view>

namespace tav {

// The guards between the texts a scene holds and the renderers' languages.
// A scene file may come from anyone: its names and comments must reach the
// renderer as names and comments, never as code. Only the include, haze and
// background texts are renderer code by design and are written as they
// are.

// A name every renderer takes as one identifier: a letter or underscore,
// then letters, digits and underscores (ASCII). Texture and definition
// names must be one.
bool IsRendererIdentifier(std::string_view text);

// The text for a line comment: every control character, line breaks among
// them, becomes a blank, so that the comment ends where its line does.
std::string SingleLineText(std::string_view text);

// The text for the inside of a block comment: a blank breaks up every "*/"
// and "/*" ("* /", "/ *"), so that the text can neither end the comment nor
// open one nested in it.
std::string BlockCommentText(std::string_view text);

// Whether the text can stand between double quotes as a string of every
// renderer: no quote, backslash or control character.
bool IsQuotableText(std::string_view text);

} // namespace tav
