#pragma once
// What the settings window's tests share: the window shown, the program as it starts, and
// the user's gestures on the controls.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include "ecran/harnais.h"
#include "fenetre/mainframe.h"
#include "partage/configuration.h"
#include "reglages/reglages.h"

class FenetreReglages : public ::testing::Test {
protected:
    void SetUp() override
    {
        Retablit();
        MontreEtAttend(&r, &r);
    }
    void TearDown() override
    {
        r.Hide();
        Retablit();
    }

public:  // the user's gestures, for the main window's tests too
    // A drag of the thumb by the user: the slider at its new place sends a scroll event.
    static void Bouge(wxSlider* curseur, int position)
    {
        curseur->SetValue(position);
        Defilement(curseur, wxEVT_SCROLL_THUMBTRACK);
    }

    // A click on the thumb that leaves it where it is.
    static void Touche(wxSlider* curseur) { Defilement(curseur, wxEVT_SCROLL_THUMBRELEASE); }

    static void Defilement(wxSlider* curseur, wxEventType type)
    {
        wxScrollEvent evenement(type, curseur->GetId(), curseur->GetValue(),
                                curseur->HasFlag(wxSL_VERTICAL) ? wxVERTICAL : wxHORIZONTAL);
        Envoie(curseur, evenement);
    }

    // A click on a check box, as the toolkit sends it.
    static void Coche(wxCheckBox* cases, bool cochee)
    {
        cases->SetValue(cochee);
        wxCommandEvent clic(wxEVT_CHECKBOX, cases->GetId());
        clic.SetInt(cochee);
        Envoie(cases, clic);
    }

    static void Clique(wxButton* bouton)
    {
        wxCommandEvent clic(wxEVT_BUTTON, bouton->GetId());
        Envoie(bouton, clic);
    }

    // Text typed in a field by the user, then Enter.
    static void Tape(wxTextCtrl* saisie, const wxString& texte)
    {
        Ecrit(saisie, texte);
        wxCommandEvent entree(wxEVT_TEXT_ENTER, saisie->GetId());
        Envoie(saisie, entree);
    }

    // Text typed in a field, then the focus moved elsewhere.
    static void TapeEtQuitte(wxTextCtrl* saisie, const wxString& texte)
    {
        Ecrit(saisie, texte);
        wxFocusEvent sortie(wxEVT_KILL_FOCUS, saisie->GetId());
        Envoie(saisie, sortie);
    }

    static void Ecrit(wxTextCtrl* saisie, const wxString& texte)
    {
        saisie->ChangeValue(texte);
        saisie->MarkDirty();
    }

    // An event of the toolkit from a control, as the control sends it.
    static void Envoie(wxWindow* controle, wxEvent& evenement)
    {
        evenement.SetEventObject(controle);
        controle->GetEventHandler()->ProcessEvent(evenement);
    }

protected:
    // A language command of the main window, carried out at its next paint.
    void ChoisitLangue(wxWindowID commande)
    {
        wxCommandEvent evenement(wxEVT_MENU, commande);
        f.ProcessWindowEvent(evenement);
        f.Update();
        ASSERT_TRUE(Attend([this] { return !f.aRetraduire; }));
    }

    MainFrame& f = Principale();
    Reglages& r = *f.reglages;
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
};
