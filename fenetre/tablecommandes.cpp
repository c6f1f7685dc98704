/*
 * Describes the window's commands as constant data: one table says what each command is called,
 * which keys it has and how it looks, and two lists of identifiers arrange the commands in menus
 * and in a toolbar. The identifiers tie the three together, and DescriptionDe leads from one of
 * them to its entry in the table. The lists also hold wxID_SEPARATOR, and the toolbar's holds
 * idRythme; neither has an entry. Each list is built at the first call of its function and stays
 * unchanged until the program ends, so the references and pointers handed out may be kept that
 * long.
 */
#include "tablecommandes.h"

#include <algorithm>

#include "identifiants.h"
#include "images/aide.xpm"
#include "images/arret.xpm"
#include "images/castellano.xpm"
#include "images/english.xpm"
#include "images/francais.xpm"
#include "images/imprime.xpm"
#include "images/lance.xpm"
#include "images/pas.xpm"
#include "images/pause.xpm"
#include "images/parametres.xpm"
#include "images/quitter.xpm"

// Each identifier has one entry, and no key is given twice, the second keys such as Ctrl+R and F9
// included. A command that stands in OutilsDeLaBarre has a picture and a last text here; the
// others have null for both, so a command added to the toolbar needs the two filled in. The
// languages are check items in their first kind and radio items in their second. The texts for
// exporting the data and saving the picture are written again as dialog titles where those
// commands run: a new wording here does not reach them.
const std::vector<DescriptionCommande>& TableDesCommandes()
{
    // Built on first use: the identifiers are allocated by static initialisation. The
    // language items keep the name of their language, and their help strings are written in
    // it.
    static const std::vector<DescriptionCommande> table = {
        {idImpression, L"Impression", L"Aperçu et impression des graphiques", wxITEM_NORMAL, "Ctrl+P", "", imprime_xpm,
         wxITEM_NORMAL, L"Impression"},
        {idOuvrirReglages, L"Ouvrir des réglages…", L"Reprend les réglages d'un fichier .morvane", wxITEM_NORMAL,
         "Ctrl+O", "", nullptr, wxITEM_NORMAL, nullptr},
        {idEnregistrerReglages, L"Enregistrer les réglages…", L"Garde les réglages dans un fichier .morvane",
         wxITEM_NORMAL, "Ctrl+S", "", nullptr, wxITEM_NORMAL, nullptr},
        {idExporteDonnees, L"Exporter les données…",
         L"Écrit les données de la dernière mesure (CSV) et la commande qui les recalcule", wxITEM_NORMAL, "Ctrl+E",
         "", nullptr, wxITEM_NORMAL, nullptr},
        {idEnregistreImage, L"Enregistrer l'image…", L"Enregistre les deux graphiques en PNG ou en SVG", wxITEM_NORMAL,
         "", "", nullptr, wxITEM_NORMAL, nullptr},
        {idCopieImage, L"Copier l'image", L"Copie les deux graphiques dans le presse-papiers", wxITEM_NORMAL, "Ctrl+C",
         "", nullptr, wxITEM_NORMAL, nullptr},
        {idQuitter, L"Quitter", L"Ferme Morvane", wxITEM_NORMAL, "Ctrl+Q", "", quitter_xpm, wxITEM_NORMAL, L"Quitter"},
        {idMesure, L"Lance une mesure", L"Lance une mesure", wxITEM_RADIO, "F5", "Ctrl+R", lance_xpm, wxITEM_RADIO,
         L"Lance une mesure"},
        {idArret, L"Arrêt", L"Arrêt", wxITEM_RADIO, "Esc", "", arret_xpm, wxITEM_RADIO, L"Arrêt"},
        {idPause, L"Pause", L"Suspend la mesure en cours, ou la reprend", wxITEM_CHECK, "Space", "", pause_xpm,
         wxITEM_CHECK, L"Pause, ou reprendre la mesure (Espace)"},
        {idPas, L"Une génération", L"Pendant une pause, calcule une génération de plus ; au repos, lance une mesure en pause", wxITEM_NORMAL, "F6", "",
         pas_xpm, wxITEM_NORMAL, L"Une génération (F6)"},
        {idContinue, L"Continuer", L"Poursuit la dernière mesure d'autant de générations que les réglages en donnent",
         wxITEM_NORMAL, "F7", "", nullptr, wxITEM_NORMAL, nullptr},
        {idRemiseACumul, L"Remettre le cumul à zéro", L"Le bilan recommence à la prochaine mesure", wxITEM_NORMAL,
         "", "", nullptr, wxITEM_NORMAL, nullptr},
        {idParametres, L"Paramètres", L"Paramètres", wxITEM_NORMAL, "Ctrl+,", "F9", parametres_xpm, wxITEM_NORMAL,
         L"Paramètres"},
        {idContraste, L"Contraste élevé", L"Fond blanc, axes noirs, couleurs lisibles par tous et courbes épaisses, pour un projecteur",
         wxITEM_CHECK, "", "", nullptr, wxITEM_NORMAL, nullptr},
        {idAlleleUnSeul, L"Allèle 1 seul", L"Avec deux allèles, ne trace que l'allèle 1 : l'autre en est le miroir",
         wxITEM_CHECK, "", "", nullptr, wxITEM_NORMAL, nullptr},
        {idAlleleDeuxSeul, L"Allèle 2 seul", L"Avec deux allèles, ne trace que l'allèle 2 : l'autre en est le miroir",
         wxITEM_CHECK, "", "", nullptr, wxITEM_NORMAL, nullptr},
        {idEchelleCent, L"Fréquences de 0 à 100 %", L"L'axe des fréquences en entier", wxITEM_RADIO, "", "", nullptr,
         wxITEM_NORMAL, nullptr},
        {idEchelleDix, L"Fréquences de 0 à 10 %",
         L"L'axe des fréquences de 0 à 10 %, pour les allèles rares : une courbe plus haute sort par le haut",
         wxITEM_RADIO, "", "", nullptr, wxITEM_NORMAL, nullptr},
        {idEchelleUn, L"Fréquences de 0 à 1 %",
         L"L'axe des fréquences de 0 à 1 %, pour les allèles très rares : une courbe plus haute sort par le haut",
         wxITEM_RADIO, "", "", nullptr, wxITEM_NORMAL, nullptr},
        {idExercices, L"Exercices", L"Règle la population d'un exercice des livres d'aide", wxITEM_NORMAL, "", "",
         nullptr, wxITEM_NORMAL, nullptr},
        {idFrancais, L"Français", L"Version Française", wxITEM_CHECK, "", "", francais_xpm, wxITEM_RADIO, L"Français"},
        {idEnglish, L"English", L"English version", wxITEM_CHECK, "", "", english_xpm, wxITEM_RADIO, L"English"},
        {idCastellano, L"Castellano", L"Versión Castellana", wxITEM_CHECK, "", "", castellano_xpm, wxITEM_RADIO,
         L"español"},
        {idAvertissement, L"Avertissement", L"Avertissement", wxITEM_NORMAL, "", "", nullptr, wxITEM_NORMAL, nullptr},
        {idAPropos, L"A propos", L"A propos", wxITEM_NORMAL, "", "", nullptr, wxITEM_NORMAL, nullptr},
        {idAide, L"Aide", L"Aide sur Morvane", wxITEM_NORMAL, "F1", "", aide_xpm, wxITEM_NORMAL, L"Aide"},
    };
    return table;
}

// Walks the table from its start and returns the first entry with this identifier, or null when
// there is none, as for wxID_SEPARATOR and idRythme. A caller that goes through OutilsDeLaBarre or
// MenusDeLaBarre therefore has to deal with null or set those identifiers apart first. The pointer
// leads into the static table: it is not to be deleted.
const DescriptionCommande* DescriptionDe(wxWindowID id)
{
    const std::vector<DescriptionCommande>& table = TableDesCommandes();
    const auto trouvee = std::find_if(table.begin(), table.end(), [id](const DescriptionCommande& c) { return c.id == id; });
    // The end is tested first, since dereferencing it would be undefined.
    return trouvee == table.end() ? nullptr : &*trouvee;
}

// Every command of the table stands in exactly one of these menus, so a new entry there shows in
// no menu until its identifier is added here. The order counts for more than looks: the toolkit
// groups radio items that follow each other. Run and Stop form one group, which the check item
// Pause ends; the three frequency scales form another, between two separators. An item of another
// kind put inside a group would split it.
const std::vector<DescriptionMenu>& MenusDeLaBarre()
{
    // Quit closes the Files menu, as in every desktop program.
    static const std::vector<DescriptionMenu> menus = {
        {L"Fichiers",
         {idImpression, wxID_SEPARATOR, idOuvrirReglages, idEnregistrerReglages, wxID_SEPARATOR, idExporteDonnees,
          idEnregistreImage, idCopieImage, wxID_SEPARATOR, idQuitter}},
        {L"Outils",
         {idMesure, idArret, idPause, idPas, idContinue, idRemiseACumul, wxID_SEPARATOR, idParametres, idContraste, idAlleleUnSeul,
          idAlleleDeuxSeul, wxID_SEPARATOR, idEchelleCent, idEchelleDix, idEchelleUn, wxID_SEPARATOR, idExercices}},
        {L"Langage", {idFrancais, idEnglish, idCastellano}},
        {L"Aide", {idAvertissement, idAPropos, idAide}},
    };
    return menus;
}

// Apart from separators and idRythme, each identifier here has an entry with a picture in
// TableDesCommandes. The three languages are radio tools as well and form a second group, kept
// apart from Run and Stop by what stands between them.
const std::vector<wxWindowID>& OutilsDeLaBarre()
{
    // Run and Stop side by side: the toolkit makes one group of the radio tools that follow
    // each other, and a tool put between them would leave each alone, pressed for good.
    static const std::vector<wxWindowID> outils = {
        idMesure,     idArret,        idPause,    idPas,     idRythme,     wxID_SEPARATOR, idImpression,
        idParametres, wxID_SEPARATOR, idFrancais, idEnglish, idCastellano, wxID_SEPARATOR, idAide,
        wxID_SEPARATOR, idQuitter};
    return outils;
}
