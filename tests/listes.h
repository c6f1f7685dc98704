#pragma once
// The record's lists per allele (per pair), which hold an entry for every allele there can
// be, as the lists of the entries in use that the tests write and compare.
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

// The first n entries.
template <std::size_t N>
std::vector<float> EnUsage(const std::array<float, N>& liste, std::size_t n)
{
    return std::vector<float>(liste.begin(), liste.begin() + static_cast<std::ptrdiff_t>(std::min(n, N)));
}

// `valeurs` first, 0 after them.
template <std::size_t N>
void Remplit(std::array<float, N>& liste, const std::vector<float>& valeurs)
{
    liste.fill(0.0f);
    std::copy(valeurs.begin(), valeurs.begin() + static_cast<std::ptrdiff_t>(std::min(valeurs.size(), N)), liste.begin());
}
