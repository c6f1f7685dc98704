#pragma once
// What the window tests share: the application is started once per test program, with the
// main window built and shown, as the program does.
#include <functional>

#include <wx/bitmap.h>
#include <wx/colour.h>

class MainFrame;

// Lets the toolkit process events until the condition holds; false after the time limit.
bool Attend(const std::function<bool()>& condition, int millisecondes = 3000);

// Processes what is pending now: events, idle handlers, deferred destructions.
void Pompe();

// The main window after its first full paint.
MainFrame& Principale();

// Colour of one pixel of a bitmap.
wxColour Pixel(const wxBitmap& image, int x, int y);

// Writes a bitmap to <build>/captures/<nom>.png, for a person to look at.
void Capture(const wxBitmap& image, const char* nom);
