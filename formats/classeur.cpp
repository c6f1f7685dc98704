/*
 * Cells, sheets and a chart go through libxlsxwriter into a workbook built under a neighbouring
 * temporary name, and Termine either moves it into place or deletes it. Feuille turns its current
 * row and a column into library calls and reports their codes to Classeur, which keeps the first
 * error in erreur_. Once that is set, no sheet or chart is added and Termine frees the workbook
 * instead of closing it. Callers can therefore write on without testing anything and read the
 * outcome at the end.
 */
#include "classeur.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>

#include <fcntl.h>
#include <locale.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include "ecriture.h"

namespace {

// What a failure of the library is, as an errno. Its files' errors keep the system's
// (`systeme`), when the system gave one.
int EnErreurSysteme(lxw_error code, int systeme)
{
    switch (code) {
    case LXW_NO_ERROR: return 0;
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return ENOMEM;
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
    // Rows count from 0, so row 1048576 is the first one out of range.
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED: return EFBIG;
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    // The system's errno says more, for instance ENOSPC on a full disk; EIO stands in when it is
    // 0.
    case LXW_ERROR_ZIP_CLOSE: return systeme != 0 ? systeme : EIO;
    default: return EINVAL;  // a name or a parameter that this program should not give
    }
}

// The folder of a path, where the library puts its temporary files: on the target's disk.
std::string DossierDe(const std::string& chemin)
{
    const std::size_t barre = chemin.rfind('/');
    if (barre == std::string::npos) {
        return ".";
    }
    // For "/a.xlsx" the slash is at 0 and the part before it would be empty, so the root is named
    // outright; "d/a.xlsx" gives "d".
    return barre == 0 ? "/" : chemin.substr(0, barre);
}

// A column wide enough for its header: the spreadsheets' unit is about a character.
double Largeur(const std::string& texte)
{
    // UTF-8 continuation bytes (10xxxxxx) are left out, so characters are counted, not bytes:
    // "génération" is 12 bytes but 10 characters, hence a width of 12. A short header such as "run
    // 1" keeps the 8.43 minimum.
    const auto caracteres = std::count_if(texte.begin(), texte.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return std::max(8.43, static_cast<double>(caracteres) + 2.0);
}

// While it lives, nothing reaches the standard error: the library writes there its own
// account of a failure, of which the caller says one line.
class SansMessages {
public:
    SansMessages()
    {
        // What is already buffered must leave before descriptor 2 changes, or it would be lost.
        // The descriptor belongs to the whole process, so other threads are silenced too.
        std::fflush(stderr);
        sauve_ = ::dup(2);
        const int vide = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a saved copy the standard error could not be restored, so it is then left as it
        // is.
        if (sauve_ >= 0 && vide >= 0) {
            ::dup2(vide, 2);
        }
        if (vide >= 0) {
            ::close(vide);
        }
    }
    ~SansMessages()
    {
        // Flushed while descriptor 2 still leads to /dev/null, so that the library's buffered
        // messages end there and not on the restored output.
        std::fflush(stderr);
        if (sauve_ >= 0) {
            ::dup2(sauve_, 2);
            ::close(sauve_);
        }
    }
    SansMessages(const SansMessages&) = delete;
    SansMessages& operator=(const SansMessages&) = delete;

private:
    int sauve_ = -1;
};

}  // namespace

// The C locale on this thread while the workbook lives: the library writes its numbers with
// the C library's printf, which follows the locale (a comma in French).
struct Classeur::Locale {
    Locale() : c(::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr)))
    {
        if (c != static_cast<locale_t>(nullptr)) {
            avant = ::uselocale(c);
        }
    }
    ~Locale()
    {
        // The thread must leave this locale before it is freed. When newlocale failed nothing was
        // switched, and there is nothing to undo.
        if (c != static_cast<locale_t>(nullptr)) {
            ::uselocale(avant);
            ::freelocale(c);
        }
    }
    locale_t c;
    locale_t avant = LC_GLOBAL_LOCALE;
};

void Feuille::Texte(unsigned colonne, const std::string& texte)
{
    if (feuille_) {
        classeur_.Echec(worksheet_write_string(feuille_, ligne_, static_cast<lxw_col_t>(colonne), texte.c_str(),
                                               nullptr));
    }
}

void Feuille::Nombre(unsigned colonne, double valeur, Presentation presentation)
{
    if (feuille_) {
        classeur_.Echec(worksheet_write_number(feuille_, ligne_, static_cast<lxw_col_t>(colonne), valeur,
                                               classeur_.Format(presentation)));
    }
}

void Feuille::EnTetes(const std::vector<std::string>& textes)
{
    if (feuille_) {
        for (std::size_t c = 0; c < textes.size(); ++c) {
            const auto colonne = static_cast<lxw_col_t>(c);
            classeur_.Echec(worksheet_set_column(feuille_, colonne, colonne, Largeur(textes[c]), nullptr));
            classeur_.Echec(worksheet_write_string(feuille_, ligne_, colonne, textes[c].c_str(), classeur_.gras_));
        }
        // The split falls just under the header: with the header in row 0, row 1 is the first that
        // scrolls.
        worksheet_freeze_panes(feuille_, ligne_ + 1, 0);
    }
    // The row advances even without a library sheet, so Ligne() counts alike in a workbook that
    // has failed.
    LigneSuivante();
}

Classeur::Classeur(const std::string& chemin) : chemin_(chemin), dossier_(DossierDe(chemin))
{
    erreur_ = PrendUnNomVoisin(chemin_, provisoire_);
    if (erreur_ != 0) {
        // An empty name tells Termine that there is no temporary file to put in place or delete.
        provisoire_.clear();
        return;
    }
    locale_ = std::make_unique<Locale>();
    // In order: constant memory, the folder for temporary files, no ZIP64.
    lxw_workbook_options options = {LXW_TRUE, dossier_.data(), LXW_FALSE};
    errno = 0;
    classeur_ = workbook_new_opt(provisoire_.c_str(), &options);
    if (!classeur_) {
        erreur_ = errno != 0 ? errno : ENOMEM;
        return;
    }
    gras_ = workbook_add_format(classeur_);
    quatreDecimales_ = workbook_add_format(classeur_);
    if (!gras_ || !quatreDecimales_) {
        erreur_ = ENOMEM;
        return;
    }
    format_set_bold(gras_);
    format_set_num_format(quatreDecimales_, "0.0000");
}

Classeur::~Classeur()
{
    if (!termine_) {
        // Sets an error if there is none yet, which makes Termine discard the workbook rather than
        // publish a partial one.
        Abandonne();
        Termine();
    }
}

void Classeur::Abandonne()
{
    if (erreur_ == 0) {
        erreur_ = ECANCELED;
    }
}

void Classeur::Echec(int codeDeLaBibliotheque)
{
    // Later failures often follow from the first, so they never replace it.
    if (codeDeLaBibliotheque != LXW_NO_ERROR && erreur_ == 0) {
        erreur_ = EnErreurSysteme(static_cast<lxw_error>(codeDeLaBibliotheque), errno);
    }
}

lxw_format* Classeur::Format(Presentation presentation) const
{
    return presentation == Presentation::QuatreDecimales ? quatreDecimales_ : nullptr;
}

Feuille& Classeur::AjouteFeuille(const std::string& nom)
{
    lxw_worksheet* feuille = nullptr;
    if (classeur_ && erreur_ == 0) {
        // In constant memory, a sheet's rows go to a temporary file made now.
        errno = 0;
        feuille = workbook_add_worksheet(classeur_, nom.c_str());
        if (!feuille) {
            erreur_ = errno != 0 ? errno : ENOMEM;
        }
    }
    // A sheet is returned even after a failure, with a null handle that turns its writes into
    // no-ops. Holding each one by pointer keeps the references given out valid while the vector
    // grows.
    feuilles_.push_back(std::unique_ptr<Feuille>(new Feuille(*this, feuille, nom)));
    return *feuilles_.back();
}

void Classeur::AjouteGraphe(const std::string& nom, const GrapheDuClasseur& graphe)
{
    if (!classeur_ || erreur_ != 0 || !graphe.donnees) {
        return;
    }
    lxw_chart* graphique = workbook_add_chart(classeur_, LXW_CHART_SCATTER_STRAIGHT);
    lxw_chartsheet* feuille = workbook_add_chartsheet(classeur_, nom.c_str());
    if (!graphique || !feuille) {
        erreur_ = ENOMEM;
        return;
    }
    const char* donnees = graphe.donnees->Nom().c_str();
    std::vector<int16_t> horsLegende;
    for (const GrapheDuClasseur::Courbe& courbe : graphe.courbes) {
        lxw_chart_series* serie = chart_add_series(graphique, nullptr, nullptr);
        if (!serie) {
            erreur_ = ENOMEM;
            return;
        }
        const auto x = static_cast<lxw_col_t>(graphe.colonneX);
        const auto y = static_cast<lxw_col_t>(courbe.colonne);
        // The series refers to the sheet by name and zero-based rows, so the chart can be added
        // before the data is written.
        chart_series_set_categories(serie, donnees, graphe.premiere, x, graphe.derniere, x);
        chart_series_set_values(serie, donnees, graphe.premiere, y, graphe.derniere, y);
        chart_series_set_name(serie, courbe.nom.c_str());
        lxw_chart_line trait = {courbe.couleur, LXW_FALSE, 0.75f, LXW_CHART_LINE_DASH_SOLID, 0};
        chart_series_set_line(serie, &trait);
        if (!courbe.dansLaLegende) {
            // The library wants the curve's position, found from its address in the vector. With
            // two alleles and three populations, where only the first population is in the legend,
            // the list is 2, 3, 4, 5, then the -1 that ends it.
            horsLegende.push_back(static_cast<int16_t>(&courbe - graphe.courbes.data()));
        }
    }
    if (!horsLegende.empty()) {
        horsLegende.push_back(-1);
        Echec(chart_legend_delete_series(graphique, horsLegende.data()));
    }
    chart_legend_set_position(graphique, LXW_CHART_LEGEND_BOTTOM);
    chart_title_set_name(graphique, graphe.titre.c_str());
    chart_axis_set_name(graphique->x_axis, graphe.axeX.c_str());
    chart_axis_set_name(graphique->y_axis, graphe.axeY.c_str());
    chart_axis_set_min(graphique->y_axis, graphe.minY);
    chart_axis_set_max(graphique->y_axis, graphe.maxY);
    Echec(chartsheet_set_chart(feuille, graphique));
}

int Classeur::Termine()
{
    // A second call, or the destructor after an explicit call, only gets the result again.
    if (termine_) {
        return erreur_;
    }
    termine_ = true;
    if (classeur_ && erreur_ != 0) {
        lxw_workbook_free(classeur_);  // nothing more to write
    } else if (classeur_) {
        int code = LXW_NO_ERROR;
        int systeme = 0;
        {
            const SansMessages silence;
            errno = 0;
            code = workbook_close(classeur_);
            // Read before `silence` is destroyed, since its flush and close calls may change
            // errno.
            systeme = errno;
        }
        erreur_ = EnErreurSysteme(static_cast<lxw_error>(code), systeme);
    }
    // Both branches have freed the workbook and its sheets, so no cell may be written from here
    // on.
    classeur_ = nullptr;
    // Only now, because closing the workbook still formats numbers.
    locale_.reset();
    if (provisoire_.empty()) {
        return erreur_;
    }
    if (erreur_ == 0) {
        erreur_ = MetEnPlace(provisoire_, chemin_);
    } else {
        ::unlink(provisoire_.c_str());
    }
    return erreur_;
}
