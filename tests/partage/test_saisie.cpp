// The numbers that a field of the settings window takes, in every front-end.
#include <gtest/gtest.h>

#include <limits>

#include "partage/saisie.h"

TEST(Nombres, CeQuiEstUnNombre)
{
    struct Cas {
        const wchar_t* texte;
        std::optional<double> nombre;
    };
    const std::optional<double> aucun;
    const Cas cas[] = {
        {L"2.5", 2.5},      {L"2,5", 2.5},     {L" 12 ", 12.0},  {L"\u00a012\t", 12.0}, {L"50 %", 50.0},
        {L"50%", 50.0},     {L"+3", 3.0},      {L"-3", -3.0},    {L".5", 0.5},          {L"5.", 5.0},
        {L"0012", 12.0},    {L"-0,25", -0.25}, {L"", aucun},     {L"   ", aucun},        {L"abc", aucun},
        {L"1e3", aucun},    {L"2.5.1", aucun}, {L"2,5.1", aucun}, {L"--3", aucun},      {L"0x10", aucun},
        {L"inf", aucun},    {L"nan", aucun},   {L"%", aucun},    {L"1 000", aucun},     {L".", aucun},
        {L"-", aucun},      {L"5 %%", aucun},  {L"12abc", aucun}, {L"\u0663", aucun},   {L"3 4", aucun},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(LitNombre(c.texte), c.nombre) << ::testing::PrintToString(std::wstring(c.texte));
    }
    // Too many digits for a double: a number all the same, beyond any bound, or next to 0.
    EXPECT_EQ(LitNombre(L"1" + std::wstring(400, L'0')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LitNombre(L"-1" + std::wstring(400, L'0')), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(LitNombre(L"0." + std::wstring(400, L'0') + L"1"), 0.0);
}
