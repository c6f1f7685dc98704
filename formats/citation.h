#pragma once
#include <string>
#include <string_view>

// A text quoted in a message of one line: between single quotes, with whatever would break
// the line or hide what is there written as an escape: \n, \r, \t, \v, \f, \\, \xHH for the
// other control bytes, \uHHHH for the control characters and line breaks beyond ASCII
// (U+0080 to U+009F, among them U+0085, and U+2028, U+2029). Bytes that are no UTF-8 stay
// as they are. At most `longueur` bytes of the text are quoted, never half a character,
// followed by an ellipsis when it is cut.
std::string Cite(std::string_view texte, std::size_t longueur = std::string_view::npos);
