// Random sequences of the user's moves on the frequency sliders and fields: after every
// move the frequencies add up to 1, every slider and field shows its allele's frequency,
// and the founders' table gives each allele what the window shows.
#include <algorithm>
#include <cmath>
#include <random>

#include "fenetrereglages.h"
#include "graphique/tgraphique.h"
#include "modele/population.h"
#include "partage/saisie.h"

namespace {

class Frequences : public FenetreReglages {
protected:
    // Each move repaints the main window's values and graphs at once: thousands of moves
    // would spend most of their time there, which nothing here looks at. Hidden, it is
    // left alone; the settings window and the parameters behave the same.
    void SetUp() override
    {
        FenetreReglages::SetUp();
        f.Hide();
    }
    void TearDown() override
    {
        MontreEtAttend(&f, f.graphFrequences);
        FenetreReglages::TearDown();
    }

    void Verifie()
    {
        const std::uint32_t n = p.nbAlleles;
        double total = 0.0;
        for (float f : p.frequences) {
            total += f;
        }
        ASSERT_NEAR(total, 1.0, 0.001);
        const TableAlleles table = TableFondateurs(p);
        for (unsigned k = 0; k < n; ++k) {
            SCOPED_TRACE(testing::Message() << "allele " << k + 1);
            const int position = r.curseursFrequence[k]->GetValue();
            const std::optional<double> champ = LitNombre(r.champsFrequence[k].saisie->GetValue().ToStdWstring());
            ASSERT_TRUE(champ.has_value());
            EXPECT_LE(std::abs(position - 100.0 * p.Frequence(k)), 0.5 + 1e-4);  // the nearest position
            EXPECT_LE(std::abs(*champ - 100.0 * p.Frequence(k)), 0.05);
            const auto cases = std::count(table.begin(), table.end(), static_cast<std::int32_t>(k));
            EXPECT_LE(std::abs(cases - 10.0 * *champ), 1.0 + 1e-9) << "the field shows " << *champ;
            EXPECT_LE(std::abs(cases - 10.0 * position), 5.0) << "the slider shows " << position;
        }
    }
};

}  // namespace

TEST_F(Frequences, LesFondateursRecoiventCeQueMontreLaFenetre)
{
    std::mt19937 alea(16122026);
    for (int sequence = 0; sequence < 2000; ++sequence) {
        p = Parametres();
        p.FixeNbAlleles(2 + alea() % 3);
        r.Synchronise();
        const int gestes = 1 + static_cast<int>(alea() % 12);
        for (int geste = 0; geste < gestes; ++geste) {
            const unsigned k = alea() % p.nbAlleles;
            // Mostly slider moves, sometimes a value typed to the tenth of a per cent.
            if (alea() % 4 == 0) {
                Tape(r.champsFrequence[k].saisie, wxString::FromCDouble((alea() % 1001) / 10.0, 1));
            } else {
                Bouge(r.curseursFrequence[k], static_cast<int>(alea() % 101));
            }
            SCOPED_TRACE(testing::Message() << "sequence " << sequence << ", move " << geste);
            Verifie();
            if (HasFailure()) {
                return;
            }
        }
    }
}
