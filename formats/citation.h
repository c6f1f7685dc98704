#pragma once
#include <string>
#include <string_view>

// A text quoted in a message of one line: between single quotes, with whatever would break
// the line or hide what is there written as an escape: \n, \r, \t, \v, \f, \\, \xHH for the
// other control bytes and for each byte that is no part of a UTF-8 character (a file name
// in another encoding, which a terminal would garble), \uHHHH for the control characters
// and line breaks beyond ASCII (U+0080 to U+009F, among them U+0085, and U+2028, U+2029).
// At most `longueur` bytes of the text are quoted, never half a character, followed by an
// ellipsis when it is cut.
std::string Cite(std::string_view texte, std::size_t longueur = std::string_view::npos);

// The length in bytes of the UTF-8 character that `texte` starts with; 0 when its first
// bytes are none (a byte that starts no character, a form too long, a surrogate, a code
// beyond U+10FFFF, a character cut short) or the text is empty.
std::size_t LongueurDuCaractere(std::string_view texte);
