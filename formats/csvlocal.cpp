#include "csvlocal.h"

void VersLesConventions(std::string& texte, char decimal)
{
    if (decimal != ',') {
        return;
    }
    // Both at once: a comma made of a point is no separator.
    for (char& c : texte) {
        if (c == ',') {
            c = ';';
        } else if (c == '.') {
            c = ',';
        }
    }
}
