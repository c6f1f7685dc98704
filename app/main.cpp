#include "projetdebaseapp.h"

wxIMPLEMENT_APP(ProjetdeBaseApp);
