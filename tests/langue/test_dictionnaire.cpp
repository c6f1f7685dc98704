/*
 * Checks that the interface's texts translate between French, English and Spanish, from a key or
 * from a text in another of the three languages, and that the environment's locale variables
 * choose the language at the start. The language in force is a shared index behind IndiceLangue():
 * 0 French, 1 English, 2 Spanish. A test sets the index and then asks for a translation, which
 * follows it. The index outlives a test, so those that change it put it back to 0, by the fixture
 * or by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>

#include "partage/fichierreglages.h"
#include "langue/dictionnaire.h"
#include "langue/systeme.h"

namespace {

// Without the underscore the class name would hide the type Dictionnaire inside the class, where
// `d` needs it.
class Dictionnaire_ : public ::testing::Test {
protected:
    // GoogleTest calls this even after a failed ASSERT, so a test that stops halfway does not
    // leave its language to the next.
    void TearDown() override { IndiceLangue() = 0; }
    // Filled anew for each test, as GoogleTest builds a fixture object per test; const, so a test
    // that adds entries works on a copy.
    const Dictionnaire d = RemplitDictionnaire();
};

}  // namespace

TEST_F(Dictionnaire_, PremiereInsertionGagnante)
{
    Dictionnaire copie = d;
    AjouteEntree(copie, L"Aide", L"Assistance", L"Socorro");
    // The size alone would not tell a refused entry from one written over the old; the translation
    // still being "Help", not "Assistance", does.
    EXPECT_EQ(copie.size(), d.size());
    IndiceLangue() = 1;
    EXPECT_EQ(Traduit(copie, L"Aide"), L"Help");
}

TEST_F(Dictionnaire_, ChaqueTexteSeRetraduitSansAmbiguite)
{
    // A text held by two entries resolves through the later key, whatever the window
    // meant: only the two texts shared from the start may be so ("Dotación" no longer is).
    // Every other text, given in any language, comes back as its own entry's text in
    // every language.
    const std::set<std::wstring> partages = {L"Control panel", L"Cerrar"};
    // A set of keys, so that a text written alike in two languages of the same entry counts once
    // and is not taken for ambiguous.
    std::map<std::wstring, std::set<std::wstring>> entrees;  // text -> keys of the entries that hold it
    for (const auto& [cle, traductions] : d) {
        for (const std::wstring& texte : {cle, traductions.at(1), traductions.at(2)}) {
            entrees[texte].insert(cle);
        }
    }
    for (const auto& [texte, cles] : entrees) {
        if (partages.count(texte) == 0) {
            EXPECT_EQ(cles.size(), 1u) << ::testing::PrintToString(texte) << " is in several entries";
        }
    }
    for (const auto& [cle, traductions] : d) {
        const std::wstring textes[] = {cle, traductions.at(1), traductions.at(2)};
        // One shared text is enough to leave out the whole entry: looked up, that text may lead to
        // the other entry that holds it.
        if (std::any_of(std::begin(textes), std::end(textes), [&](const std::wstring& t) { return partages.count(t) > 0; })) {
            continue;
        }
        // Nine lookups per entry, three texts into three languages. `textes` is in the order of
        // the language index, so textes[vers] is the expected text whichever one the lookup
        // started from.
        for (int vers = 0; vers < 3; ++vers) {
            IndiceLangue() = vers;
            for (const std::wstring& texte : textes) {
                EXPECT_EQ(TraduitTexte(d, texte), textes[vers]) << ::testing::PrintToString(texte) << " to language " << vers;
            }
        }
    }
}

TEST_F(Dictionnaire_, Traduit)
{
    struct Cas {
        const wchar_t* cle;
        const wchar_t* francais;
        const wchar_t* anglais;
        const wchar_t* espagnol;
    };
    // Near misses show that the key must match exactly: " par graduation" gives " per graduation"
    // in English, but without its leading blank it comes back unchanged, as does the help message
    // without its final newline.
    const Cas cas[] = {
        {L"Aide", L"Aide", L"Help", L"Ayuda"},
        {L"Help", L"Help", L"Help", L"Help"},  // no key: unchanged
        {L"sans titre", L"sans titre", L"sans titre", L"sans titre"},  // keys are case-sensitive
        {L"Sans titre", L"Sans titre", L"untitled", L"Sin título"},
        {L"par graduation", L"par graduation", L"par graduation", L"par graduation"},
        {L" par graduation", L" par graduation", L" per graduation", L" por gradación"},
        {L"Nb individus", L"Nb individus", L"Number", L"núm individuos"},
        {L"Fichier d'aide non trouvé\n", L"Fichier d'aide non trouvé\n", L"Help file not found\n", L"Archivo de ayuda ausente"},
        {L"Fichier d'aide non trouvé", L"Fichier d'aide non trouvé", L"Fichier d'aide non trouvé", L"Fichier d'aide non trouvé"},
        {L"Génétique des populations", L"Génétique des populations", L"population Genetics", L"Genética de las poblaciones"},
        {L"Prévisualisation", L"Prévisualisation", L"Preview", L"Previsualización"},
        {L"morvanefrahlp", L"morvanefrahlp", L"morvaneenghlp", L"morvaneesphlp"},
        {L"DisclaimimageFra.png", L"DisclaimimageFra.png", L"DisclaimimageEng.png", L"DisclaimimageEsp.png"},
        {kLigneDates, kLigneDates, L"Released 12/2026 · revised 15/12/2026", L"Publicación 12/2026 · revisión 15/12/2026"},
    };
    for (const Cas& c : cas) {
        const wchar_t* attendus[] = {c.francais, c.anglais, c.espagnol};
        for (int langue = 0; langue < 3; ++langue) {
            IndiceLangue() = langue;
            EXPECT_EQ(Traduit(d, c.cle), attendus[langue]) << ::testing::PrintToString(std::wstring(c.cle)) << ", language " << langue;
        }
    }
}

// Unlike Traduit, which knows a text only by its key, TraduitTexte starts from any language:
// "Help" with index 0 stays "Help" there and becomes "Aide" here.
TEST_F(Dictionnaire_, TraduitTexteDepuisNImporteQuelleLangue)
{
    struct Cas {
        const wchar_t* texte;
        int langue;
        const wchar_t* attendu;
    };
    const Cas cas[] = {
        {L"Help", 0, L"Aide"},
        {L"Help", 2, L"Ayuda"},
        {L"Ayuda", 1, L"Help"},
        {L"2,0", 1, L"2.0"},
        {L"2,0", 0, L"2,0"},
        {L"2,0", 2, L"2,0"},
        {L"5.0", 0, L"5,0"},
        // The two texts held by two entries resolve through the later key.
        {L"Cerrar", 0, L"Quitter"},
        {L"Cerrar", 1, L"Exit"},
        {L"Dotación", 0, L"Effectif"},
        {L"Dotación", 1, L"Headcount"},
        {L"Control panel", 0, L"Paramètres"},
        {L"Control panel", 2, L"Parámetros"},
        {L"Fermer", 1, L"Close"},
        {L"%", 0, L"%"},
        {L"%", 1, L"%"},
        {L"%", 2, L"%"},
        {L"Morvane", 1, L"Morvane"},
        {L"000300", 2, L"000300"},
        {L" Aide", 1, L" Aide"},  // blanks count
        {L"aide", 1, L"aide"},    // and case
    };
    for (const Cas& c : cas) {
        IndiceLangue() = c.langue;
        EXPECT_EQ(TraduitTexte(d, c.texte), c.attendu) << ::testing::PrintToString(std::wstring(c.texte)) << ", language " << c.langue;
    }
}

TEST(Langue, IdentifiantsDesLocales)
{
    struct Cas {
        const char* locale;
        unsigned identifiant;
    };
    // The encoding and the modifier do not count: "fr_FR.UTF-8" and "fr_FR@euro" give 1036 like
    // "fr_FR". "C", "POSIX" and the empty name give the 1033 of "en_US.UTF-8", and an unknown
    // locale gives 0.
    const Cas cas[] = {
        {"fr_FR", 1036}, {"fr_FR.UTF-8", 1036}, {"fr_FR@euro", 1036}, {"fr_BE.UTF-8", 2060}, {"fr_CA", 3084},
        {"fr_CH.UTF-8", 4108}, {"fr", 12}, {"es_ES.UTF-8", 3082}, {"en_US.UTF-8", 1033}, {"en_GB", 2057},
        {"C", 1033}, {"C.UTF-8", 1033}, {"POSIX", 1033}, {"", 1033}, {"xx_YY", 0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(IdentifiantLangue(c.locale), c.identifiant) << c.locale;
    }
}

TEST(Langue, DetecteLangueSuitLaLocaleDesMessages)
{
    struct Cas {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        int indice;
    };
    // LC_ALL goes before LC_MESSAGES, and LC_MESSAGES before LANG. Only fr_FR gives French here:
    // fr_BE and fr_CA give 1, and so does es_ES.
    const Cas cas[] = {
        {nullptr, nullptr, "fr_FR.UTF-8", 0},
        {nullptr, nullptr, "fr_BE.UTF-8", 1},
        {nullptr, nullptr, "fr_CA.UTF-8", 1},
        {nullptr, nullptr, "es_ES.UTF-8", 1},
        {nullptr, nullptr, "en_US.UTF-8", 1},
        {nullptr, nullptr, "C", 1},
        {nullptr, nullptr, nullptr, 1},
        {nullptr, "fr_FR.UTF-8", "en_US.UTF-8", 0},
        {nullptr, "en_US.UTF-8", "fr_FR.UTF-8", 1},
        {"fr_FR.UTF-8", "en_US.UTF-8", "en_US.UTF-8", 0},
        {"", "", "fr_FR.UTF-8", 0},  // empty variables count as unset
    };
    // A null value removes the variable, so that nothing from the environment the tests run in, or
    // from the case before, decides the result.
    const auto regle = [](const char* nom, const char* valeur) {
        valeur ? setenv(nom, valeur, 1) : unsetenv(nom);
    };
    for (const Cas& c : cas) {
        regle("LC_ALL", c.lcAll);
        regle("LC_MESSAGES", c.lcMessages);
        regle("LANG", c.lang);
        // No case expects 2, so a detection that left the index alone would fail in each of them.
        IndiceLangue() = 2;
        DetecteLangue();
        // A null char pointer must not be streamed, hence the replacement text.
        EXPECT_EQ(IndiceLangue(), c.indice) << (c.lang ? c.lang : "(unset)");
    }
    // This test has no fixture to put the index back.
    IndiceLangue() = 0;
}

TEST_F(Dictionnaire_, LesMessagesDesFichiersDeReglagesDansLesTroisLangues)
{
    // The fields of a sentence, in braces: a translation keeps all of them.
    const auto champs = [](const std::wstring& phrase) {
        // A multiset counts a field that comes twice and forgets the order, so a translation may
        // move its fields but not drop or repeat one.
        std::multiset<std::wstring> trouves;
        for (std::size_t debut = phrase.find(L'{'); debut != std::wstring::npos; debut = phrase.find(L'{', debut + 1)) {
            // In "a {x} b" the opening brace is at 2 and the closing one at 4, so 4 - 2 + 1 = 3
            // characters are kept: "{x}", braces included.
            trouves.insert(phrase.substr(debut, phrase.find(L'}', debut) - debut + 1));
        }
        return trouves;
    };
    for (const std::string& phrase : PhrasesReglages()) {
        const std::wstring anglais(phrase.begin(), phrase.end());  // the sentences are ASCII
        // The settings' sentences are in English while the keys are French, so the entry is
        // searched for by its translation, one entry after another.
        const auto entree = std::find_if(d.begin(), d.end(), [&](const auto& e) { return e.second.at(1) == anglais; });
        // ASSERT rather than EXPECT: the lines below read through `entree`, which must not be the
        // end.
        ASSERT_NE(entree, d.end()) << phrase;
        EXPECT_EQ(champs(entree->first), champs(anglais)) << phrase;
        EXPECT_EQ(champs(entree->second.at(2)), champs(anglais)) << phrase;
    }
}

TEST_F(Dictionnaire_, LeDictionnaireDuProgrammeEstConstruitUneFoisEtSuitLaLangue)
{
    // The same address twice means one object, not a dictionary filled again at each call.
    EXPECT_EQ(&LeDictionnaire(), &LeDictionnaire());
    EXPECT_EQ(LeDictionnaire(), d);
    // The decimal separator is the one of the scale labels "2,0" and "5,0" in each language.
    const struct {
        int langue;
        const wchar_t* aide;
        wchar_t separateur;
    } cas[] = {{0, L"Aide", L','}, {1, L"Help", L'.'}, {2, L"Ayuda", L','}};
    for (const auto& c : cas) {
        IndiceLangue() = c.langue;
        // Without a dictionary argument, both functions use the program's own; the index is read
        // at each call, so the one dictionary serves the three languages.
        EXPECT_EQ(Traduit(L"Aide"), c.aide);
        EXPECT_EQ(TraduitTexte(L"Ayuda"), c.aide);
        EXPECT_EQ(SeparateurDecimal(), c.separateur) << c.langue;
        EXPECT_EQ(Traduit(L"5,0"), std::wstring(L"5") + c.separateur + L"0");
    }
}
