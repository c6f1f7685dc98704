// Values typed in the settings window's fields: read as numbers in any language, clamped
// as the sliders clamp, stored at the precision shown, shown back with the slider in
// agreement, and a note beside the field when the value is not the one typed.
#include <cmath>

#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "fenetre/panneau.h"
#include "fenetrereglages.h"
#include "langue/dictionnaire.h"

namespace {

using Saisies = FenetreReglages;  // in French, as the program starts: decimal commas

}  // namespace

// Each row types a text into a field, then checks the four things that must agree: the text shown
// back, the value stored, the slider's position and the note.
TEST_F(Saisies, ValeursTapees)
{
    struct Cas {
        const char* nom;
        Reglages::Champ* champ;
        // Wide literals, because the notes contain accents: a narrow literal would be converted
        // according to the current locale.
        const wchar_t* texte;
        const wchar_t* montre;       // what the field shows afterwards
        // A function and not a value, since it has to run after the typing. It can also look at
        // side effects, such as the second frequency dropping to 20,0 when the first is set to 80.
        std::function<bool()> stocke;
        // Null for the number of populations and the seed, which have no slider; the position is
        // then ignored.
        wxSlider* curseur;           // in agreement with the field
        int position;
        const wchar_t* note;         // beside the field; none: hidden
    };
    Reglages::Champ& fecondite = r.champFecondite;
    Reglages::Champ& mini = r.champEffectifMini;
    Reglages::Champ& maxi = r.champEffectifMaxi;
    Reglages::Champ& generations = r.champGenerations;
    Reglages::Champ& alleles = r.champAlleles;
    Reglages::Champ& frequence1 = r.champsFrequence[0];
    Reglages::Champ& letalite2 = r.champsLetalite[1];
    Reglages::Champ& populations = r.champPopulations;
    Reglages::Champ& graine = r.champGraine;
    const wchar_t* const auMaxi = L"bloqué au maxi";
    const wchar_t* const auMini = L"bloqué au mini";
    // Rounding to the precision shown comes before the value is stored: 2.1234 is kept as 2.123,
    // and 33.33 % as 0.333, which leaves 66,7 to the other allele. It also comes before clamping:
    // -0,04 rounds to zero, with its sign dropped, and gets no note, whereas -3 is held at the
    // minimum. Sliders take the nearest position, so 7450 shows at 75. Exponents and hexadecimal
    // are refused, and an empty text is an error for the founders but clears the seed.
    const Cas cas[] = {
        // In range, at the precision shown, with the slider at the nearest position.
        {"fertility", &fecondite, L"2.3", L"2,300", [&] { return p.fecondite == 2.3f; }, r.curseurFecondite, 60, nullptr},
        {"fertility with a comma", &fecondite, L"2,35", L"2,350", [&] { return p.fecondite == 2.35f; },
         r.curseurFecondite, 70, nullptr},
        {"fertility between steps", &fecondite, L"2.1234", L"2,123", [&] { return p.fecondite == 2.123f; },
         r.curseurFecondite, 25, nullptr},
        {"fertility above 2.5", &fecondite, L"4.2", L"4,200", [&] { return p.fecondite == 4.2f; }, r.curseurFecondite,
         440, nullptr},
        {"founders", &mini, L"345", L"345", [&] { return p.effectifMini == 345u; }, r.curseurEffectifMini, 3, nullptr},
        {"founders rounded", &mini, L"12.6", L"13", [&] { return p.effectifMini == 13u; }, r.curseurEffectifMini, 0,
         nullptr},
        {"cap", &maxi, L"7450", L"7450", [&] { return p.effectifMaxi == 7450u; }, r.curseurEffectifMaxi, 75, nullptr},
        {"generations", &generations, L"253", L"253", [&] { return p.nbGenerations == 253u; }, r.curseurGenerations, 25,
         nullptr},
        {"alleles", &alleles, L"3", L"3",
         [&] { return p.nbAlleles == 3u && r.champsFrequence[2].saisie->GetValue() == "33,3"; },
         r.curseurAlleles, 3, nullptr},
        {"frequency", &frequence1, L"80", L"80,0",
         [&] { return p.Frequence(0) == 0.8f && r.champsFrequence[1].saisie->GetValue() == "20,0"; },
         r.curseursFrequence[0], 80, nullptr},
        {"frequency with a per cent sign", &frequence1, L"33.33 %", L"33,3",
         [&] { return p.Frequence(0) == 0.333f && r.champsFrequence[1].saisie->GetValue() == "66,7"; },
         r.curseursFrequence[0], 33, nullptr},
        {"lethality", &letalite2, L"12,34", L"12,3", [&] { return p.Letalite(1) == 0.123f && p.Letalite(0) == 0.0f; },
         r.curseursLetalite[1], 12, nullptr},
        {"populations", &populations, L"5", L"5", [&] { return config.lot.nbPopulations == 5u; }, nullptr, 0, nullptr},
        {"seed", &graine, L"123456789", L"123456789", [&] { return config.lot.graine == 123456789u; }, nullptr, 0, nullptr},
        {"seed emptied", &graine, L"", L"", [&] { return !config.lot.graine; }, nullptr, 0, nullptr},
        // Out of range: clamped, as the sliders clamp, and the note says at which bound.
        {"fertility above", &fecondite, L"6", L"5,000", [&] { return p.fecondite == 5.0f; }, r.curseurFecondite, 600,
         auMaxi},
        {"fertility below", &fecondite, L"-1", L"2,000", [&] { return p.fecondite == 2.0f; }, r.curseurFecondite, 0,
         auMini},
        {"founders above the cap", &mini, L"99999", L"2000", [&] { return p.effectifMini == 2000u; },
         r.curseurEffectifMini, 20, auMaxi},
        {"founders below 2", &mini, L"-5", L"2", [&] { return p.effectifMini == 2u; }, r.curseurEffectifMini, 0,
         auMini},
        {"cap below the founders, who follow it", &maxi, L"150", L"150",
         [&] { return p.effectifMaxi == 150u && p.effectifMini == 150u && r.champEffectifMini.saisie->GetValue() == "150" &&
                      r.champEffectifMini.note->IsShown(); },
         r.curseurEffectifMaxi, 2, L"bloqué au mini"},
        {"cap above the slider", &maxi, L"50000", L"10000", [&] { return p.effectifMaxi == 10000u; },
         r.curseurEffectifMaxi, 100, auMaxi},
        {"generations below", &generations, L"5", L"10", [&] { return p.nbGenerations == 10u; }, r.curseurGenerations,
         1, auMini},
        {"generations above", &generations, L"12345", L"1000",
         [&] { return p.nbGenerations == 1000u; }, r.curseurGenerations, 100, auMaxi},
        {"alleles above", &alleles, L"7", L"4", [&] { return p.nbAlleles == 4u; }, r.curseurAlleles, 4,
         auMaxi},
        {"frequency above", &frequence1, L"150", L"100,0",
         [&] { return p.Frequence(0) == 1.0f && p.Frequence(1) == 0.0f; }, r.curseursFrequence[0], 100, auMaxi},
        {"lethality rounding to 0 from below", &letalite2, L"-0,04", L"0,0",
         [&] { return p.Letalite(1) == 0.0f && !std::signbit(p.Letalite(1)); }, r.curseursLetalite[1], 0, nullptr},
        {"lethality below", &letalite2, L"-3", L"0,0", [&] { return p.Letalite(1) == 0.0f; }, r.curseursLetalite[1], 0,
         auMini},
        {"populations above", &populations, L"5000", L"1000", [&] { return config.lot.nbPopulations == 1000u; }, nullptr, 0,
         auMaxi},
        {"populations below", &populations, L"0", L"1", [&] { return config.lot.nbPopulations == 1u; }, nullptr, 0, auMini},
        {"seed above 32 bits", &graine, L"99999999999", L"4294967295", [&] { return config.lot.graine == 4294967295u; }, nullptr,
         0, auMaxi},
        {"negative seed", &graine, L"-1", L"0", [&] { return config.lot.graine == 0u; }, nullptr, 0, auMini},
        // Not a number: nothing changes, and the note says why.
        {"fertility not a number", &fecondite, L"abc", L"2,100", [&] { return p.fecondite == 2.1f; }, r.curseurFecondite,
         20, L"pas un nombre"},
        {"founders empty", &mini, L"", L"300", [&] { return p.effectifMini == 300u; }, r.curseurEffectifMini, 3,
         L"pas un nombre"},
        {"frequency with an exponent", &frequence1, L"1e1", L"50,0", [&] { return p.Frequence(0) == 0.5f; },
         r.curseursFrequence[0], 50, L"pas un nombre"},
        {"populations in words", &populations, L"trois", L"1", [&] { return config.lot.nbPopulations == 1u; }, nullptr, 0,
         L"pas un nombre"},
        {"seed in hexadecimal", &graine, L"0x1F", L"", [&] { return !config.lot.graine; }, nullptr, 0, L"pas un nombre"},
    };
    for (const Cas& c : cas) {
        // Enter and leaving the field are two ways to validate the same text and must give the
        // same result.
        for (const bool entree : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.nom << (entree ? ", Enter" : ", focus left"));
            // Reset for both passes, not once per row. Otherwise the second pass would find the
            // value already stored by the first and succeed even if leaving the field did nothing.
            Retablit();
            entree ? Tape(c.champ->saisie, c.texte) : TapeEtQuitte(c.champ->saisie, c.texte);
            EXPECT_EQ(c.champ->saisie->GetValue(), wxString(c.montre));
            EXPECT_TRUE(c.stocke());
            if (c.curseur != nullptr) {
                EXPECT_EQ(c.curseur->GetValue(), c.position);
            }
            // Compared in both directions: a note left showing beside an accepted value fails just
            // as a missing one does.
            EXPECT_EQ(c.champ->note->IsShown(), c.note != nullptr);
            if (c.note != nullptr) {
                EXPECT_EQ(c.champ->note->GetLabel(), wxString(c.note));
            }
        }
    }
}

// The opposite direction to typing: a slider moves and the fields must follow, including those of
// other controls that the move affects.
TEST_F(Saisies, LeChampSuitLeCurseurEnDirect)
{
    struct Cas {
        wxSlider* curseur;
        int position;
        Reglages::Champ* champ;
        const wchar_t* montre;
    };
    // The rows run one after the other without a reset. With two alleles, 27 on the second
    // frequency leaves 73 to the first. The change to four alleles comes last because it shares
    // the frequencies out again, at 25 each.
    const Cas cas[] = {
        {r.curseurFecondite, 19, &r.champFecondite, L"2,095"},
        {r.curseurEffectifMini, 7, &r.champEffectifMini, L"700"},
        {r.curseurEffectifMaxi, 55, &r.champEffectifMaxi, L"5500"},
        {r.curseurGenerations, 53, &r.champGenerations, L"530"},
        {r.curseursFrequence[1], 27, &r.champsFrequence[1], L"27,0"},
        {r.curseursFrequence[1], 27, &r.champsFrequence[0], L"73,0"},
        {r.curseursLetalite[0], 5, &r.champsLetalite[0], L"5,0"},
        {r.curseurAlleles, 4, &r.champAlleles, L"4"},
        {r.curseurAlleles, 4, &r.champsFrequence[3], L"25,0"},
    };
    for (const Cas& c : cas) {
        Bouge(c.curseur, c.position);
        EXPECT_EQ(c.champ->saisie->GetValue(), wxString(c.montre)) << c.curseur->GetId() << " at " << c.position;
    }
}

// Founders and cap limit each other. When they are equal both fields carry a note: the founders
// cannot go higher and the cap cannot go lower without taking the founders with it.
TEST_F(Saisies, LesEffectifsQuiSeRetiennentLeDisent)
{
    // Founders first, cap second. The notes are read again at each call, so the same lambda serves
    // after each move.
    const auto notes = [this] {
        return std::make_pair(r.champEffectifMini.note->IsShown(), r.champEffectifMaxi.note->IsShown());
    };
    Bouge(r.curseurEffectifMini, 100);  // past the cap: held at 2000
    EXPECT_EQ(p.effectifMini, 2000u);
    EXPECT_EQ(notes(), std::make_pair(true, true));
    EXPECT_EQ(r.champEffectifMini.note->GetLabel(), L"bloqué au maxi");
    EXPECT_EQ(r.champEffectifMaxi.note->GetLabel(), L"bloqué au mini");
    // A cap of 3000 leaves room above the 2000 founders, and both notes disappear though the
    // founders have not changed.
    Bouge(r.curseurEffectifMaxi, 30);
    EXPECT_EQ(notes(), std::make_pair(false, false));
    Bouge(r.curseurEffectifMaxi, 10);  // under the founders, who follow it down to 1000
    EXPECT_EQ(p.effectifMaxi, 1000u);
    EXPECT_EQ(p.effectifMini, 1000u);
    EXPECT_EQ(r.champEffectifMini.saisie->GetValue(), "1000");
    EXPECT_EQ(notes(), std::make_pair(true, true));
    // A single step is enough: 999 founders under a cap of 1000 are free, and the plus below
    // brings them back to 1000 and the notes with them. The notes follow the values, not the
    // control that was used.
    Clique(r.boutonMoins);
    EXPECT_EQ(notes(), std::make_pair(false, false));
    Clique(r.boutonPlus);
    EXPECT_EQ(notes(), std::make_pair(true, true));
}

// A refused text leaves the parameters as they were, so this note cannot be worked out from them
// as a bound can. It has to be remembered until a setting really changes.
TEST_F(Saisies, CeQuiNEstPasUnNombreResteSignaleJusquAuChangementSuivant)
{
    Tape(r.champFecondite.saisie, "deux");
    Tape(r.champsLetalite[0].saisie, "?");
    EXPECT_TRUE(r.champFecondite.note->IsShown());
    EXPECT_TRUE(r.champsLetalite[0].note->IsShown());
    // Another window's refresh changes nothing to it.
    r.Synchronise();
    EXPECT_TRUE(r.champFecondite.note->IsShown());
    // A change to an unrelated setting clears the notes of both refused fields.
    Bouge(r.curseurGenerations, 20);
    EXPECT_FALSE(r.champFecondite.note->IsShown());
    EXPECT_FALSE(r.champsLetalite[0].note->IsShown());
    // Puts the note back, to show that a valid number typed in the same field also removes it.
    Tape(r.champFecondite.saisie, "deux");
    Tape(r.champFecondite.saisie, "2.2");
    EXPECT_FALSE(r.champFecondite.note->IsShown());
    EXPECT_EQ(p.fecondite, 2.2f);
}

// The text of a field is less precise than the value behind it, so validating a field that nobody
// typed in must store nothing.
TEST_F(Saisies, UnChampQuitteSansAvoirEteTapeNeChangeRien)
{
    // A third of the alleles shows as 33.3: storing that back would move the others.
    Bouge(r.curseurAlleles, 3);
    // A copy, not a reference: it has to keep the exact thirds while the events below go through
    // the handlers.
    const std::array<float, kMaxAlleles> avant = p.frequences;
    for (Reglages::Champ& c : r.champsFrequence) {
        // Both ways of validating are sent to each frequency field, the hidden one included, with
        // no typing beforehand.
        wxFocusEvent sortie(wxEVT_KILL_FOCUS, c.saisie->GetId());
        Envoie(c.saisie, sortie);
        wxCommandEvent entree(wxEVT_TEXT_ENTER, c.saisie->GetId());
        Envoie(c.saisie, entree);
    }
    // Compared exactly, because 0.333 stored in place of a third is the very difference looked
    // for.
    EXPECT_EQ(p.frequences, avant);
}

// Moving a slider refreshes the fields, but one that is being typed in must keep its text, and
// that text must not be stored before it is validated.
TEST_F(Saisies, UnChampEnCoursDeFrappeGardeSonTexte)
{
    r.champGenerations.saisie->ChangeValue("25");
    // ChangeValue marks the control as unmodified, so the modified state that real typing would
    // leave is set by hand.
    r.champGenerations.saisie->MarkDirty();
    Bouge(r.curseurFecondite, 40);
    EXPECT_EQ(r.champGenerations.saisie->GetValue(), "25");
    EXPECT_EQ(p.nbGenerations, 100u);
    // Now the text is validated. 25 is above the minimum of 10 and is stored as it stands,
    // although the slider moves in tens.
    Tape(r.champGenerations.saisie, "25");
    EXPECT_EQ(p.nbGenerations, 25u);
}

// The other tests go through the fixture's helpers; this one uses simulated keystrokes, which
// travel through the windowing system to whatever has the focus.
TEST_F(Saisies, AuClavier)
{
    r.Raise();
    wxTextCtrl* saisie = r.champFecondite.saisie;
    saisie->SetFocus();
    // Focus may arrive late. The test stops if it does not come, since the keys would otherwise go
    // to another window.
    ASSERT_TRUE(Attend([saisie] { return wxWindow::FindFocus() == saisie; }));
    // With the old text selected, the typing replaces it instead of being inserted into 2,100.
    saisie->SelectAll();
    wxUIActionSimulator clavier;
    clavier.Text("2,25");
    clavier.Char(WXK_RETURN);
    // The keystrokes are handled some time after they are sent, hence the wait on the stored
    // value. 2.25 is exact in binary, so the equality is reliable.
    ASSERT_TRUE(Attend([this] { return p.fecondite == 2.25f; }));
    EXPECT_EQ(saisie->GetValue(), "2,250");
    EXPECT_EQ(r.curseurFecondite->GetValue(), 50);
    EXPECT_EQ(f.panneau->valeurFecondite->GetLabel(), "2.25");  // the main window was told
}

// Reading accepts the comma and the point in all three languages tried; the language decides which
// of the two is shown back.
TEST_F(Saisies, LeSeparateurDeLaLangueEtLesDeuxLus)
{
    struct Cas {
        int langue;
        const wchar_t* tape;
        float fecondite;
        const char* affiche;
        const char* letalite;
    };
    // Two rows per language, one for each separator. Their fertilities differ, so the second
    // cannot succeed on the value left by the first.
    const Cas cas[] = {
        {0, L"2.35", 2.35f, "2,350", "12,5"}, {0, L"2,4", 2.4f, "2,400", "12,5"},
        {1, L"2,35", 2.35f, "2.350", "12.5"}, {1, L"2.4", 2.4f, "2.400", "12.5"},
        {2, L"2.35", 2.35f, "2,350", "12,5"}, {2, L"2,4", 2.4f, "2,400", "12,5"},
    };
    for (const Cas& c : cas) {
        // The function returns a reference, and assigning to it changes the language. The fields
        // checked below are rewritten by the typing that follows.
        IndiceLangue() = c.langue;
        Tape(r.champFecondite.saisie, c.tape);
        // The lethality is typed with the separator the language does not use, so the text shown
        // back has to be converted and cannot be a plain echo.
        Tape(r.champsLetalite[0].saisie, c.langue == 1 ? L"12,5" : L"12.5");
        EXPECT_EQ(p.fecondite, c.fecondite) << c.langue << " " << c.affiche;
        EXPECT_EQ(r.champFecondite.saisie->GetValue(), c.affiche) << c.langue;
        EXPECT_EQ(r.champsLetalite[0].saisie->GetValue(), c.letalite) << c.langue;
    }
}
