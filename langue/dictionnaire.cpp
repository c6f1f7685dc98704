#include "dictionnaire.h"

int& IndiceLangue()
{
    static int indice = 0;
    return indice;
}

const wchar_t* const kLigneDates = L"Parution 12/2026 · révision 15/12/2026";

void AjouteEntree(Dictionnaire& dictionnaire, const std::wstring& francais, const std::wstring& anglais,
                  const std::wstring& espagnol)
{
    dictionnaire.insert({francais, {{1, anglais}, {2, espagnol}}});
}

Dictionnaire RemplitDictionnaire()
{
    Dictionnaire d;
    AjouteEntree(d, L" par graduation", L" per graduation", L" por gradación");
    AjouteEntree(d, L"%", L"%", L"%");
    AjouteEntree(d, L"2,0", L"2.0", L"2,0");
    AjouteEntree(d, L"2,5", L"2.5", L"2,5");
    AjouteEntree(d, kLigneDates, L"Released 12/2026 · revised 15/12/2026",
                 L"Publicación 12/2026 · revisión 15/12/2026");
    AjouteEntree(d, L"A propos", L"About", L"Acerca de");
    AjouteEntree(d, L"Aide", L"Help", L"Ayuda");
    AjouteEntree(d, L"Allèle 1", L"Allele 1", L"Alelo 1");
    AjouteEntree(d, L"Allèle 2", L"Allele 2", L"Alelo 2");
    AjouteEntree(d, L"Allèle 3", L"Allele 3", L"Alelo 3");
    AjouteEntree(d, L"Allèle 4", L"Allele 4", L"Alelo 4");
    AjouteEntree(d, L"Annule", L"Cancel", L"Cancela");
    AjouteEntree(d, L"Arrêt", L"Stop", L"Parada");
    AjouteEntree(d, L"Avertissement", L"Disclaimer", L"Advertencia");
    AjouteEntree(d, L"DisclaimimageFra.png", L"DisclaimimageEng.png", L"DisclaimimageEsp.png");
    AjouteEntree(d, L"Echap pour interrompre", L"Esc to stop", L"Esc para parar");
    AjouteEntree(d, L"Effectif", L"Headcount", L"Dotación");
    AjouteEntree(d, L"Effectif Mini", L"Min headcount", L"Min dotación");
    AjouteEntree(d, L"Effectif Maxi", L"Max headcount", L"Max dotación");
    AjouteEntree(d, L"Fécondité", L"Fertility", L"Fecundidad");
    AjouteEntree(d, L"Fermer", L"Close", L"Cerrar");
    AjouteEntree(d, L"Fichier d'aide non trouvé\n", L"Help file not found\n", L"Archivo de ayuda ausente");
    AjouteEntree(d, L"Fichiers", L"Files", L"Archivos");
    AjouteEntree(d, L"Fréquences alléliques", L"Incidence", L"Frecuencias alélicas");
    AjouteEntree(d, L"générations", L"generations", L"generaciones");
    AjouteEntree(d, L"Génétique des populations", L"population Genetics", L"Genética de las poblaciones");
    AjouteEntree(d, L"morvanefrahlp", L"morvaneenghlp", L"morvaneesphlp");
    AjouteEntree(d, L"Morvane.exe", L"Morvane.exe", L"Morvane.exe");
    AjouteEntree(d, L"Graphique des Fréquences alléliques", L"Incidences graphs", L"Gráficos de las frecuencias alélicas");
    AjouteEntree(d, L"Graphique de l'effectif", L"Roll graph", L"Gráfico de la dotación");
    AjouteEntree(d, L"Impression", L"Print", L"Impresión");
    AjouteEntree(d, L"Lance une mesure", L"Starting a new simulation", L"Arranca una nueva medida");
    AjouteEntree(d, L"Langage", L"Language", L"Idioma");
    AjouteEntree(d, L"Létalité", L"Lethality", L"Letalidad");
    AjouteEntree(d, L"Mesure", L"Run", L"Medida");
    AjouteEntree(d, L"Modifie", L"Change", L"Cambia");
    AjouteEntree(d, L"Nb d'allèles", L"Alleles nb", L"núm alelos");
    AjouteEntree(d, L"Nb générations", L"Generations nb", L"núm generaciones");
    AjouteEntree(d, L"Nb individus", L"Number", L"núm individuos");
    AjouteEntree(d, L"Outils", L"Tools", L"Herramientas");
    AjouteEntree(d, L"<-- panmixie -->", L"<-- panmixy -->", L"<-- panmixia -->");
    AjouteEntree(d, L"Panneau de commande", L"Control panel", L"Panel de control");
    AjouteEntree(d, L"Paramètres", L"Control panel", L"Parámetros");
    AjouteEntree(d, L"Prévisualisation", L"Preview", L"Previsualización");
    AjouteEntree(d, L"Quitter", L"Exit", L"Cerrar");
    AjouteEntree(d, L"Réglage fin: Ajoute un individu", L"Fine tuning: Add one person",
                 L"Ajuste de precisión: suma un individuo");
    AjouteEntree(d, L"Réglage fin: Enlève un individu", L"Fine tuning: Remove one person",
                 L"Ajuste de precisión: saca a un individuo");
    AjouteEntree(d, L"Rubriques d'aide", L"help topics", L"Temas de ayuda");
    AjouteEntree(d, L"Sans titre", L"untitled", L"Sin título");
    AjouteEntree(d, L"Populations", L"Populations", L"Poblaciones");
    AjouteEntree(d, L"Graine", L"Seed", L"Semilla");
    AjouteEntree(d, L"Nouvelle graine", L"New seed", L"Nueva semilla");
    AjouteEntree(d, L"Tire une graine au hasard", L"Draws a random seed", L"Sortea una semilla al azar");
    AjouteEntree(d, L"Vide: une nouvelle graine à chaque mesure", L"Empty: a new seed for every run",
                 L"Vacía: una semilla nueva en cada medida");
    AjouteEntree(d, L"Attendue", L"Expected", L"Esperada");
    AjouteEntree(d, L"Courbe attendue d'une population infinie", L"Expected curve of an infinite population",
                 L"Curva esperada de una población infinita");
    AjouteEntree(d, L"pas un nombre", L"not a number", L"no es un número");
    AjouteEntree(d, L"bloqué au maxi", L"held at max", L"limitado al máx");
    AjouteEntree(d, L"bloqué au mini", L"held at min", L"limitado al mín");
    // Data and pictures out of the window.
    AjouteEntree(d, L"Exporter les données…", L"Export data…", L"Exportar los datos…");
    AjouteEntree(d, L"Enregistrer l'image…", L"Save picture…", L"Guardar la imagen…");
    AjouteEntree(d, L"Copier l'image", L"Copy picture", L"Copiar la imagen");
    AjouteEntree(d, L"Aucune mesure à exporter", L"No run to export", L"Ninguna medida para exportar");
    AjouteEntree(d, L"Impossible d'écrire ce fichier :", L"This file could not be written:",
                 L"No se pudo escribir este archivo:");
    AjouteEntree(d, L"Pour calculer à nouveau ces données avec morvane-sim :",
                 L"To compute these data again with morvane-sim:",
                 L"Para volver a calcular estos datos con morvane-sim:");
    AjouteEntree(d, L"La mesure a été arrêtée : le fichier s'arrête à la génération %u.",
                 L"The run was stopped: the file ends at generation %u.",
                 L"La medida se detuvo: el archivo termina en la generación %u.");
    // The summary of a run, its numbers put in by the window.
    AjouteEntree(d, L"Populations : %u", L"Populations: %u", L"Poblaciones: %u");
    AjouteEntree(d, L"allèle %u fixé : %u", L"allele %u fixed: %u", L"alelo %u fijado: %u");
    AjouteEntree(d, L"polymorphes : %u, éteintes : %u", L"polymorphic: %u, died out: %u",
                 L"polimórficas: %u, extinguidas: %u");
    AjouteEntree(d, L"fixation moyenne : gén. %s", L"mean fixation: gen. %s", L"fijación media: gen. %s");
    return d;
}

std::wstring Traduit(const Dictionnaire& dictionnaire, const std::wstring& cle)
{
    const auto entree = dictionnaire.find(cle);
    if (entree == dictionnaire.end() || IndiceLangue() == 0) {
        return cle;
    }
    const auto texte = entree->second.find(IndiceLangue());
    return texte == entree->second.end() ? cle : texte->second;
}

std::wstring TraduitTexte(const Dictionnaire& dictionnaire, const std::wstring& texte)
{
    std::wstring resultat = texte;
    // Every entry is visited: a text held by several entries resolves through the last.
    for (const auto& [cle, traductions] : dictionnaire) {
        if (cle == texte) {
            resultat = Traduit(dictionnaire, cle);
            continue;
        }
        for (int langue : {1, 2}) {
            if (traductions.at(langue) == texte) {
                resultat = Traduit(dictionnaire, cle);
            }
        }
    }
    return resultat;
}
