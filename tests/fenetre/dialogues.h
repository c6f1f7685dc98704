#pragma once
// Modal dialogs in the window tests: one that a test expects is answered at once and what
// it said is kept; one that it does not expect fails the test instead of waiting forever.
#include <gtest/gtest.h>

#include <vector>

#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "ecran/harnais.h"

// The hook of wxTEST_DIALOG, but a dialog that it does not expect is closed once the
// failure is reported, rather than left waiting for a click that never comes.
class CrochetDeTest : public wxTestingModalHook {
public:
    using wxTestingModalHook::wxTestingModalHook;

protected:
    int Enter(wxDialog* dialogue) override
    {
        const int reponse = wxTestingModalHook::Enter(dialogue);
        return reponse == wxID_NONE ? wxID_CANCEL : reponse;
    }
};
#undef wxTEST_DIALOG_HOOK_CLASS
#define wxTEST_DIALOG_HOOK_CLASS CrochetDeTest

// An expected message box: its text goes to `message`, and it is closed with `reponse`
// (OK; for a question, Yes or No).
class MessageAttendu : public wxExpectModalBase<wxMessageDialog> {
public:
    explicit MessageAttendu(wxString& message, int reponse = wxID_OK) : message_(message), reponse_(reponse) {}

protected:
    int OnInvoked(wxMessageDialog* dialogue) const override
    {
        message_ = dialogue->GetMessage();
        return reponse_;
    }

private:
    wxString& message_;
    int reponse_;
};

// An expected file dialog in which the user chooses `chemin`, and the kind of file of the
// filter `filtre` (from 0) when one is given. The toolkit's dialog gives the path back once it
// has looked at the folder, which it does as events are processed.
class FichierChoisi : public wxExpectModalBase<wxFileDialog> {
public:
    explicit FichierChoisi(const wxString& chemin, int filtre = -1) : chemin_(chemin), filtre_(filtre) {}

protected:
    int OnInvoked(wxFileDialog* dialogue) const override
    {
        if (filtre_ >= 0) {
            dialogue->SetFilterIndex(filtre_);
            EXPECT_TRUE(Attend([&] { return dialogue->GetFilterIndex() == filtre_; }));
        }
        dialogue->SetPath(chemin_);
        EXPECT_TRUE(Attend([&] { return dialogue->GetPath() == chemin_; })) << dialogue->GetPath();
        return wxID_OK;
    }

private:
    wxString chemin_;
    int filtre_;
};

// While it lives, every modal dialog is closed as soon as it opens, and its text or title kept.
class AucunDialogue : public wxModalDialogHook {
public:
    AucunDialogue() { Register(); }
    ~AucunDialogue() override { Unregister(); }

    std::vector<wxString> vus;

protected:
    int Enter(wxDialog* dialogue) override
    {
        const auto* message = dynamic_cast<wxMessageDialog*>(dialogue);
        vus.push_back(message != nullptr ? message->GetMessage() : dialogue->GetTitle());
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};
