/*
 * Translates the program's texts between French, English and Spanish, with the French text itself
 * as the key of each entry. RemplitDictionnaire builds the table once, on the first call of
 * LeDictionnaire, and it stays constant from then on; what changes at run time is the number
 * behind IndiceLangue, read anew at each lookup. Traduit goes from a French key to the current
 * language by a direct find, while TraduitTexte starts from a text in whichever of the three
 * languages and searches the entries for it. Neither fails on an unknown text: it comes back
 * unchanged. The forms that take a dictionary do the work, and the shorter ones pass them the
 * shared table.
 */
#include "dictionnaire.h"

// Holds the current language as one number shared by the whole program: 0 French, 1 English, 2
// Spanish. The returned reference lets a caller read it or set it, as in IndiceLangue() = 2. The
// value must stay within 0 to 2, for ChoisitCatalogueDuToolkit uses it as an index into its array
// of three languages. Setting it converts nothing by itself: later lookups follow it, the
// toolkit's own texts wait for the next ChoisitCatalogueDuToolkit, and strings already obtained
// stay as they were.
int& IndiceLangue()
{
    // French until a caller sets something else. As a static inside the function it is ready on
    // the first call, even one made while other globals are still being initialised.
    static int indice = 0;
    return indice;
}

// Both a text to show in French and a key of the dictionary: RemplitDictionnaire passes this same
// constant, so the two cannot drift apart. The dates are written out again in the English and
// Spanish texts of that entry, which have to be edited whenever this line is.
const wchar_t* const kLigneDates = L"Parution 12/2026 · révision 15/12/2026";

// Stores one entry: the French text as key, the English under 1 and the Spanish under 2, the same
// numbers as IndiceLangue. There is no slot 0, since the key already is the French text. Both
// slots are filled on each call, and TraduitTexte counts on that when it reads them with at(),
// which throws if one is absent. The result of insert is not looked at, so a French text entered
// twice would go unnoticed here.
void AjouteEntree(Dictionnaire& dictionnaire, const std::wstring& francais, const std::wstring& anglais,
                  const std::wstring& espagnol)
{
    dictionnaire.insert({francais, {{1, anglais}, {2, espagnol}}});
}

// Builds the whole table, one call per text. A key has to be, character for character, the string
// the program looks up: accents, capitals, spaces and punctuation count, and a key that differs in
// one of them makes the lookup give the French back in the other two languages, without an error.
// To reword a French text, change it both here and where it is asked for. The order of the calls
// does not matter to Traduit, which finds by key.
Dictionnaire RemplitDictionnaire()
{
    Dictionnaire d;
    // The leading space belongs to the key and to both translations, so that the text can be put
    // right after a number. Asking for it without that space finds no entry.
    AjouteEntree(d, L" par graduation", L" per graduation", L" por gradación");
    // The same in all three languages, so that a lookup gives it back as it is whatever the
    // language.
    AjouteEntree(d, L"%", L"%", L"%");
    // Numbers written as text are translated like words, for their decimal sign: a comma in French
    // and Spanish, a point in English, the same choice as SeparateurDecimal makes.
    AjouteEntree(d, L"2,0", L"2.0", L"2,0");
    AjouteEntree(d, L"5,0", L"5.0", L"5,0");
    AjouteEntree(d, kLigneDates, L"Released 12/2026 · revised 15/12/2026",
                 L"Publicación 12/2026 · revisión 15/12/2026");
    AjouteEntree(d, L"A propos", L"About", L"Acerca de");
    AjouteEntree(d, L"Aide", L"Help", L"Ayuda");
    // French puts a space before the colon and the other two languages do not. The space is part
    // of the key, so the whole phrase is translated with its %s still in it, and the name is put
    // in afterwards.
    AjouteEntree(d, L"Aide : %s", L"Help: %s", L"Ayuda: %s");
    // Numbered labels have entries of their own, besides the general one with %u further down, and
    // this lets TraduitTexte recognise them whole. With Spanish current, "Allele 3" equals the
    // English text of the third entry and becomes "Alelo 3"; a label made by filling "Allele %u"
    // with 7 would equal no entry and come back unchanged.
    AjouteEntree(d, L"Allèle 1", L"Allele 1", L"Alelo 1");
    AjouteEntree(d, L"Allèle 2", L"Allele 2", L"Alelo 2");
    AjouteEntree(d, L"Allèle 3", L"Allele 3", L"Alelo 3");
    AjouteEntree(d, L"Allèle 4", L"Allele 4", L"Alelo 4");
    AjouteEntree(d, L"Annule", L"Cancel", L"Cancela");
    AjouteEntree(d, L"Arrêt", L"Stop", L"Parada");
    AjouteEntree(d, L"Avertissement", L"Disclaimer", L"Advertencia");
    // A file name rather than words to read: a lookup gives the name that goes with the current
    // language. Renaming one of these pictures means changing its name here too.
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
    // A name again, and not a text to show. The three differ only by the letters of the language
    // in the middle, and must go on matching the names of what they designate.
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
    AjouteEntree(d, L"Calculées", L"Computed", L"Calculadas");
    AjouteEntree(d, L"Nb individus", L"Number", L"núm individuos");
    AjouteEntree(d, L"Outils", L"Tools", L"Herramientas");
    AjouteEntree(d, L"<-- panmixie -->", L"<-- panmixy -->", L"<-- panmixia -->");
    // Shares its English text with the entry of "Paramètres", though the Spanish texts differ.
    // From the key, Traduit tells the two apart; from "Control panel" alone, TraduitTexte finds
    // both and keeps the one visited last, so in Spanish it gives either "Panel de control" or
    // "Parámetros" according to the dictionary's order. Code that still has the French key should
    // look up by it.
    AjouteEntree(d, L"Panneau de commande", L"Control panel", L"Panel de control");
    AjouteEntree(d, L"Paramètres", L"Control panel", L"Parámetros");
    AjouteEntree(d, L"Prévisualisation", L"Preview", L"Previsualización");
    // In Spanish this is the same word as for "Fermer". Going back to French from "Cerrar",
    // TraduitTexte meets both entries and the later one visited decides.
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
    AjouteEntree(d, L"Valeur sélective du génotype : w = 1 \u2212 létalité",
                 L"Fitness of the genotype: w = 1 \u2212 lethality", L"Eficacia biológica del genotipo: w = 1 \u2212 letalidad");
    AjouteEntree(d, L"Vide: une nouvelle graine à chaque mesure", L"Empty: a new seed for every run",
                 L"Vacía: una semilla nueva en cada medida");
    AjouteEntree(d, L"Pause", L"Pause", L"Pausa");
    AjouteEntree(d, L"Suspend la mesure en cours, ou la reprend", L"Pauses the run in progress, or resumes it",
                 L"Suspende la medida en curso, o la reanuda");
    AjouteEntree(d, L"Pause, ou reprendre la mesure (Espace)", L"Pause, or resume the run (Space)",
                 L"Pausa, o reanudar la medida (Espacio)");
    AjouteEntree(d, L"Une génération", L"One generation", L"Una generación");
    AjouteEntree(d, L"Pendant une pause, calcule une génération de plus ; au repos, lance une mesure en pause",
                 L"During a pause, computes one more generation; at rest, starts a run paused",
                 L"Durante una pausa, calcula una generación más; en reposo, lanza una medida en pausa");
    AjouteEntree(d, L"Une génération (F6)", L"One generation (F6)", L"Una generación (F6)");
    AjouteEntree(d, L"Continuer", L"Continue", L"Continuar");
    AjouteEntree(d, L"Poursuit la dernière mesure d'autant de générations que les réglages en donnent",
                 L"Goes on with the last run for as many generations as the settings give",
                 L"Prosigue la última medida tantas generaciones como indican los parámetros");
    AjouteEntree(d, L"Au plus vite", L"Fastest", L"Lo más rápido");
    AjouteEntree(d, L"gén./s", L"gen./s", L"gen./s");
    AjouteEntree(d, L"Vitesse des mesures, en générations par seconde", L"Speed of the runs, in generations per second",
                 L"Velocidad de las medidas, en generaciones por segundo");
    // Conversions such as %u and %s take their arguments by position, so each translation must
    // keep the same ones in the same order. Here the number of runs comes first and the
    // populations second, already written as text. A translation that swapped them would have the
    // formatting read an argument as the wrong type.
    AjouteEntree(d, L"Sur %u mesures, %s populations :", L"Over %u runs, %s populations:",
                 L"En %u medidas, %s poblaciones:");
    AjouteEntree(d, L"allèle %u fixé %s", L"allele %u fixed %s", L"alelo %u fijado %s");
    // One and several are separate entries because English needs a word of its own: "once" against
    // "3 times", where French could have used the same phrase for both. The choice between the two
    // has to be made from the number before the lookup.
    AjouteEntree(d, L"1 fois", L"once", L"1 vez");
    AjouteEntree(d, L"%u fois", L"%u times", L"%u veces");
    AjouteEntree(d, L"Remettre le cumul à zéro", L"Reset the tally", L"Poner el recuento a cero");
    AjouteEntree(d, L"Le bilan recommence à la prochaine mesure", L"The tally starts again with the next run",
                 L"El recuento empieza de nuevo con la próxima medida");
    AjouteEntree(d, L"Contraste élevé", L"High contrast", L"Alto contraste");
    AjouteEntree(d, L"Fond blanc, axes noirs, couleurs lisibles par tous et courbes épaisses, pour un projecteur",
                 L"White background, black axes, colours everyone can tell apart and thick curves, for a projector",
                 L"Fondo blanco, ejes negros, colores que todos distinguen y curvas gruesas, para un proyector");
    AjouteEntree(d, L"Allèle 1 seul", L"Allele 1 only", L"Solo el alelo 1");
    AjouteEntree(d, L"Allèle 2 seul", L"Allele 2 only", L"Solo el alelo 2");
    AjouteEntree(d, L"gén. %d", L"gen. %d", L"gen. %d");
    AjouteEntree(d, L"pop. %u", L"pop. %u", L"pobl. %u");
    // Exists for the space before the colon alone: the same pair of texts is joined as "a : b" in
    // French and as "a: b" in English and Spanish.
    AjouteEntree(d, L"%s : %s", L"%s: %s", L"%s: %s");
    // The % at the end is a plain character, not the start of a conversion. This text and the
    // others with a bare % can be shown as they are or passed as an argument to %s, but must not
    // serve as the format of a printf-style call.
    AjouteEntree(d, L"Fréquences de 0 à 100 %", L"Frequencies from 0 to 100 %", L"Frecuencias de 0 a 100 %");
    AjouteEntree(d, L"Fréquences de 0 à 10 %", L"Frequencies from 0 to 10 %", L"Frecuencias de 0 a 10 %");
    AjouteEntree(d, L"Fréquences de 0 à 1 %", L"Frequencies from 0 to 1 %", L"Frecuencias de 0 a 1 %");
    AjouteEntree(d, L"L'étendue de l'axe des fréquences", L"The frequency axis's range", L"El rango del eje de frecuencias");
    AjouteEntree(d, L"L'axe des fréquences en entier", L"The whole frequency axis", L"El eje de frecuencias entero");
    AjouteEntree(d, L"L'axe des fréquences de 0 à 10 %, pour les allèles rares : une courbe plus haute sort par le haut",
                 L"The frequency axis from 0 to 10 %, for rare alleles: a higher curve leaves through the top",
                 L"El eje de frecuencias de 0 a 10 %, para los alelos raros: una curva más alta sale por arriba");
    AjouteEntree(d, L"L'axe des fréquences de 0 à 1 %, pour les allèles très rares : une courbe plus haute sort par le haut",
                 L"The frequency axis from 0 to 1 %, for very rare alleles: a higher curve leaves through the top",
                 L"El eje de frecuencias de 0 a 1 %, para los alelos muy raros: una curva más alta sale por arriba");
    AjouteEntree(d, L"La même mesure qu'une mesure déjà comptée (même graine) : pas comptée deux fois.",
                 L"The same run as one already tallied (same seed): not counted twice.",
                 L"La misma medición que una ya contada (misma semilla): no se cuenta dos veces.");
    AjouteEntree(d, L"Avec deux allèles, ne trace que l'allèle 1 : l'autre en est le miroir",
                 L"With two alleles, draws allele 1 alone: the other is its mirror image",
                 L"Con dos alelos, traza solo el alelo 1: el otro es su reflejo");
    AjouteEntree(d, L"Avec deux allèles, ne trace que l'allèle 2 : l'autre en est le miroir",
                 L"With two alleles, draws allele 2 alone: the other is its mirror image",
                 L"Con dos alelos, traza solo el alelo 2: el otro es su reflejo");
    AjouteEntree(d, L"Suivre", L"Follow", L"Seguir");
    AjouteEntree(d,
                 L"La population suivie, tracée en gras par-dessus les autres (0 : aucune) ; un clic sur une courbe la choisit aussi",
                 L"The population followed, drawn bold over the others (0: none); clicking a curve picks it too",
                 L"La población seguida, trazada en negrita sobre las demás (0: ninguna); un clic en una curva también la elige");
    AjouteEntree(d, L"Attendue", L"Expected", L"Esperada");
    AjouteEntree(d, L"attendue, population infinie", L"expected, infinite population", L"esperada, población infinita");
    AjouteEntree(d, L"moyenne des populations vivantes", L"mean of the living populations",
                 L"media de las poblaciones vivas");
    AjouteEntree(d, L"Courbe attendue d'une population infinie", L"Expected curve of an infinite population",
                 L"Curva esperada de una población infinita");
    AjouteEntree(d, L"pas un nombre", L"not a number", L"no es un número");
    AjouteEntree(d, L"bloqué au maxi", L"held at max", L"limitado al máx");
    AjouteEntree(d, L"bloqué au mini", L"held at min", L"limitado al mín");
    // The forces' page of the settings window.
    AjouteEntree(d, L"Population", L"Population", L"Población");
    AjouteEntree(d, L"Sélection, mutation, migration, goulot", L"Selection, mutation, migration, bottleneck",
                 L"Selección, mutación, migración, cuello de botella");
    AjouteEntree(d, L"Létalité des hétérozygotes (%)", L"Heterozygote lethality (%)",
                 L"Letalidad de los heterocigotos (%)");
    AjouteEntree(d, L"Mutation par copie (%)", L"Mutation per copy (%)", L"Mutación por copia (%)");
    AjouteEntree(d, L"Migration (%)", L"Migration (%)", L"Migración (%)");
    AjouteEntree(d, L"2 populations ou plus", L"2 or more populations", L"2 poblaciones o más");
    AjouteEntree(d, L"Goulot d'étranglement", L"Bottleneck", L"Cuello de botella");
    AjouteEntree(d, L"L'effectif plafonné pendant quelques générations", L"The headcount capped for a few generations",
                 L"La dotación limitada durante algunas generaciones");
    // "génération", "générations" and "Génération" are three separate entries. The number and the
    // capital are not worked out from one another, so a new form of a word needs an entry of its
    // own.
    AjouteEntree(d, L"génération", L"generation", L"generación");
    AjouteEntree(d, L"effectif", L"headcount", L"dotación");
    AjouteEntree(d, L"durée", L"length", L"duración");
    // The forces that are on, in the main window's panel and the graphs' caption.
    AjouteEntree(d, L"Létalité %u-%u : %s", L"Lethality %u-%u: %s", L"Letalidad %u-%u: %s");
    AjouteEntree(d, L"Mutation %s", L"Mutation %s", L"Mutación %s");
    AjouteEntree(d, L"Migration %s", L"Migration %s", L"Migración %s");
    AjouteEntree(d, L"Goulot %s : %u", L"Bottleneck %s: %u", L"Cuello de botella %s: %u");
    // Data and pictures out of the window.
    AjouteEntree(d, L"Exporter les données…", L"Export data…", L"Exportar los datos…");
    AjouteEntree(d, L"Enregistrer l'image…", L"Save picture…", L"Guardar la imagen…");
    AjouteEntree(d, L"Copier l'image", L"Copy picture", L"Copiar la imagen");
    AjouteEntree(d, L"Aucune mesure à exporter", L"No run to export", L"Ninguna medida para exportar");
    // {file} is a field found by its name, unlike %s which goes by position. A translation may
    // therefore move it within the sentence, but must spell it exactly the same, since a field
    // under another name would not be the one that is filled.
    AjouteEntree(d, L"Impossible d'écrire ce fichier :\n{file}", L"This file could not be written:\n{file}",
                 L"No se pudo escribir este archivo:\n{file}");
    AjouteEntree(d, L"Les données n'ont pas été exportées, ce fichier n'a pas pu être écrit :\n{file}",
                 L"The data were not exported, this file could not be written:\n{file}",
                 L"Los datos no se exportaron, no se pudo escribir este archivo:\n{file}");
    AjouteEntree(d, L"Aucun fichier n'a été modifié.", L"No file was changed.", L"No se modificó ningún archivo.");
    // The kinds of file of the export, and the workbook's sheets, headers and chart.
    AjouteEntree(d, L"CSV pour un tableur (point-virgule, virgule décimale) (*.csv)|*.csv",
                 L"CSV for a spreadsheet (semicolons, decimal commas) (*.csv)|*.csv",
                 L"CSV para una hoja de cálculo (punto y coma, coma decimal) (*.csv)|*.csv");
    AjouteEntree(d, L"Classeur Excel (*.xlsx)|*.xlsx", L"Excel workbook (*.xlsx)|*.xlsx",
                 L"Libro de Excel (*.xlsx)|*.xlsx");
    // Neighbouring literals are joined with nothing between them, so the space at the end of the
    // first piece is what separates the words there. It also counts in the key: cutting the
    // sentence at another place is harmless as long as the joined text remains the same.
    AjouteEntree(d, L"Dans ce fichier, un point-virgule sépare les champs et une virgule les décimales ; "
                    L"morvane-sim les écrit avec une virgule et un point.",
                 L"In this file, a semicolon separates the fields and a comma the decimals; morvane-sim writes "
                 L"them with a comma and a point.",
                 L"En este archivo, un punto y coma separa los campos y una coma los decimales; morvane-sim los "
                 L"escribe con una coma y un punto.");
    AjouteEntree(d, L"Écriture du classeur…", L"Writing the workbook…", L"Escribiendo el libro…");
    // Close to "Fréquences alléliques" and "Fréquences des allèles", but a separate key with its
    // own translations: in English the three give "Frequencies", "Incidence" and "Allele
    // frequencies". Taking one key for another changes the English wording.
    AjouteEntree(d, L"Fréquences", L"Frequencies", L"Frecuencias");
    AjouteEntree(d, L"Effectifs", L"Headcounts", L"Dotaciones");
    AjouteEntree(d, L"Panmixie", L"Panmixia", L"Panmixia");
    AjouteEntree(d, L"Génotypes %u", L"Genotypes %u", L"Genotipos %u");
    AjouteEntree(d, L"Réglages", L"Settings", L"Ajustes");
    AjouteEntree(d, L"Graphique", L"Chart", L"Gráfico");
    AjouteEntree(d, L"Population %u", L"Population %u", L"Población %u");
    AjouteEntree(d, L"Population %u, allèle %u", L"Population %u, allele %u", L"Población %u, alelo %u");
    AjouteEntree(d, L"Populations vivantes", L"Living populations", L"Poblaciones vivas");
    AjouteEntree(d, L"Allèle 1 perdu", L"Allele 1 lost", L"Alelo 1 perdido");
    AjouteEntree(d, L"Allèle 1 fixé", L"Allele 1 fixed", L"Alelo 1 fijado");
    AjouteEntree(d, L"ddl", L"df", L"gl");
    AjouteEntree(d, L"Couples", L"Couples", L"Parejas");
    // A frame around another text. What goes into %s has to be translated beforehand, because the
    // filled result is no entry of the dictionary: with the "ddl" entry in English it reads "df
    // (one child per couple)".
    AjouteEntree(d, L"%s (un enfant par couple)", L"%s (one child per couple)", L"%s (un hijo por pareja)");
    AjouteEntree(d, L"%s (tous les individus)", L"%s (all individuals)", L"%s (todos los individuos)");
    AjouteEntree(d, L"Réglage", L"Setting", L"Ajuste");
    AjouteEntree(d, L"Valeur", L"Value", L"Valor");
    AjouteEntree(d, L"Commande", L"Command", L"Comando");
    AjouteEntree(d, L"Fréquences des allèles", L"Allele frequencies", L"Frecuencias de los alelos");
    AjouteEntree(d, L"Fréquence (%)", L"Frequency (%)", L"Frecuencia (%)");
    // The number of populations included comes first and the total second: 20 and 100 give
    // "populations 1 to 20 of 100". Both are %u, so nothing but the order tells them apart.
    AjouteEntree(d, L"populations 1 à %u sur %u", L"populations 1 to %u of %u", L"poblaciones 1 a %u de %u");
    AjouteEntree(d, L"Il n'y a plus de place sur le disque.", L"There is no space left on the disk.",
                 L"No queda espacio en el disco.");
    AjouteEntree(d, L"Un dossier porte déjà ce nom.", L"A folder already has this name.",
                 L"Ya hay una carpeta con este nombre.");
    AjouteEntree(d, L"Ce nom est trop long pour le disque.", L"This name is too long for the disk.",
                 L"Este nombre es demasiado largo para el disco.");
    AjouteEntree(d, L"Vous n'avez pas le droit d'écrire dans ce dossier.", L"You may not write in this folder.",
                 L"No tiene permiso para escribir en esta carpeta.");
    AjouteEntree(d, L"Ce disque ne s'écrit pas : il est en lecture seule.", L"This disk is read-only.",
                 L"Este disco es de solo lectura.");
    AjouteEntree(d, L"Ce dossier n'existe pas.", L"This folder does not exist.", L"Esta carpeta no existe.");
    AjouteEntree(d, L"Erreur du système : %s", L"System error: %s", L"Error del sistema: %s");
    AjouteEntree(d, L"La mémoire n'a pas suffi pour dessiner l'image.", L"There was not enough memory to draw the picture.",
                 L"La memoria no bastó para dibujar la imagen.");
    AjouteEntree(d, L"L'image n'a pas pu être codée en PNG.", L"The picture could not be encoded as PNG.",
                 L"La imagen no se pudo codificar en PNG.");
    AjouteEntree(d, L"Le brouillon de l'image n'a pas pu être écrit en entier dans %s (disque plein ?).",
                 L"The picture's draft could not be written whole in %s (disk full?).",
                 L"El borrador de la imagen no se pudo escribir entero en %s (¿disco lleno?).");
    AjouteEntree(d, L"L'image n'a pas pu être produite.", L"The picture could not be made.",
                 L"No se pudo producir la imagen.");
    AjouteEntree(d, L"Ce fichier existe déjà. Le remplacer ?", L"This file already exists. Replace it?",
                 L"Este archivo ya existe. ¿Reemplazarlo?");
    AjouteEntree(d, L"Ces fichiers existent déjà. Les remplacer ?", L"These files already exist. Replace them?",
                 L"Estos archivos ya existen. ¿Reemplazarlos?");
    AjouteEntree(d, L"Remplacer", L"Replace", L"Reemplazar");
    AjouteEntree(d, L"Pour calculer à nouveau ces données avec morvane-sim :",
                 L"To compute these data again with morvane-sim:",
                 L"Para volver a calcular estos datos con morvane-sim:");
    AjouteEntree(d, L"La mesure a été arrêtée : le fichier s'arrête à la génération %u.",
                 L"The run was stopped: the file ends at generation %u.",
                 L"La medida se detuvo: el archivo termina en la generación %u.");
    AjouteEntree(d, L"La mesure était encore en cours : le fichier s'arrête à la génération %u.",
                 L"The run was still going: the file ends at generation %u.",
                 L"La medida seguía en curso: el archivo termina en la generación %u.");
    // The export's columns keep the runner's English names; the note says what each holds.
    AjouteEntree(d, L"Les colonnes :", L"The columns:", L"Las columnas:");
    AjouteEntree(d, L"run : le numéro de la population, de 1 à %u", L"run: the number of the population, from 1 to %u",
                 L"run: el número de la población, de 1 a %u");
    AjouteEntree(d, L"seed : la graine de la population ; morvane-sim --seed avec cette graine la calcule seule",
                 L"seed: the seed of the population; morvane-sim --seed with this seed computes it alone",
                 L"seed: la semilla de la población; morvane-sim --seed con esta semilla la calcula sola");
    // The alternative to the entry before, for a run with migration. The populations then exchange
    // individuals, so the course of one depends on the others and its seed alone is not enough to
    // compute it again.
    AjouteEntree(d,
                 L"seed : la graine de la population ; avec la migration, les populations se calculent ensemble "
                 L"seulement, par la commande ci-dessus",
                 L"seed: the seed of the population; with migration, the populations are computed together only, "
                 L"by the command above",
                 L"seed: la semilla de la población; con la migración, las poblaciones se calculan juntas "
                 L"solamente, con la orden de arriba");
    AjouteEntree(d, L"generation : la génération, à partir de 0", L"generation: the generation, from 0",
                 L"generation: la generación, a partir de 0");
    AjouteEntree(d, L"headcount : l'effectif de la population, en individus",
                 L"headcount: the headcount of the population, in individuals",
                 L"headcount: la dotación de la población, en individuos");
    AjouteEntree(d, L"%s : la fréquence de chaque allèle, en pour cent", L"%s: the frequency of each allele, in per cent",
                 L"%s: la frecuencia de cada alelo, en porcentaje");
    AjouteEntree(d,
                 L"panmixia : l'indice de panmixie de la jauge, de 0 à 100 (100 : génotypes dans les proportions "
                 L"de Hardy–Weinberg)",
                 L"panmixia: the panmixia index of the gauge, from 0 to 100 (100: genotypes in Hardy–Weinberg "
                 L"proportions)",
                 L"panmixia: el índice de panmixia del indicador, de 0 a 100 (100: genotipos en las proporciones "
                 L"de Hardy–Weinberg)");
    // The summary of a run, its numbers put in by the window.
    AjouteEntree(d, L"Populations : %u", L"Populations: %u", L"Poblaciones: %u");
    // Differs from the tally's "allèle %u fixé %s" only after the word "fixé". This one takes two
    // numbers, the allele and then the count: 2 and 7 give "allele 2 fixed: 7".
    AjouteEntree(d, L"allèle %u fixé : %u", L"allele %u fixed: %u", L"alelo %u fijado: %u");
    AjouteEntree(d, L"polymorphes : %u, éteintes : %u", L"polymorphic: %u, died out: %u",
                 L"polimórficas: %u, extinguidas: %u");
    AjouteEntree(d, L"fixation moyenne : gén. %s", L"mean fixation: gen. %s", L"fijación media: gen. %s");
    AjouteEntree(d, L"Ouvrir des réglages…", L"Open settings…", L"Abrir ajustes…");
    AjouteEntree(d, L"Enregistrer les réglages…", L"Save settings…", L"Guardar ajustes…");
    AjouteEntree(d, L"Réglages de Morvane (*.morvane)|*.morvane", L"Morvane settings (*.morvane)|*.morvane",
                 L"Ajustes de Morvane (*.morvane)|*.morvane");
    // A file name in each language. Its extension has to remain the one of the *.morvane filter
    // just above, in the three languages, so that a file saved under this name is listed again
    // when settings are opened.
    AjouteEntree(d, L"réglages.morvane", L"settings.morvane", L"ajustes.morvane");
    AjouteEntree(d, L"Les réglages n'ont pas pu être enregistrés dans ce fichier :\n{file}",
                 L"The settings could not be saved in this file:\n{file}",
                 L"No se pudieron guardar los ajustes en este archivo:\n{file}");
    AjouteEntree(d, L"Une mesure est en cours : arrêtez-la avant de charger d'autres réglages.",
                 L"A run is in progress: stop it before loading other settings.",
                 L"Hay una medida en curso: deténgala antes de cargar otros ajustes.");
    // What a settings file can be refused for: the English sentences are those of the
    // model's messages (PhrasesReglages), with the same {fields}.
    AjouteEntree(d, L"{file} n'existe pas", L"{file} does not exist", L"{file} no existe");
    AjouteEntree(d, L"{file} ne peut pas être lu", L"{file} cannot be read", L"{file} no se puede leer");
    AjouteEntree(d, L"{file} n'est pas un fichier (c'est un dossier, un périphérique ou un tube)",
                 L"{file} is not a file (a folder, a device or a pipe)",
                 L"{file} no es un archivo (es una carpeta, un dispositivo o una tubería)");
    AjouteEntree(d, L"{file} est trop grand pour un fichier de réglages (plus de {max} octets)",
                 L"{file} is too large for a settings file (more than {max} bytes)",
                 L"{file} es demasiado grande para un archivo de ajustes (más de {max} bytes)");
    AjouteEntree(d, L"{file}, ligne {line} : ce n'est pas une ligne de texte ; est-ce un fichier de réglages ?",
                 L"{file}, line {line}: this is not a line of text; is it a settings file?",
                 L"{file}, línea {line}: no es una línea de texto; ¿es un archivo de ajustes?");
    AjouteEntree(d, L"{file}, ligne {line} : « clé = valeur » attendu, lu {value}",
                 L"{file}, line {line}: expected key = value, got {value}",
                 L"{file}, línea {line}: se esperaba clave = valor, se leyó {value}");
    AjouteEntree(d, L"{file}, ligne {line} : clé inconnue {key} (les clés sont {keys})",
                 L"{file}, line {line}: unknown key {key} (the keys are {keys})",
                 L"{file}, línea {line}: clave desconocida {key} (las claves son {keys})");
    AjouteEntree(d, L"{file}, ligne {line} : {key} est donné une seconde fois (d'abord ligne {first})",
                 L"{file}, line {line}: {key} is given a second time (first on line {first})",
                 L"{file}, línea {line}: {key} aparece por segunda vez (primero en la línea {first})");
    AjouteEntree(d, L"{file}, ligne {line} : {key} : un nombre entier de {min} à {max} était attendu, lu {value}",
                 L"{file}, line {line}: {key}: expected a whole number from {min} to {max}, got {value}",
                 L"{file}, línea {line}: {key}: se esperaba un número entero de {min} a {max}, se leyó {value}");
    AjouteEntree(d, L"{file}, ligne {line} : {key} : un nombre de {min} à {max} était attendu, lu {value}",
                 L"{file}, line {line}: {key}: expected a number from {min} to {max}, got {value}",
                 L"{file}, línea {line}: {key}: se esperaba un número de {min} a {max}, se leyó {value}");
    AjouteEntree(d,
                 L"{file}, ligne {line} : {key} : des nombres de {min} à {max} séparés par des virgules étaient "
                 L"attendus, lu {value}",
                 L"{file}, line {line}: {key}: expected numbers from {min} to {max} separated by commas, got {value}",
                 L"{file}, línea {line}: {key}: se esperaban números de {min} a {max} separados por comas, "
                 L"se leyó {value}");
    // The field names are shared by all these messages, and what they hold depends on the
    // sentence. Here {min} is the number of values required, used twice, and {value} is how many
    // were found, not what was typed: for three alleles and two values, "expected 3 values, one
    // per allele (alleles = 3), got 2".
    AjouteEntree(d,
                 L"{file}, ligne {line} : {key} : {min} valeurs étaient attendues, une par allèle (alleles = {min}), "
                 L"il y en a {value}",
                 L"{file}, line {line}: {key}: expected {min} values, one per allele (alleles = {min}), got {value}",
                 L"{file}, línea {line}: {key}: se esperaban {min} valores, uno por alelo (alleles = {min}), "
                 L"hay {value}");
    // {value} is the sum of the frequencies here. The tolerance is part of the sentence, written
    // with the decimal sign of each language, so a change of the tolerance has to be made in the
    // three texts by hand.
    AjouteEntree(d, L"{file}, ligne {line} : les fréquences font {value} en tout, et non 1 (à 0,001 près)",
                 L"{file}, line {line}: the frequencies add up to {value}, not 1 (within 0.001)",
                 L"{file}, línea {line}: las frecuencias suman {value}, no 1 (con un margen de 0,001)");
    AjouteEntree(d, L"{file}, ligne {line} : {key} : yes ou no était attendu, lu {value}",
                 L"{file}, line {line}: {key}: expected yes or no, got {value}",
                 L"{file}, línea {line}: {key}: se esperaba yes o no, se leyó {value}");
    AjouteEntree(d, L"{file}, ligne {line} : {key} : normal ou contrast était attendu, lu {value}",
                 L"{file}, line {line}: {key}: expected normal or contrast, got {value}",
                 L"{file}, línea {line}: {key}: se esperaba normal o contrast, se leyó {value}");
    // n alleles make n(n − 1)/2 pairs of different alleles: three give 1-2, 1-3 and 2-3, so {min}
    // is 3, and four give all six of the list. Two alleles make a single pair, which would read
    // badly with this plural; the next entry is for that case and has no {min}.
    AjouteEntree(d,
                 L"{file}, ligne {line} : {key} : {min} valeurs étaient attendues, une par paire d'allèles en jeu "
                 L"(1-2, 1-3, 1-4, 2-3, 2-4, 3-4 selon le nombre d'allèles), il y en a {value}",
                 L"{file}, line {line}: {key}: expected {min} values, one per pair of alleles in use (1-2, 1-3, 1-4, "
                 L"2-3, 2-4, 3-4 as far as there are alleles), got {value}",
                 L"{file}, línea {line}: {key}: se esperaban {min} valores, uno por par de alelos en uso (1-2, 1-3, "
                 L"1-4, 2-3, 2-4, 3-4 según el número de alelos), hay {value}");
    AjouteEntree(d,
                 L"{file}, ligne {line} : {key} : 1 valeur était attendue, pour la seule paire d'allèles en jeu "
                 L"(1-2), il y en a {value}",
                 L"{file}, line {line}: {key}: expected 1 value, for the one pair of alleles in use (1-2), got {value}",
                 L"{file}, línea {line}: {key}: se esperaba 1 valor, para el único par de alelos en uso (1-2), "
                 L"hay {value}");
    // {min} is only the lowest headcount. The other two lower bounds, 0 for the first generation
    // and 1 for the number of generations, are written in the sentence itself, so changing either
    // means editing the three languages.
    AjouteEntree(d,
                 L"{file}, ligne {line} : {key} : trois nombres entiers G, C, D étaient attendus (la première "
                 L"génération, à partir de 0 ; l'effectif, de {min} au plafond ; le nombre de générations, à partir "
                 L"de 1), lu {value}",
                 L"{file}, line {line}: {key}: expected three whole numbers G, C, D (the first generation, from 0; "
                 L"the headcount, from {min} to the cap; the number of generations, from 1), got {value}",
                 L"{file}, línea {line}: {key}: se esperaban tres números enteros G, C, D (la primera generación, "
                 L"desde 0; la dotación, de {min} al tope; el número de generaciones, desde 1), se leyó {value}");
    // {value} is the generation at which the bottleneck starts and {max} the last one of the run:
    // a start at 120 in a run of 100 generations reads "starts at generation 120, after the last
    // generation of the run (100)". In the next entry the same two fields are headcounts.
    AjouteEntree(d,
                 L"{file}, ligne {line} : le goulot commence à la génération {value}, après la dernière génération "
                 L"de la mesure ({max})",
                 L"{file}, line {line}: the bottleneck starts at generation {value}, after the last generation of "
                 L"the run ({max})",
                 L"{file}, línea {line}: el cuello de botella empieza en la generación {value}, después de la última "
                 L"generación de la medida ({max})");
    AjouteEntree(d, L"{file}, ligne {line} : l'effectif du goulot, {value}, dépasse le plafond ({max})",
                 L"{file}, line {line}: the bottleneck's headcount {value} is above the cap ({max})",
                 L"{file}, línea {line}: la dotación del cuello de botella, {value}, supera el tope ({max})");
    AjouteEntree(d, L"Les graphiques n'ont pas été imprimés dans ce fichier :\n{file}",
                 L"The graphs were not printed to this file:\n{file}",
                 L"Los gráficos no se han imprimido en este archivo:\n{file}");
    AjouteEntree(d, L"L'impression a échoué : %s", L"Printing failed: %s", L"La impresión ha fallado: %s");
    AjouteEntree(d, L"Le fichier n'a été écrit qu'en partie.", L"The file was written only in part.",
                 L"El archivo solo se ha escrito en parte.");
    AjouteEntree(d, L"L'aperçu n'a pas pu être préparé.\nL'imprimante est peut-être mal configurée ?",
                 L"There was a problem previewing.\nPerhaps your current printer is not set correctly?",
                 L"No se pudo preparar la vista previa.\n¿Quizás la impresora actual no está bien configurada?");
    AjouteEntree(d, L"Le presse-papiers n'a pas pu être ouvert.", L"The clipboard could not be opened.",
                 L"No se pudo abrir el portapapeles.");
    AjouteEntree(d, L"Le presse-papiers n'a pas pris l'image.", L"The clipboard did not take the picture.",
                 L"El portapapeles no aceptó la imagen.");
    // What each command of the menus does, stored with its item.
    AjouteEntree(d, L"Aperçu et impression des graphiques", L"Preview and print the graphs",
                 L"Vista previa e impresión de los gráficos");
    AjouteEntree(d, L"Reprend les réglages d'un fichier .morvane", L"Take the settings from a .morvane file",
                 L"Toma los ajustes de un archivo .morvane");
    AjouteEntree(d, L"Garde les réglages dans un fichier .morvane", L"Keep the settings in a .morvane file",
                 L"Guarda los ajustes en un archivo .morvane");
    AjouteEntree(d, L"Écrit les données de la dernière mesure (CSV) et la commande qui les recalcule",
                 L"Write the data of the last run (CSV) and the command that computes them again",
                 L"Escribe los datos de la última medida (CSV) y la orden que los vuelve a calcular");
    AjouteEntree(d, L"Enregistre les deux graphiques en PNG ou en SVG", L"Save both graphs as PNG or SVG",
                 L"Guarda los dos gráficos en PNG o en SVG");
    AjouteEntree(d, L"Copie les deux graphiques dans le presse-papiers", L"Copy both graphs to the clipboard",
                 L"Copia los dos gráficos al portapapeles");
    // The browser page's own: a run shared as a link, and what names a link in its messages.
    AjouteEntree(d, L"Copier le lien", L"Copy the link", L"Copiar el enlace");
    AjouteEntree(d, L"Copie le lien de ces réglages et de cette graine", L"Copy the link of these settings and this seed",
                 L"Copia el enlace de estos ajustes y de esta semilla");
    AjouteEntree(d, L"Lien copié", L"Link copied", L"Enlace copiado");
    AjouteEntree(d, L"le lien", L"the link", L"el enlace");
    AjouteEntree(d, L"Ferme Morvane", L"Close Morvane", L"Cierra Morvane");
    AjouteEntree(d, L"Règle la population d'un exercice des livres d'aide",
                 L"Set the population up for an exercise of the help books",
                 L"Prepara la población de un ejercicio de los libros de ayuda");
    AjouteEntree(d, L"Aide sur Morvane", L"Help on Morvane", L"Ayuda sobre Morvane");
    // The help books in the browser page: their contents, and back to the page read before.
    AjouteEntree(d, L"Sommaire", L"Contents", L"Índice");
    AjouteEntree(d, L"Page précédente", L"Previous page", L"Página anterior");
    // The exercises of the help books, by the titles of the books' contents.
    AjouteEntree(d, L"Exercices", L"Exercises", L"Ejercicios");
    AjouteEntree(d, L"1. La dérive génétique", L"1. Genetic drift", L"1. La deriva genética");
    AjouteEntree(d, L"2. Probabilité de fixation", L"2. Fixation probability", L"2. La fijación");
    AjouteEntree(d, L"3. Un allèle létal récessif", L"3. A recessive lethal", L"3. Un letal recesivo");
    // The same in the three languages, with an en dash between the two names. A hyphen in its
    // place would make another key.
    AjouteEntree(d, L"4. Hardy–Weinberg", L"4. Hardy–Weinberg", L"4. Hardy–Weinberg");
    AjouteEntree(d, L"5. L'extinction", L"5. Extinction", L"5. La extinción");
    AjouteEntree(d, L"6. L'hétérozygotie", L"6. Heterozygosity", L"6. La heterocigosidad");
    // The lower graph's views.
    AjouteEntree(d, L"Hétérozygotie", L"Heterozygosity", L"Heterocigosidad");
    AjouteEntree(d, L"Distribution", L"Distribution", L"Distribución");
    AjouteEntree(d, L"Génotypes", L"Genotypes", L"Genotipos");
    AjouteEntree(d, L"Ce que montre le graphique du bas", L"What the lower graph shows", L"Lo que muestra el gráfico inferior");
    AjouteEntree(d, L"L'allèle dont la distribution est montrée", L"The allele whose distribution is shown",
                 L"El alelo cuya distribución se muestra");
    AjouteEntree(d, L"La population dont les génotypes sont montrés", L"The population whose genotypes are shown",
                 L"La población cuyos genotipos se muestran");
    AjouteEntree(d, L"Allèle %u", L"Allele %u", L"Alelo %u");
    AjouteEntree(d, L"Génération", L"Generation", L"Generación");
    AjouteEntree(d, L"La génération montrée : à son maximum, la dernière, qui suit la mesure",
                 L"The generation shown: at its maximum, the last one, following the run",
                 L"La generación mostrada: en su máximo, la última, que sigue la medida");
    // Feminine singular, for the heterozygosity. "Observés", for the counts of genotypes, is
    // another key, and this lets English say "Observed" for one and "Observed count" for the
    // other.
    AjouteEntree(d, L"Observée", L"Observed", L"Observada");
    // The expected heterozygosity is one minus the sum of the squared allele frequencies. With
    // frequencies of 0.6 and 0.4 it is 1 − (0.36 + 0.16) = 0.48; with one allele left it is 1 − 1
    // = 0.
    AjouteEntree(d, L"Attendue 1 − Σp²", L"Expected 1 − Σp²", L"Esperada 1 − Σp²");
    AjouteEntree(d, L"Dérive seule", L"Drift alone", L"Deriva sola");
    // Four entries share this caption according to how many populations are living: several,
    // exactly one, and none, the last case having one sentence for a single population and one for
    // many. Only this first one has a %u to fill; the others take no argument.
    AjouteEntree(d, L"Hétérozygotie moyenne des %u populations vivantes", L"Mean heterozygosity of the %u living populations",
                 L"Heterocigosidad media de las %u poblaciones vivas");
    AjouteEntree(d, L"Hétérozygotie de la seule population vivante", L"Heterozygosity of the one living population",
                 L"Heterocigosidad de la única población viva");
    AjouteEntree(d, L"Hétérozygotie : la population est éteinte", L"Heterozygosity: the population died out",
                 L"Heterocigosidad: la población se extinguió");
    AjouteEntree(d, L"Hétérozygotie : toutes les populations sont éteintes", L"Heterozygosity: every population died out",
                 L"Heterocigosidad: todas las poblaciones se extinguieron");
    // Starts with a comma and a space because it is made to follow another text directly. The
    // number arrives as text in %s, so its decimal sign is already chosen when it gets here.
    AjouteEntree(d, L", Nₑ ≈ %s", L", Nₑ ≈ %s", L", Nₑ ≈ %s");
    AjouteEntree(d, L"Nₑ < N : des familles de tailles inégales", L"Nₑ < N: families of unequal sizes",
                 L"Nₑ < N: familias de tamaños desiguales");
    AjouteEntree(d, L"Fréquence de l'allèle %u", L"Frequency of allele %u", L"Frecuencia del alelo %u");
    AjouteEntree(d, L"Fréquence de l'allèle %u à la génération %u", L"Frequency of allele %u at generation %u",
                 L"Frecuencia del alelo %u en la generación %u");
    AjouteEntree(d, L"nombre", L"number", L"número");
    AjouteEntree(d, L"perdu", L"lost", L"perdido");
    AjouteEntree(d, L"fixé", L"fixed", L"fijado");
    AjouteEntree(d, L"Les génotypes d'une population, après une mesure", L"The genotypes of a population, after a run",
                 L"Los genotipos de una población, tras una medición");
    // Population, then generation, then two texts. The entries just below can supply these, each
    // count with its own singular: "Population 2 at generation 40: 120 individuals, 60 couples".
    AjouteEntree(d, L"Population %u à la génération %u : %s, %s", L"Population %u at generation %u: %s, %s",
                 L"Población %u en la generación %u: %s, %s");
    AjouteEntree(d, L"1 individu", L"1 individual", L"1 individuo");
    AjouteEntree(d, L"%u individus", L"%u individuals", L"%u individuos");
    AjouteEntree(d, L"1 couple", L"1 couple", L"1 pareja");
    AjouteEntree(d, L"%u couples", L"%u couples", L"%u parejas");
    AjouteEntree(d, L"Génotype", L"Genotype", L"Genotipo");
    AjouteEntree(d, L"Observés", L"Observed count", L"Observados");
    AjouteEntree(d, L"Attendus H-W", L"Expected H-W", L"Esperados H-W");
    AjouteEntree(d, L"Un enfant par couple", L"One child per couple", L"Un hijo por pareja");
    AjouteEntree(d, L"Population éteinte.", L"The population died out.", L"Población extinguida.");
    AjouteEntree(d, L"Un seul allèle : pas de test.", L"One allele only: no test.", L"Un solo alelo: sin prueba.");
    // The singular for one degree of freedom. It takes two texts, while the plural after it takes
    // a text, a number and a text, so the arguments have to be chosen along with the key. In the
    // standard Hardy–Weinberg test, k alleles give k(k − 1)/2 degrees: 1 for two alleles, hence
    // this entry, 3 for three and 6 for four.
    AjouteEntree(d, L"χ² = %s ; 1 degré de liberté ; %s", L"χ² = %s; 1 degree of freedom; %s",
                 L"χ² = %s; 1 grado de libertad; %s");
    AjouteEntree(d, L"χ² = %s ; %u degrés de liberté ; %s", L"χ² = %s; %u degrees of freedom; %s",
                 L"χ² = %s; %u grados de libertad; %s");
    // The final space is part of the text, for the result of the test to follow on the same line.
    // Without the colon and the space, "Un enfant par couple" is the separate entry above.
    AjouteEntree(d, L"Un enfant par couple : ", L"One child per couple: ", L"Un hijo por pareja: ");
    AjouteEntree(d, L"Tous les individus : ", L"All individuals: ", L"Todos los individuos: ");
    // The first half of a sentence that the next entry ends. Each half is looked up by itself, so
    // the translations have to break at the same point, and the two are to be shown in this order.
    AjouteEntree(d, L"Des frères et sœurs ne sont pas des tirages indépendants :", L"Siblings are not independent draws:",
                 L"Los hermanos no son extracciones independientes:");
    AjouteEntree(d, L"sur tous les individus, le test conclut trop souvent à un écart.",
                 L"on all individuals, the test finds a departure too often.",
                 L"con todos los individuos, la prueba concluye demasiado a menudo que hay desviación.");
    // The usual condition for reading a χ² against its table. Among 20 individuals with an allele
    // at 10 %, the expected number of its homozygotes is 20 × 0.1 × 0.1 = 0.2, far below 5, and
    // such a small divisor makes the sum unreliable.
    AjouteEntree(d, L"Un effectif attendu est sous 5 : la valeur de p ne se lit pas ici.",
                 L"An expected count is under 5: the p-value cannot be read here.",
                 L"Un recuento esperado es menor que 5: el valor de p no se puede leer aquí.");
    AjouteEntree(d, L"écart significatif au seuil de 5 %", L"significant departure at the 5 % level",
                 L"desviación significativa al nivel del 5 %");
    AjouteEntree(d, L"écart non significatif au seuil de 5 %", L"no significant departure at the 5 % level",
                 L"desviación no significativa al nivel del 5 %");
    // These follow the titles 1 to 6 entered further up; being apart from them makes no difference
    // to a lookup. The number belongs to the text, so moving an exercise means changing the key
    // and both translations.
    AjouteEntree(d, L"7. L'avantage de l'hétérozygote", L"7. Heterozygote advantage", L"7. La ventaja del heterocigoto");
    AjouteEntree(d, L"8. Dominant ou récessif", L"8. Dominant or recessive", L"8. Dominante o recesivo");
    AjouteEntree(d, L"9. Mutation et sélection", L"9. Mutation and selection", L"9. Mutación y selección");
    AjouteEntree(d, L"10. Migration et dérive", L"10. Migration and drift", L"10. Migración y deriva");
    AjouteEntree(d, L"11. Le goulot d'étranglement", L"11. The bottleneck", L"11. El cuello de botella");
    return d;
}

// Gives the one table that the short forms of Traduit and TraduitTexte share. It is filled at the
// first call and kept until the program ends, so the reference stays good and later calls cost
// nothing more. It holds all the languages at once, which is why a change of language needs no
// refill.
const Dictionnaire& LeDictionnaire()
{
    static const Dictionnaire dictionnaire = RemplitDictionnaire();
    return dictionnaire;
}

// The form for ordinary use: the key is the French text, whatever the current language. The result
// is a separate string, which does not follow a later change of language; the caller has to ask
// again.
std::wstring Traduit(const std::wstring& cle)
{
    return Traduit(LeDictionnaire(), cle);
}

// For a text whose key is no longer at hand, such as one already shown in an earlier language. The
// new language must be set through IndiceLangue before the call, since that is the language it
// translates into.
std::wstring TraduitTexte(const std::wstring& texte)
{
    return TraduitTexte(LeDictionnaire(), texte);
}

// The decimal sign of the current language: a point in English, a comma for any other value of the
// index, thus for French and Spanish. It has to be asked for again after a change of language.
wchar_t SeparateurDecimal()
{
    return IndiceLangue() == 1 ? L'.' : L',';
}

// Looks the key up in the dictionary given and falls back on the key itself wherever there is
// nothing better. With "Aide" the result is "Aide" under index 0, "Help" under 1 and "Ayuda" under
// 2. An unknown key and a French one come back alike, so the caller cannot tell from the result
// that an entry is missing.
std::wstring Traduit(const Dictionnaire& dictionnaire, const std::wstring& cle)
{
    const auto entree = dictionnaire.find(cle);
    // The test of end() has to come before entree is used below. French leaves here too: it has no
    // slot among the translations, the key being its text.
    if (entree == dictionnaire.end() || IndiceLangue() == 0) {
        return cle;
    }
    // Uses find and not at(), so that an entry without a text for this language gives the French
    // key instead of an exception.
    const auto texte = entree->second.find(IndiceLangue());
    return texte == entree->second.end() ? cle : texte->second;
}

// Finds which entry a text comes from, in whichever language it is written, and translates that
// entry's key into the current language. For "Help" under index 2, the entry "Aide" matches by its
// English text and Traduit gives "Ayuda"; under index 0 it gives "Aide". The match is on the whole
// text, so one with its %u or {file} already filled in is generally not recognised. It goes
// through the entire dictionary at each call, where Traduit makes one search.
std::wstring TraduitTexte(const Dictionnaire& dictionnaire, const std::wstring& texte)
{
    // The answer when no entry matches: a number, a name or a text already put together comes out
    // as it went in.
    std::wstring resultat = texte;
    // Every entry is visited: a text held by several entries resolves through the last.
    for (const auto& [cle, traductions] : dictionnaire) {
        // The text is this entry's French, so its translations need no comparison: they could only
        // lead to the same key. The loop still goes on, and a later entry that holds the same text
        // would replace this result.
        if (cle == texte) {
            resultat = Traduit(dictionnaire, cle);
            continue;
        }
        for (int langue : {1, 2}) {
            // at() requires each entry to have both 1 and 2, which AjouteEntree ensures; a
            // dictionary filled by other means and passed in here must do the same, or the call
            // throws. Where English and Spanish are the same, as for "gen. %d", both turns match
            // and give the same result.
            if (traductions.at(langue) == texte) {
                resultat = Traduit(dictionnaire, cle);
            }
        }
    }
    return resultat;
}
