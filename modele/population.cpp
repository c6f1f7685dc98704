/*
 * Gives each allele a run of consecutive slots as long as its frequency in thousandths, so that a
 * uniform draw of a slot picks alleles by frequency.
 */
#include "population.h"

#include "parametres.h"

TableAlleles TableFondateurs(const Parametres& p)
{
    TableAlleles table{};
    std::int64_t position = 0;
    for (std::uint32_t i = 0; i < p.nbAlleles; ++i) {
        const std::int64_t c = static_cast<std::int64_t>(p.Frequence(i) * 1000.0f);
        for (std::int64_t s = position; s < position + c; ++s) {
            // Frequencies that add up to more than 1 run past slot 999, and the excess is dropped.
            if (s >= 0 && s < static_cast<std::int64_t>(table.size())) {
                table[s] = static_cast<std::int32_t>(i);
            }
        }
        position += c;
    }
    return table;
}
