#pragma once
#include <vector>

#include <wx/defs.h>

// The main window's commands, each described once: the menu builder, the toolbar builder
// and the relabelling read them here.
struct DescriptionCommande {
    wxWindowID id;
    const wchar_t* cle;         // French key of its menu label
    const wchar_t* aide;        // French key of the help string stored with its menu item
    wxItemKind genreMenu;       // normal, check or radio
    const char* raccourci;      // shown beside its menu label, and active ("": none)
    const char* second;         // also active, not shown
    const char* const* image;   // its tool's picture; none: no tool
    wxItemKind genreOutil;      // normal or radio
    const wchar_t* bulle;       // French key of its tool's short help
};

// Every command, in no particular order.
const std::vector<DescriptionCommande>& TableDesCommandes();

// The description of a command; none for an identifier that is no command of the table.
const DescriptionCommande* DescriptionDe(wxWindowID id);

// The menu bar: each menu's French title and its items in order, wxID_SEPARATOR between
// groups.
struct DescriptionMenu {
    const wchar_t* titre;
    std::vector<wxWindowID> articles;
};
const std::vector<DescriptionMenu>& MenusDeLaBarre();

// The toolbar's tools from left to right, wxID_SEPARATOR between groups; idRythme, which is
// no command, is the choice of the pace of runs.
const std::vector<wxWindowID>& OutilsDeLaBarre();
