#pragma once
// A locale of the C library for the time of a test, such as one whose decimal separator is a
// comma, where the system has it; the one before is restored after.
#include <clocale>
#include <string>

class Locale {
public:
    Locale(int categorie, const char* nom) : categorie_(categorie), avant_(std::setlocale(categorie, nullptr))
    {
        ok_ = std::setlocale(categorie, nom) != nullptr;
    }
    ~Locale() { std::setlocale(categorie_, avant_.c_str()); }
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;
    bool Ok() const { return ok_; }

private:
    int categorie_;
    std::string avant_;
    bool ok_ = false;
};
